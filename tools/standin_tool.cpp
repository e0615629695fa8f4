// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the encoder whose behaviour the test chooses on its command line. The actions
// run in the order given:
//   --print TEXT      TEXT and a newline on stdout
//   --stderr TEXT     TEXT, no newline, on stderr
//   --progress        a progress line rewritten in place, as the WavPack tools do
//   --ask TEXT        TEXT on stderr, then one line from stdin: "yes" goes on, anything else or
//                     end of input exits 1
//   --sleep-ms N      sleeps
//   --spam-ms N       writes a line to stdout and stderr every 5 ms for N ms
//   --flood SHAPE:BYTES
//                     BYTES of output on stdout as fast as the pipe takes them, shaped as
//                     `line` (one line without a newline), `lines` (lines of 79 characters) or
//                     `progress` ("NN% done" rewritten in place with carriage returns)
//   --touch FILE      writes "done" to FILE
//   --args-to FILE    writes every argument, one a line, to FILE
//   --log-to FILE     appends one line with every argument to FILE
//   --signal N        raises signal N
//   --exit N          exits with status N
//   --wait-for FILE   blocks until FILE exists, so that a test decides when the tool goes on
//   --ignore-sigint   ignores SIGINT from here on (a tool that will not stop when asked)
//   --helper FILE     starts a helper process in the tool's group that ignores SIGINT and
//                     sleeps for ten minutes; its process id and a newline go to FILE
//   --priority        "nice N io CLASS/LEVEL" on stdout: the CPU and I/O priority it runs at
//   --write-output    writes "stand-in output" to the name after -o, as a tool's target
//   --exec PROGRAM ARGS...
//                     replaces itself with PROGRAM (found on PATH) and the rest of the command
//                     line, for a real tool that starts only when the test lets it
// Anything else (the source, -o, the target that the program appends) is passed over. Asked for
// --help alone, it prints $STANDIN_HELP, so that a test chooses the options it lists.
// Ends with status 0 when no action ended it before.
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    if (const char* help = std::getenv("STANDIN_HELP")) std::printf("%s\n", help);
    return 0;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string action = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (action == "--exec") {
      if (i + 1 >= argc) return 127;
      ::execvp(argv[i + 1], argv + i + 1);
      std::perror("--exec");
      return 127;
    }
    if (action == "--ignore-sigint") {
      ::signal(SIGINT, SIG_IGN);
      continue;
    }
    if (action == "--write-output") {
      for (int a = 1; a + 1 < argc; ++a) {
        if (std::strcmp(argv[a], "-o") == 0) std::ofstream(argv[a + 1]) << "stand-in output";
      }
      continue;
    }
    if (action == "--priority") {
      const long io = ::syscall(SYS_ioprio_get, 1 /* IOPRIO_WHO_PROCESS */, 0);
      std::printf("nice %d io %ld/%ld\n", ::getpriority(PRIO_PROCESS, 0), io >> 13, io & 0xff);
      std::fflush(stdout);
      continue;
    }
    if (action == "--progress") {
      std::fprintf(stderr, "creating out.wv, ");
      for (int p = 0; p <= 100; p += 20) {
        std::fprintf(stderr, "%3d%% done...", p);
        std::fflush(stderr);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (p < 100) std::fprintf(stderr, "\b\b\b\b\b\b\b\b\b\b\b\b");
      }
      std::fprintf(stderr, "\rcreated out.wv in 0.10 secs          \n");
      continue;
    }
    ++i;
    if (action == "--print") {
      std::printf("%s\n", value);
      std::fflush(stdout);
    } else if (action == "--stderr") {
      std::fprintf(stderr, "%s", value);
      std::fflush(stderr);
    } else if (action == "--ask") {
      std::fprintf(stderr, "%s", value);
      std::fflush(stderr);
      std::string answer;
      if (!std::getline(std::cin, answer) || answer != "yes") return 1;
    } else if (action == "--sleep-ms") {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(value)));
    } else if (action == "--spam-ms") {
      const auto end =
          std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(value));
      while (std::chrono::steady_clock::now() < end) {
        std::printf("working\n");
        std::fflush(stdout);
        std::fprintf(stderr, "still working\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    } else if (action == "--wait-for") {
      // Polled: the stand-in must not depend on anything but the file system.
      while (::access(value, F_OK) != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    } else if (action == "--helper") {
      // Ignored before the fork: the helper never has a moment of taking the interrupt.
      const auto previous = ::signal(SIGINT, SIG_IGN);
      const pid_t helper = ::fork();
      if (helper == 0) {
        std::this_thread::sleep_for(std::chrono::minutes(10));
        ::_exit(0);
      }
      ::signal(SIGINT, previous);
      // Whole or not at all: the test reads the number as soon as the file is there.
      const std::string temp = std::string(value) + ".part";
      std::ofstream(temp) << helper << '\n';
      std::rename(temp.c_str(), value);
    } else if (action == "--flood") {
      const std::string flood = value;  // SHAPE:BYTES
      const std::string shape = flood.substr(0, flood.find(':'));
      long long left = std::atoll(flood.substr(flood.find(':') + 1).c_str());
      std::string block;
      for (int n = 0; block.size() < 65536; ++n) {
        if (shape == "lines") {
          block += std::string(79, char('a' + n % 26)) + '\n';
        } else if (shape == "progress") {
          char figure[32];
          std::snprintf(figure, sizeof figure, "\rcreating out.wv, %3d%% done...", n % 100);
          block += figure;
        } else {
          block += char('a' + n % 26);
        }
      }
      while (left > 0) {
        const std::size_t now = std::min<long long>(left, (long long)block.size());
        std::fwrite(block.data(), 1, now, stdout);
        left -= (long long)now;
      }
      std::fflush(stdout);
    } else if (action == "--touch") {
      std::ofstream(value) << "done";
    } else if (action == "--args-to") {
      std::ofstream out(value);
      for (int a = 1; a < argc; ++a) out << argv[a] << '\n';
    } else if (action == "--log-to") {
      std::ofstream out(value, std::ios::app);
      for (int a = 1; a < argc; ++a) out << argv[a] << (a + 1 < argc ? ' ' : '\n');
    } else if (action == "--signal") {
      ::raise(std::atoi(value));
    } else if (action == "--exit") {
      return std::atoi(value);
    } else {
      --i;  // not an action: takes no value
    }
  }
  return 0;
}
