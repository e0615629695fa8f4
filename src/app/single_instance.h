// One running Quillmere per user and display: a second start hands its files to the running
// one over a local socket and ends, so that every drop from the file manager's "Open with"
// lands in the one window and its one batch.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

class QByteArray;
class QLocalServer;
class QLocalSocket;

namespace quillmere {

class SingleInstance final : public QObject {
  Q_OBJECT
 public:
  // `name` is the socket's full path; empty when no private place for it could be had, and
  // then this instance neither finds nor becomes a running one.
  explicit SingleInstance(QString name = defaultName(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // The socket in $XDG_RUNTIME_DIR (else in a private 0700 folder under /tmp named for the
  // uid), named for the display, so that each display has its own instance.
  static QString defaultName();

  // Hands `files` (paths as the file system's bytes) to a running instance; true when one took
  // them. An empty list asks the running window to come forward.
  bool handToRunning(const std::vector<std::string>& files, int timeoutMs = 2000);

  // Becomes the running instance; false when it cannot listen, also when another instance
  // answers on the socket (a second start racing this one: hand the files to it instead).
  // A socket left by an instance that crashed is removed.
  bool listen();

  QString name() const { return name_; }

 signals:
  // Files from a later start; empty: come forward.
  void filesReceived(const std::vector<std::string>& files);

 private:
  void accept();
  void read(QLocalSocket* socket, QByteArray& buffer);

  QString name_;
  QLocalServer* server_ = nullptr;
};

}  // namespace quillmere
