// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Loaded into a Qt program with LD_PRELOAD by the start-up probe: once the
// first top-level window has been exposed and painted, it writes the time
// (CLOCK_MONOTONIC, nanoseconds) to the file descriptor named by
// STARTUP_PROBE_FD. The paint of an expose runs within its event, so an
// event posted there at high priority, before the paint, is handled right
// after the frame has gone out, ahead of whatever the program queues while
// painting or before (a timer would come after all of that).
// With STARTUP_PROBE_EXIT set, the program then ends at once, so that an
// instruction count (bench/startup-count.sh) covers start to first frame.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "WholeNumber.h"

namespace {

void WriteTime() {
  if (std::getenv("STARTUP_PROBE_EXIT") != nullptr) _exit(0);
  const char* descriptor = std::getenv("STARTUP_PROBE_FD");
  if (descriptor == nullptr) return;
  // The steady clock is the system's monotonic clock, the probe's time line too.
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  char line[64];
  const int length = std::snprintf(line, sizeof line, "frame %lld\n",
                                   static_cast<long long>(std::chrono::nanoseconds(now).count()));
  const std::optional<int> fd = WholeNumber<int>(descriptor);
  if (!fd) {
    std::fprintf(stderr, "startup hook: STARTUP_PROBE_FD is \"%s\", not a file descriptor\n", descriptor);
    _exit(2);
  }
  if (write(*fd, line, static_cast<std::size_t>(length)) < 0) std::perror("startup hook");
}

class FirstFrameFilter final : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    WriteTime();
    return true;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && watched->isWindowType() &&
        (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest) &&
        static_cast<QWindow*>(watched)->isExposed()) {
      seen_ = true;
      QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void InstallFilter() { qApp->installEventFilter(new FirstFrameFilter); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFilter)
