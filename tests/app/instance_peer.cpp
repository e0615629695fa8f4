// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A second Quillmere start, for the instance tests: the program's own command line and
// instance hand-over, in a process of its own.
//   instance_peer hand SOCKET [QUILLMERE ARGUMENTS...]   exit 0: taken, 3: no instance took them
//   instance_peer listen SOCKET                          prints "listening", then serves until
//                                                        killed, printing each hand-over's count
//   instance_peer idle SOCKET N                          opens N connections and says nothing
//   instance_peer flood SOCKET N BYTES CLAIM             opens N connections, each starting a
//                                                        message of one path of CLAIM bytes, and
//                                                        sends BYTES of it on each
//   instance_peer send SOCKET PATH                      sends PATH as a hand-over would, without
//                                                        asking who listens; exit 0: taken, 3: not
// idle and flood print "connected N" once all are open and "closed AFTER" for each connection
// the other end closed (AFTER: the bytes it had been sent), and run until killed.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QtEndian>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "app/command_line_files.h"
#include "app/single_instance.h"

namespace {

int connectTo(const char* path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    std::perror("connect");
    std::exit(1);
  }
  return fd;
}

int crowd(const char* path, int count, long long bytes, quint32 claim) {
  struct Connection {
    int fd;
    long long sent = 0;
    bool open = true;
  };
  std::vector<Connection> connections;
  for (int i = 0; i < count; ++i) connections.push_back({connectTo(path)});
  std::printf("connected %d\n", count);
  std::fflush(stdout);
  constexpr long long kChunk = 64 * 1024;
  // What is sent: the start of a message (the magic word, one path, its length), then the
  // path's bytes.
  std::vector<char> first(kChunk, 'x'), rest(kChunk, 'x');
  std::memcpy(first.data(), "QMI1", 4);
  qToBigEndian(quint32(1), first.data() + 4);
  qToBigEndian(claim, first.data() + 8);
  for (;;) {
    bool idle = true;
    for (Connection& c : connections) {
      if (!c.open) continue;
      if (c.sent < bytes) {
        const char* from = c.sent < kChunk ? first.data() + c.sent : rest.data();
        const long long room = c.sent < kChunk ? kChunk - c.sent : kChunk;
        const std::size_t size = std::size_t(std::min(bytes - c.sent, room));
        const ssize_t n = ::send(c.fd, from, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
          c.sent += n;
          idle = false;
          continue;
        }
        if (n < 0 && errno == EAGAIN) continue;
      } else {
        char byte;
        const ssize_t n = ::recv(c.fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        if (n < 0 && errno == EAGAIN) continue;
        if (n > 0) continue;
      }
      c.open = false;
      ::close(c.fd);
      std::printf("closed %lld\n", c.sent);
      std::fflush(stdout);
    }
    if (idle) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// A hand-over of one path, answered or not.
int send(const char* socket, const char* path) {
  const int fd = connectTo(socket);
  const quint32 size = quint32(std::strlen(path));
  std::vector<char> message(12 + size);
  std::memcpy(message.data(), "QMI1", 4);
  qToBigEndian(quint32(1), message.data() + 4);
  qToBigEndian(size, message.data() + 8);
  std::memcpy(message.data() + 12, path, size);
  if (::send(fd, message.data(), message.size(), MSG_NOSIGNAL) != ssize_t(message.size())) return 3;
  char reply = 0;
  return ::recv(fd, &reply, 1, 0) == 1 && reply == '\x06' ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "send") == 0) return send(argv[2], argv[3]);
  if (argc >= 4 && std::strcmp(argv[1], "idle") == 0)
    return crowd(argv[2], std::atoi(argv[3]), 0, 0);
  if (argc >= 6 && std::strcmp(argv[1], "flood") == 0) {
    return crowd(argv[2], std::atoi(argv[3]), std::atoll(argv[4]),
                 quint32(std::strtoul(argv[5], nullptr, 10)));
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: instance_peer hand|listen SOCKET [ARGS...]\n");
    return 2;
  }
  const QString socket = QString::fromLocal8Bit(argv[2]);
  if (std::strcmp(argv[1], "listen") == 0) {
    QCoreApplication app(argc, argv);
    quillmere::SingleInstance instance(socket);
    if (!instance.listen()) return 1;
    QObject::connect(&instance, &quillmere::SingleInstance::filesReceived,
                     [](const std::vector<std::string>& files) {
                       std::printf("received %zu\n", files.size());
                       std::fflush(stdout);
                     });
    std::printf("listening\n");
    std::fflush(stdout);
    return app.exec();
  }
  // As the program will: the command line first, with argv[0] as the program's name.
  argv[2] = argv[0];
  const quillmere::CommandLine line = quillmere::parseCommandLine(argc - 2, argv + 2);
  if (line.exit) return line.exitCode;
  quillmere::SingleInstance instance(socket);
  return instance.handToRunning(line.files) ? 0 : 3;
}
