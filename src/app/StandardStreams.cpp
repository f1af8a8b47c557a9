#include "app/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "core/errors/Errors.h"
#include "core/system/SystemReason.h"

namespace {
bool outputWasClosed = false;

bool IsOpen(int descriptor) { return fcntl(descriptor, F_GETFD) != -1 || errno != EBADF; }

[[noreturn]] void OutputFailed(int error) {
  // A short write that left no reason is the device's failure.
  if (error == 0) error = EIO;
  throw EFileError("Не удалось записать в стандартный вывод: " + SystemReason(error));
}
}  // namespace

void KeepStandardStreamsOpen() {
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (IsOpen(descriptor)) continue;
    if (descriptor == STDOUT_FILENO) outputWasClosed = true;
    // The lowest free number is the one that was closed.
    open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  }
}

void WriteStandardOutput(std::string_view text) {
  if (outputWasClosed) OutputFailed(EBADF);
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
    OutputFailed(errno);
}

void WriteStandardError(std::string_view line) {
  const std::string text = std::string(line) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}
