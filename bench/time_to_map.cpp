// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and reports how long it took until the X server mapped its first top-level
// window and until the program first drew into it, then its resident memory once it settled,
// then ends it with SIGTERM.
//   bench_time_to_map SETTLE_MS PROGRAM [ARGS...]
// Prints one line: "map_ms paint_ms RSS_KiB PSS_KiB". The times run from just before the fork.
// Mapped: this client reads the MapNotify that the server sent for a child of the root window
// whose _NET_WM_PID (where set) is the program's; select() wakes on it, so the resolution is
// that of CLOCK_MONOTONIC plus one round through the server, tens of microseconds. Painted:
// a block of up to 16 by 16 pixels at the window's centre, read back every 0.5 ms, first has a
// pixel that is not black. Until the program draws, the window shows the root beneath it, so
// the server must be started with -br (a black root); a Qt window's background is not black.
// Memory is VmRSS of /proc/PID/status and Pss of /proc/PID/smaps_rollup, SETTLE_MS after the
// map. Needs DISPLAY and no window manager (without one, windows are mapped as they ask).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

double nowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// -1 when the window has no _NET_WM_PID.
long windowPid(Display* display, Window window, Atom pidAtom) {
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                         &after, &data) == Success &&
      data && items == 1 && format == 32) {
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data) XFree(data);
  return pid;
}

long statusKib(const std::string& file, const std::string& key) {
  std::ifstream in(file);
  std::string name;
  long value;
  while (in >> name) {
    if (name == key + ":" && in >> value) return value;
    in.ignore(1 << 20, '\n');
  }
  return -1;
}

// The pixels of a square at the window's centre; empty while the window cannot be read.
std::vector<unsigned long> centre(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return {};
  const int side = std::min({16, attributes.width, attributes.height});
  XImage* image = XGetImage(display, window, (attributes.width - side) / 2,
                            (attributes.height - side) / 2, side, side, AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<unsigned long> pixels;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) pixels.push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return pixels;
}

// A window that goes away while it is read is no reason to end.
int ignoreErrors(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_time_to_map SETTLE_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  const int settleMs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "bench_time_to_map: no display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = nowMs();
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    close(ConnectionNumber(display));
    execvp(argv[2], argv + 2);
    std::perror("bench_time_to_map: exec");
    _exit(127);
  }
  XSetErrorHandler(ignoreErrors);
  double mapped = -1;
  Window window = 0;
  const int fd = ConnectionNumber(display);
  while (mapped < 0 && nowMs() - start < 30000) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.event != root) continue;
      const double at = nowMs();
      const long owner = windowPid(display, event.xmap.window, pidAtom);
      if (owner == -1 || owner == pid) {
        mapped = at;
        window = event.xmap.window;
        break;
      }
    }
    if (mapped >= 0) break;
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "bench_time_to_map: the program ended before it mapped a window\n");
      return 1;
    }
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    timeval wait{0, 100000};
    select(fd + 1, &fds, nullptr, nullptr, &wait);
  }
  if (mapped < 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::fprintf(stderr, "bench_time_to_map: no window mapped within 30 s\n");
    return 1;
  }
  double painted = -1;
  while (nowMs() - mapped < 10000) {
    const std::vector<unsigned long> now = centre(display, window);
    if (std::any_of(now.begin(), now.end(), [](unsigned long pixel) { return pixel != 0; })) {
      painted = nowMs();
      break;
    }
    usleep(500);
  }
  const double sinceMap = nowMs() - mapped;
  if (sinceMap < settleMs) usleep(static_cast<useconds_t>((settleMs - sinceMap) * 1000));
  const std::string proc = "/proc/" + std::to_string(pid);
  const long rss = statusKib(proc + "/status", "VmRSS");
  const long pss = statusKib(proc + "/smaps_rollup", "Pss");
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::printf("%.2f %.2f %ld %ld\n", mapped - start, painted < 0 ? -1.0 : painted - start, rss,
              pss);
  XCloseDisplay(display);
  return 0;
}
