// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quillmere {
namespace {

// The message: a magic word, the number of paths, then each path as its length and its bytes,
// all lengths big-endian 32-bit. Lengths, not separators: a path may hold any byte but NUL,
// and none is re-encoded on the way.
constexpr char kMagic[4] = {'Q', 'M', 'I', '1'};
constexpr char kAck = '\x06';
// Far beyond any real start, small enough that no peer can make us hoard memory. A command
// line holds at most 6 MiB (the kernel's bound on arguments), and a relative name grows by its
// folder on the way: a message of 32 MiB is hundreds of thousands of files. At most this many
// connections are heard at once, holding at most this much in all; a real hand-over is one
// connection of a few milliseconds.
constexpr quint32 kMaxFiles = 1'000'000;
constexpr qsizetype kMaxMessage = 32 * 1024 * 1024;
constexpr qsizetype kMaxBuffered = 64 * 1024 * 1024;
constexpr std::size_t kMaxPeers = 32;
// What one read takes from a connection: the caps above are checked after each.
constexpr qsizetype kReadChunk = 64 * 1024;
// A peer that connects and then says nothing is dropped after this.
constexpr int kIdleMs = 30'000;
// After a failure to accept that making room did not mend, the next try.
constexpr int kAcceptRetryMs = 500;

void putLength(QByteArray& out, quint32 value) {
  char bytes[4];
  qToBigEndian(value, bytes);
  out.append(bytes, 4);
}

QByteArray encode(const std::vector<std::string>& files) {
  QByteArray out(kMagic, 4);
  putLength(out, quint32(files.size()));
  for (const std::string& file : files) {
    putLength(out, quint32(file.size()));
    out.append(file.data(), qsizetype(file.size()));
  }
  return out;
}

enum class Decoded { Incomplete, Complete, Malformed };

Decoded decode(const QByteArray& in, std::vector<std::string>& files) {
  if (in.size() < 4)
    return memcmp(in.constData(), kMagic, in.size()) ? Decoded::Malformed : Decoded::Incomplete;
  if (memcmp(in.constData(), kMagic, 4) != 0 || in.size() > kMaxMessage) return Decoded::Malformed;
  qsizetype at = 4;
  const auto length = [&](quint32& value) {
    if (in.size() - at < 4) return false;
    value = qFromBigEndian<quint32>(in.constData() + at);
    at += 4;
    return true;
  };
  quint32 count = 0;
  if (!length(count)) return Decoded::Incomplete;
  if (count > kMaxFiles) return Decoded::Malformed;
  std::vector<std::string> out;
  out.reserve(count);
  for (quint32 i = 0; i < count; ++i) {
    quint32 size = 0;
    if (!length(size)) return Decoded::Incomplete;
    if (size > quint32(kMaxMessage)) return Decoded::Malformed;
    if (in.size() - at < qsizetype(size)) return Decoded::Incomplete;
    out.emplace_back(in.constData() + at, size);
    at += size;
  }
  if (at != in.size()) return Decoded::Malformed;
  files = std::move(out);
  return Decoded::Complete;
}

// The display's name as a file-name part: Wayland first (an XWayland client sees both), then X.
QString displayPart() {
  QByteArray display = qgetenv("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = qgetenv("DISPLAY");
  if (display.isEmpty()) display = "none";
  QString part;
  for (char c : display.right(48)) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-';
    part += plain ? QChar(c) : QChar('_');
  }
  return part;
}

// A folder only this user can enter: the runtime folder, or /tmp/quillmere-UID made 0700.
// Either is refused when another user owns it or others may enter it: a socket there could be
// another user's, or be replaced by one.
QString privateFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat st {};
  if (!runtime.isEmpty() && runtime.startsWith('/') && stat(runtime.constData(), &st) == 0 &&
      S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0) {
    return QString::fromLocal8Bit(runtime);
  }
  const QByteArray folder = "/tmp/quillmere-" + QByteArray::number(geteuid());
  if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) return {};
  if (lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
      (st.st_mode & 077) != 0) {
    return {};
  }
  return QString::fromLocal8Bit(folder);
}

// Whether the process at the other end of a connected local socket runs as this user.
bool sameUser(int fd) {
  struct ucred peer {};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
         peer.uid == geteuid();
}

// The address of the socket file at `path`; false (errno ENAMETOOLONG) when it does not fit.
bool socketAddress(const QByteArray& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.size() >= qsizetype(sizeof address.sun_path)) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
  return true;
}

