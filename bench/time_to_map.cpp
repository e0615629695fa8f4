// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and reports how long it took until the X server mapped its first top-level
// window and until the program first drew into it, then its resident memory once it settled,
// then ends it with SIGTERM; or waits for a running program's window.
//   bench_time_to_map SETTLE_MS PROGRAM [ARGS...]
// Prints one line: "map_ms paint_ms RSS_KiB PSS_KiB". The times run from just before the fork.
//   bench_time_to_map --release BUTTON TITLE_PREFIX [TIMEOUT_MS]
// Releases the pointer's BUTTON (through XTEST, as xdotool does; the release of a drag, say),
// then waits (10 s by default) for a top-level window whose title (_NET_WM_NAME, else WM_NAME)
// begins with TITLE_PREFIX to be mapped and drawn. Prints "release_s map_s paint_s" as seconds
// of the wall clock (CLOCK_REALTIME, as the shell's $EPOCHREALTIME); the release's is when the
// server had taken it; -1 for what did not come (and then exits 1).
// Mapped: this client reads the MapNotify that the server sent for a child of the root window
// whose _NET_WM_PID (where set) is the program's (or whose title begins so); select() wakes on it,
// so the resolution is that of CLOCK_MONOTONIC plus one round through the server, tens of
// microseconds. Painted: a block of up to 16 by 16 pixels at the window's centre, read back every
// 0.5 ms, first has a pixel that is not black. Until the program draws, the window shows the root
// beneath it, so the server must be started with -br (a black root); a Qt window's background is
// not black. Memory is VmRSS of /proc/PID/status and Pss of /proc/PID/smaps_rollup, SETTLE_MS after
// the map. Needs DISPLAY and no window manager (without one, windows are mapped as they ask).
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

// Last: Xlib's internals, for the one request sent by hand, define min and max as macros.
#include <X11/Xlibint.h>
#include <X11/extensions/xtestproto.h>
#undef min
#undef max

namespace {

double nowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The wall clock, which another process can compare with its own.
double epochMs() {
  timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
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

// The window's title as bytes: the UTF-8 one where set, else the old one.
std::string windowTitle(Display* display, Window window) {
  const Atom names[] = {XInternAtom(display, "_NET_WM_NAME", False), XA_WM_NAME};
  for (const Atom name : names) {
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, AnyPropertyType, &type, &format,
                           &items, &after, &data) == Success &&
        data && format == 8) {
      title.assign(reinterpret_cast<const char*>(data), items);
    }
    if (data) XFree(data);
    if (!title.empty()) return title;
  }
  return {};
}

// Until the first pixel that is not black at the window's centre, at most `limitMs` after
// `from` (both of nowMs()); -1 when none came.
double waitForPaint(Display* display, Window window, double from, double limitMs) {
  while (nowMs() - from < limitMs) {
    const std::vector<unsigned long> now = centre(display, window);
    if (std::any_of(now.begin(), now.end(), [](unsigned long pixel) { return pixel != 0; })) {
      return nowMs();
    }
    usleep(500);
  }
  return -1;
}

// Reads the server's events for `limitMs` or until `wanted` takes a MapNotify of a child of
// the root; select() wakes on each, so no poll interval adds to the time. Returns the nowMs()
// of the map and its window, or -1; `stop` ends the wait early when it says so.
template <typename Wanted, typename Stop>
double waitForMap(Display* display, double from, double limitMs, Window& window, Wanted wanted,
                  Stop stop) {
  const Window root = DefaultRootWindow(display);
  const int fd = ConnectionNumber(display);
  while (nowMs() - from < limitMs) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.event != root) continue;
      const double at = nowMs();
      if (wanted(event.xmap.window)) {
        window = event.xmap.window;
        return at;
      }
    }
    if (stop()) return -1;
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    timeval wait{0, 100000};
    select(fd + 1, &fds, nullptr, nullptr, &wait);
  }
  return -1;
}

// The request that libXtst's XTestFakeButtonEvent() sends, which is not installed here; false
// when the server has no XTEST.
bool releaseButton(Display* dpy, unsigned button) {  // the name that Xlib's macros use
  int opcode, event, error;
  if (!XQueryExtension(dpy, XTestExtensionName, &opcode, &event, &error)) return false;
  LockDisplay(dpy);
  xXTestFakeInputReq* request;
  GetReq(XTestFakeInput, request);
  request->reqType = static_cast<CARD8>(opcode);
  request->xtReqType = X_XTestFakeInput;
  request->type = ButtonRelease;
  request->detail = static_cast<BYTE>(button);
  request->time = CurrentTime;
  request->root = None;
  request->rootX = request->rootY = 0;
  request->deviceid = 0;
  UnlockDisplay(dpy);
  SyncHandle();
  return true;
}

int releaseAndWatch(Display* display, unsigned button, const std::string& prefix, double limitMs) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  if (!releaseButton(display, button)) {
    std::fprintf(stderr, "bench_time_to_map: the X server has no XTEST\n");
    return 2;
  }
  // Taken once the server answers what came after the release: it has handled it by then.
  XSync(display, False);
  const double released = nowMs();
  Window window = 0;
  const double mapped = waitForMap(
      display, released, limitMs, window,
      [&](Window w) { return windowTitle(display, w).compare(0, prefix.size(), prefix) == 0; },
      [] { return false; });
  const double painted = mapped < 0 ? -1 : waitForPaint(display, window, mapped, 10000);
  // Both clocks read together: the wall clock's times are the monotonic ones moved.
  const double offset = epochMs() - nowMs();
  const auto wall = [offset](double ms) { return ms < 0 ? -1.0 : (ms + offset) / 1e3; };
  std::printf("%.6f %.6f %.6f\n", wall(released), wall(mapped), wall(painted));
  if (mapped < 0) {
    std::fprintf(stderr, "bench_time_to_map: no window titled %s... mapped\n", prefix.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: bench_time_to_map SETTLE_MS PROGRAM [ARGS...]\n"
                 "       bench_time_to_map --release BUTTON TITLE_PREFIX [TIMEOUT_MS]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "bench_time_to_map: no display\n");
    return 2;
  }
  XSetErrorHandler(ignoreErrors);
  if (std::string(argv[1]) == "--release" && argc >= 4) {
    return releaseAndWatch(display, static_cast<unsigned>(std::atoi(argv[2])), argv[3],
                           argc > 4 ? std::atof(argv[4]) : 10000);
  }
  const int settleMs = std::atoi(argv[1]);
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
  Window window = 0;
  bool ended = false;
  const double mapped = waitForMap(
      display, start, 30000, window,
      [&](Window w) {
        const long owner = windowPid(display, w, pidAtom);
        return owner == -1 || owner == pid;
      },
      [&] {
        int status;
        ended = waitpid(pid, &status, WNOHANG) == pid;
        return ended;
      });
  if (ended) {
    std::fprintf(stderr, "bench_time_to_map: the program ended before it mapped a window\n");
    return 1;
  }
  if (mapped < 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::fprintf(stderr, "bench_time_to_map: no window mapped within 30 s\n");
    return 1;
  }
  const double painted = waitForPaint(display, window, mapped, 10000);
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
