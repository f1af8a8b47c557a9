// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/system/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <initializer_list>

namespace {

// Fills the gaps among descriptors 0 to 2 and writes text through the C streams over them. The
// filling relies on lowest-number allocation, so it belongs before other files are opened.
bool IsOpen(int descriptor) { return fcntl(descriptor, F_GETFD) != -1 || errno != EBADF; }

}  // namespace

bool ReopenClosedStandardStreams() {
  bool outputWasClosed = false;
  // Ascending order matters: with 0 and 1 both closed, 0 is filled first and the next open gets 1.
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (IsOpen(descriptor)) continue;
    if (descriptor == STDOUT_FILENO) outputWasClosed = true;
    // The lowest free number is the one that was closed.
    open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  }
  return outputWasClosed;
}

bool WriteStandardStream(int descriptor, std::string_view utf8) {
  FILE* stream = descriptor == STDERR_FILENO ? stderr : stdout;
  errno = 0;
  // Flushing here makes a delayed write error show in this call's result.
  return std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size() && std::fflush(stream) == 0;
}
