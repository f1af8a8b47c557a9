// Starts a program and times its start-up:
//   startup_probe [--x] [--settle MS] -- PROGRAM ARGS...
// It prints "map_ms frame_ms hwm_kb": from just before the program is started
// to the MapNotify of the first window carrying the program's _NET_WM_PID
// (with --x; "-" without), to the first frame painted (reported by the
// preloaded first-frame hook through STARTUP_PROBE_FD), and the program's peak
// resident memory (VmHWM) read after both and a settling time, before the
// probe ends it by its PID.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr int kTimeoutMs = 20000;

// The steady clock is the system's monotonic clock, so the hook in the child
// reads the same time line.
long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

long WindowPid(Display* display, Window window, Atom pidAtom) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && format == 32 && count == 1) {
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data != nullptr) XFree(data);
  return pid;
}

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }  // windows may go while we look

}  // namespace

int main(int argc, char** argv) {
  bool watchX = false;
  int settleMs = 100;
  int first = 1;
  for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
    if (std::strcmp(argv[first], "--x") == 0) watchX = true;
    if (std::strcmp(argv[first], "--settle") == 0 && first + 1 < argc) settleMs = std::atoi(argv[++first]);
  }
  if (first + 1 >= argc) {
    std::fprintf(stderr, "usage: startup_probe [--x] [--settle MS] -- PROGRAM ARGS...\n");
    return 2;
  }
  char** command = argv + first + 1;

  Display* display = nullptr;
  Atom pidAtom = None;
  if (watchX) {
    display = XOpenDisplay(nullptr);
    if (display == nullptr) {
      std::fprintf(stderr, "startup_probe: cannot open the X display\n");
      return 2;
    }
    XSetErrorHandler(IgnoreXErrors);
    pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
  }
  int frameReport[2];
  if (pipe(frameReport) != 0) return 2;

  const long long start = NowNs();
  const pid_t child = fork();
  if (child == 0) {
    close(frameReport[0]);
    setenv("STARTUP_PROBE_FD", std::to_string(frameReport[1]).c_str(), 1);
    execvp(command[0], command);
    std::perror("startup_probe: exec");
    _exit(127);
  }
  close(frameReport[1]);

  long long mapped = watchX ? 0 : -1, framed = 0;
  const long long deadline = start + kTimeoutMs * 1000000LL;
  while ((mapped == 0 || framed == 0) && NowNs() < deadline) {
    if (display != nullptr) {
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
          // A window of the root: its own map is reported to it even once a
          // window manager has put it into a frame.
          XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
        } else if (event.type == MapNotify && mapped == 0 &&
                   WindowPid(display, event.xmap.window, pidAtom) == child) {
          mapped = NowNs();
        }
      }
    }
    pollfd waits[2] = {{frameReport[0], POLLIN, 0}, {display ? ConnectionNumber(display) : -1, POLLIN, 0}};
    if (poll(waits, display ? 2 : 1, 50) > 0 && (waits[0].revents & (POLLIN | POLLHUP)) != 0 && framed == 0) {
      char line[64] = {};
      const ssize_t length = read(frameReport[0], line, sizeof line - 1);
      if (length > 0 && std::strncmp(line, "frame ", 6) == 0) framed = std::atoll(line + 6);
      if (length <= 0) break;  // the program ended or never had the hook
    }
  }
  usleep(static_cast<useconds_t>(settleMs) * 1000);
  const long hwm = PeakResidentKb(child);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  if (framed == 0 || mapped == 0) {
    std::fprintf(stderr, "startup_probe: %s gave no %s in time\n", command[0], framed == 0 ? "frame" : "map");
    return 1;
  }
  if (mapped > 0) {
    std::printf("%.3f ", (mapped - start) / 1e6);
  } else {
    std::printf("- ");
  }
  std::printf("%.3f %ld\n", (framed - start) / 1e6, hwm);
  return 0;
}
