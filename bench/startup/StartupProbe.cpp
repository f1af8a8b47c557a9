// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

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
#include <optional>
#include <string>
#include <string_view>

#include "WholeNumber.h"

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
    // "VmHWM:     27304 kB"
    if (line.rfind("VmHWM:", 0) != 0) continue;
    const std::size_t digits = line.find_first_not_of(" \t", 6);
    const std::size_t unit = line.find(' ', digits);
    if (digits == std::string::npos || unit == std::string::npos) return -1;
    return WholeNumber<long>(std::string_view(line).substr(digits, unit - digits)).value_or(-1);
  }
  return -1;
}

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }  // windows may go while we look

struct Options {
  bool watchX = false;
  int settleMs = 100;
  char** command = nullptr;  // the program and its arguments, ending in a null
};

// The options before "--" and the command after it; a message and nullopt
// for a usage the probe cannot run.
std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options;
  int first = 1;
  for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
    if (std::strcmp(argv[first], "--x") == 0) options.watchX = true;
    if (std::strcmp(argv[first], "--settle") == 0 && first + 1 < argc) {
      const char* text = argv[++first];
      const std::optional<int> settleMs = WholeNumber<int>(text);
      if (!settleMs || *settleMs < 0) {
        std::fprintf(stderr,
                     "startup_probe: --settle takes milliseconds, a whole number from 0, not \"%s\"\n", text);
        return std::nullopt;
      }
      options.settleMs = *settleMs;
    }
  }
  if (first + 1 >= argc) {
    std::fprintf(stderr, "usage: startup_probe [--x] [--settle MS] -- PROGRAM ARGS...\n");
    return std::nullopt;
  }
  options.command = argv + first + 1;
  return options;
}

// The root window's children as the X server creates and maps them.
struct XWatch {
  Display* display = nullptr;
  Atom pidAtom = None;
};

bool StartWatchingX(XWatch& watch) {
  watch.display = XOpenDisplay(nullptr);
  if (watch.display == nullptr) {
    std::fprintf(stderr, "startup_probe: cannot open the X display\n");
    return false;
  }
  XSetErrorHandler(IgnoreXErrors);
  watch.pidAtom = XInternAtom(watch.display, "_NET_WM_PID", False);
  XSelectInput(watch.display, DefaultRootWindow(watch.display), SubstructureNotifyMask);
  XSync(watch.display, False);
  return true;
}

// Starts the command with the frame report's writing end named in its
// environment; -1 if it cannot be started.
pid_t StartProgram(char** command, const int frameReport[2]) {
  const pid_t child = fork();
  if (child < 0) {
    std::perror("startup_probe: fork");
    return -1;
  }
  if (child == 0) {
    close(frameReport[0]);
    setenv("STARTUP_PROBE_FD", std::to_string(frameReport[1]).c_str(), 1);
    execvp(command[0], command);
    std::perror("startup_probe: exec");
    _exit(127);
  }
  close(frameReport[1]);
  return child;
}

// Times on the steady clock in nanoseconds; 0: not yet, -1: not watched.
struct Moments {
  long long mapped = 0;
  long long framed = 0;
};

// Takes the X events that have come; notes the first map of a window of the child.
void TakeXEvents(const XWatch& watch, pid_t child, Moments& moments) {
  while (XPending(watch.display) > 0) {
    XEvent event;
    XNextEvent(watch.display, &event);
    if (event.type == CreateNotify) {
      // A window of the root: its own map is reported to it even once a
      // window manager has put it into a frame.
      XSelectInput(watch.display, event.xcreatewindow.window, StructureNotifyMask);
    } else if (event.type == MapNotify && moments.mapped == 0 &&
               WindowPid(watch.display, event.xmap.window, watch.pidAtom) == child) {
      moments.mapped = NowNs();
    }
  }
}

// Reads the hook's "frame NS" line; false once the program has ended or
// closed the pipe (it never had the hook).
bool TakeFrameReport(int frameReport, Moments& moments) {
  char line[64] = {};
  const ssize_t length = read(frameReport, line, sizeof line - 1);
  if (length <= 0) return false;
  if (std::strncmp(line, "frame ", 6) != 0) return true;
  const std::string_view report(line + 6, static_cast<std::size_t>(length) - 6);
  moments.framed = WholeNumber<long long>(report.substr(0, report.find('\n'))).value_or(0);
  return true;
}

// Waits until the child's window has mapped (if watched) and its first frame
// is reported, or until the time is up.
Moments WaitForMapAndFrame(const XWatch& watch, int frameReport, pid_t child, long long start) {
  Moments moments;
  if (watch.display == nullptr) moments.mapped = -1;
  const long long deadline = start + kTimeoutMs * 1000000LL;
  while ((moments.mapped == 0 || moments.framed == 0) && NowNs() < deadline) {
    if (watch.display != nullptr) TakeXEvents(watch, child, moments);
    pollfd waits[2] = {{frameReport, POLLIN, 0},
                       {watch.display ? ConnectionNumber(watch.display) : -1, POLLIN, 0}};
    if (poll(waits, watch.display ? 2 : 1, 50) > 0 && (waits[0].revents & (POLLIN | POLLHUP)) != 0 &&
        moments.framed == 0 && !TakeFrameReport(frameReport, moments))
      break;
  }
  return moments;
}

double MillisecondsSince(long long start, long long moment) {
  // The timeout keeps it below 2·10^10 ns, far within the integers a double holds exactly.
  return static_cast<double>(moment - start) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) return 2;
  XWatch watch;
  if (options->watchX && !StartWatchingX(watch)) return 2;
  int frameReport[2];
  if (pipe(frameReport) != 0) return 2;

  const long long start = NowNs();
  const pid_t child = StartProgram(options->command, frameReport);
  if (child < 0) return 2;
  const Moments moments = WaitForMapAndFrame(watch, frameReport[0], child, start);
  usleep(static_cast<useconds_t>(options->settleMs) * 1000);
  const long hwm = PeakResidentKb(child);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  if (moments.framed == 0 || moments.mapped == 0) {
    std::fprintf(stderr, "startup_probe: %s gave no %s in time\n", options->command[0],
                 moments.framed == 0 ? "frame" : "map");
    return 1;
  }
  if (moments.mapped > 0) {
    std::printf("%.3f ", MillisecondsSince(start, moments.mapped));
  } else {
    std::printf("- ");
  }
  std::printf("%.3f %ld\n", MillisecondsSince(start, moments.framed), hwm);
  return 0;
}
