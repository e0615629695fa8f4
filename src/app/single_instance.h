// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One running Quillmere per user and display: a second start hands its files to the running
// one over a local socket and ends, so that every drop from the file manager's "Open with"
// lands in the one window and its one batch. Plain sockets and notifiers: a network library
// loaded at every start for one local socket would cost more memory than the window itself.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <list>
#include <string>
#include <vector>

class QSocketNotifier;

namespace quillmere {

class SingleInstance final : public QObject {
  Q_OBJECT
 public:
  // `name` is the socket's full path; empty when no private place for it could be had, and
  // then this instance neither finds nor becomes a running one.
  explicit SingleInstance(QString name = defaultName(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // The socket in $XDG_RUNTIME_DIR when that folder is the user's and closed to others (mode
  // 0700), else in a private 0700 folder under /tmp named for the uid; named for the display,
  // so that each display has its own instance.
  static QString defaultName();

  // Hands `files` (paths as the file system's bytes) to a running instance of this user; true
  // when one took them. An empty list asks the running window to come forward.
  bool handToRunning(const std::vector<std::string>& files, int timeoutMs = 2000);

  // Becomes the running instance; false when it cannot listen, also when another instance
  // answers on the socket (a second start racing this one: hand the files to it instead).
  // A socket left by an instance that crashed is removed. Only this user's own processes are
  // heard; what they may hold open at once is bounded, and running out of descriptors
  // never ends the listening.
  bool listen();

  // Is no longer the running instance: the socket goes, so that a later start opens a window
  // of its own. Peers still connected are let go.
  void stopListening();

  QString name() const { return name_; }

 signals:
  // Files from a later start; empty: come forward.
  void filesReceived(const std::vector<std::string>& files);

 private:
  struct Peer final {
    int fd = -1;
    // Names the peer (a descriptor's number comes back for the next connection) and is the
    // context of its idle timer.
    QSocketNotifier* notifier = nullptr;
    QByteArray buffer;  // the message so far
  };

  void accept();
  bool makeRoom();
  void adopt(int fd);
  std::list<Peer>::iterator findPeer(QSocketNotifier* peer);
  void read(QSocketNotifier* peer);
  void drop(QSocketNotifier* peer);

  QString name_;
  int listener_ = -1;
  QSocketNotifier* listenNotifier_ = nullptr;
  dev_t socketDevice_ = 0;  // the socket file this instance made, to remove only that one
  ino_t socketInode_ = 0;
  int spare_ = -1;         // given up for a moment when descriptors run out
  std::list<Peer> peers_;  // oldest first
  qsizetype buffered_ = 0;
};

}  // namespace quillmere