// A listening socket bound to `path`, or -1 with errno set (EADDRINUSE: the name is taken).
int bindSocket(const QByteArray& path) {
  sockaddr_un address;
  if (!socketAddress(path, address)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd, SOMAXCONN) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// A connected socket to `path` within `timeoutMs`, or -1. The kernel waits for room in a busy
// listener's queue only as long as the send timeout.
int connectSocket(const QByteArray& path, int timeoutMs) {
  sockaddr_un address;
  if (!socketAddress(path, address)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  int result;
  do {
    result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// All of `data`, each send within the socket's timeout; a peer gone is a failure, not a signal.
bool sendAll(int fd, const QByteArray& data) {
  qsizetype sent = 0;
  while (sent < data.size()) {
    const ssize_t n =
        ::send(fd, data.constData() + sent, std::size_t(data.size() - sent), MSG_NOSIGNAL);
    if (n > 0) {
      sent += n;
    } else if (n < 0 && errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
  stopListening();
}

QString SingleInstance::defaultName() {
  const QString folder = privateFolder();
  return folder.isEmpty() ? QString() : folder + "/quillmere-" + displayPart() + ".socket";
}

bool SingleInstance::handToRunning(const std::vector<std::string>& files, int timeoutMs) {
  if (name_.isEmpty()) return false;
  const int fd = connectSocket(QFile::encodeName(name_), timeoutMs);
  if (fd < 0) return false;
  // The paths go to no one but this user's own instance. Taken only when the running instance
  // says so: a hung one must not swallow the files.
  char reply = 0;
  bool taken = sameUser(fd) && sendAll(fd, encode(files));
  if (taken) {
    ssize_t n;
    do {
      n = ::recv(fd, &reply, 1, 0);
    } while (n < 0 && errno == EINTR);
    taken = n == 1 && reply == kAck;
  }
  ::close(fd);
  return taken;
}

bool SingleInstance::listen() {
  if (name_.isEmpty()) return false;
  if (listener_ >= 0) return true;
  // Bound to the name itself, never renamed over it: a running instance keeps its socket.
  const QByteArray path = QFile::encodeName(name_);
  int fd = bindSocket(path);
  if (fd < 0 && errno == EADDRINUSE) {
    // Someone answering means a live instance; no one means a crashed one left its socket.
    const int probe = connectSocket(path, 1000);
    if (probe >= 0) {
      ::close(probe);
      return false;
    }
    ::unlink(path.constData());
    fd = bindSocket(path);
  }
  if (fd < 0) return false;
  struct stat made {};
  if (::lstat(path.constData(), &made) == 0) {
    socketDevice_ = made.st_dev;
    socketInode_ = made.st_ino;
  }
  listener_ = fd;
  spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  listenNotifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(listenNotifier_, &QSocketNotifier::activated, this, &SingleInstance::accept);
  return true;
}

void SingleInstance::stopListening() {
  for (const Peer& peer : peers_) {
    delete peer.notifier;
    ::close(peer.fd);
  }
  peers_.clear();
  buffered_ = 0;
  delete listenNotifier_;
  listenNotifier_ = nullptr;
  if (listener_ < 0) return;
  ::close(listener_);
  listener_ = -1;
  if (spare_ >= 0) ::close(spare_);
  spare_ = -1;
  // Only the socket file this instance made: a later instance may have taken the name.
  const QByteArray path = QFile::encodeName(name_);
  struct stat now {};
  if (::lstat(path.constData(), &now) == 0 && now.st_dev == socketDevice_ &&
      now.st_ino == socketInode_) {
    ::unlink(path.constData());
  }
}

void SingleInstance::accept() {
  for (;;) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
      if (sameUser(fd)) {
        adopt(fd);
      } else {
        ::close(fd);
      }
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    // Out of descriptors (or another failure): the connection waits in the queue and would
    // wake this again at once. Room is made, else the queue rests for a moment; the socket
    // goes on listening either way.
    if ((errno == EMFILE || errno == ENFILE) && makeRoom()) continue;
    listenNotifier_->setEnabled(false);
    QTimer::singleShot(kAcceptRetryMs, this, [this] {
      if (listenNotifier_) listenNotifier_->setEnabled(true);
    });
    return;
  }
}

// The oldest connection goes first: a real hand-over takes milliseconds. Without one, the
// spare descriptor takes the waiting connection, which is refused.
bool SingleInstance::makeRoom() {
  if (!peers_.empty()) {
    drop(peers_.front().notifier);
    return true;
  }
  if (spare_ < 0) return false;
  ::close(spare_);
  const int refused = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  if (refused >= 0) ::close(refused);
  spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  return refused >= 0 && spare_ >= 0;
}

void SingleInstance::adopt(int fd) {
  if (peers_.size() >= kMaxPeers) drop(peers_.front().notifier);
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  peers_.push_back({fd, notifier, {}});
  connect(notifier, &QSocketNotifier::activated, this, [this, notifier] { read(notifier); });
  QTimer::singleShot(kIdleMs, notifier, [this, notifier] { drop(notifier); });
  read(notifier);
}

std::list<SingleInstance::Peer>::iterator SingleInstance::findPeer(QSocketNotifier* peer) {
  return std::find_if(peers_.begin(), peers_.end(),
                      [peer](const Peer& p) { return p.notifier == peer; });
}

void SingleInstance::drop(QSocketNotifier* peer) {
  const auto found = findPeer(peer);
  if (found == peers_.end()) return;
  buffered_ -= found->buffer.size();
  ::close(found->fd);
  peers_.erase(found);
  // Deleted later: this may run inside the notifier's own signal.
  peer->setEnabled(false);
  peer->deleteLater();
}

void SingleInstance::read(QSocketNotifier* peer) {
  const auto found = findPeer(peer);
  if (found == peers_.end()) return;
  const int fd = found->fd;
  QByteArray& buffer = found->buffer;
  // Until the kernel holds no more for the connection, each piece within the caps.
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n <= 0) {  // gone, or broken
      drop(peer);
      return;
    }
    if (buffer.size() + n > kMaxMessage || buffered_ + n > kMaxBuffered) {
      drop(peer);
      return;
    }
    buffer.append(chunk, n);
    buffered_ += n;
    std::vector<std::string> files;
    switch (decode(buffer, files)) {
      case Decoded::Incomplete:
        continue;
      case Decoded::Malformed:
        drop(peer);
        return;
      case Decoded::Complete:
        // One byte always fits a fresh connection's send buffer.
        ::send(fd, &kAck, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        drop(peer);
        emit filesReceived(files);
        return;
    }
  }
}

}  // namespace quillmere
