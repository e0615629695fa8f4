#include "app/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <memory>

namespace quillmere {
namespace {

// The message: a magic word, the number of paths, then each path as its length and its bytes,
// all lengths big-endian 32-bit. Lengths, not separators: a path may hold any byte but NUL,
// and none is re-encoded on the way.
constexpr char kMagic[4] = {'Q', 'M', 'I', '1'};
constexpr char kAck = '\x06';
// Far beyond any real drop, small enough that a broken peer cannot make us hoard memory.
constexpr quint32 kMaxFiles = 1'000'000;
constexpr qsizetype kMaxMessage = 256 * 1024 * 1024;
// A peer that connects and then says nothing is dropped after this.
constexpr int kIdleMs = 30'000;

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
// A /tmp folder of that name that another user made, or that is open to others, is refused.
QString privateFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat st {};
  if (!runtime.isEmpty() && runtime.startsWith('/') && stat(runtime.constData(), &st) == 0 &&
      S_ISDIR(st.st_mode) && st.st_uid == geteuid()) {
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

}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName() {
  const QString folder = privateFolder();
  return folder.isEmpty() ? QString() : folder + "/quillmere-" + displayPart() + ".socket";
}

bool SingleInstance::handToRunning(const std::vector<std::string>& files, int timeoutMs) {
  if (name_.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(encode(files));
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  // Taken only when the running instance says so: a hung one must not swallow the files.
  while (socket.bytesAvailable() < 1) {
    if (!socket.waitForReadyRead(timeoutMs)) return false;
  }
  char reply = 0;
  return socket.read(&reply, 1) == 1 && reply == kAck;
}

bool SingleInstance::listen() {
  if (name_.isEmpty()) return false;
  if (server_) return server_->isListening();
  server_ = new QLocalServer(this);
  // No socket options: with them Qt binds elsewhere and renames over the name, which would
  // take the socket from a running instance. The folder is private to the user instead.
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
  if (server_->listen(name_)) return true;
  if (server_->serverError() == QAbstractSocket::AddressInUseError) {
    // Someone answering means a live instance; no one means a crashed one left its socket.
    QLocalSocket probe;
    probe.connectToServer(name_);
    if (probe.waitForConnected(1000)) {
      probe.abort();
    } else {
      QLocalServer::removeServer(name_);
      if (server_->listen(name_)) return true;
    }
  }
  delete server_;
  server_ = nullptr;
  return false;
}

void SingleInstance::accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // The message may come in pieces: what has come so far is kept with the connection.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this,
            [this, socket, buffer] { read(socket, *buffer); });
    QTimer::singleShot(kIdleMs, socket, [socket] { socket->abort(); });
    read(socket, *buffer);
  }
}

void SingleInstance::read(QLocalSocket* socket, QByteArray& buffer) {
  buffer += socket->readAll();
  std::vector<std::string> files;
  switch (decode(buffer, files)) {
    case Decoded::Incomplete:
      return;
    case Decoded::Malformed:
      socket->abort();
      return;
    case Decoded::Complete:
      buffer.clear();
      socket->write(&kAck, 1);
      socket->flush();
      socket->disconnectFromServer();
      emit filesReceived(files);
      return;
  }
}

}  // namespace quillmere
