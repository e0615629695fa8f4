// A second Quillmere start, for the instance tests: the program's own command line and
// instance hand-over, in a process of its own.
//   instance_peer hand SOCKET [QUILLMERE ARGUMENTS...]   exit 0: taken, 3: no instance took them
//   instance_peer listen SOCKET                          prints "listening", then serves until
//                                                        killed, printing each hand-over's count
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "app/command_line_files.h"
#include "app/single_instance.h"

int main(int argc, char** argv) {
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
