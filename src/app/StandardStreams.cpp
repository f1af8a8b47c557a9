// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "app/StandardStreams.h"

#include <cerrno>
#include <string>

#include "core/errors/Errors.h"
#include "core/system/StandardStreams.h"
#include "core/system/SystemReason.h"

namespace {
bool outputWasClosed = false;

[[noreturn]] void OutputFailed(int error) {
  // A short write that left no reason is the device's failure.
  if (error == 0) error = EIO;
  throw EFileError("Не удалось записать в стандартный вывод: " + SystemReason(error));
}
}  // namespace

void KeepStandardStreamsOpen() { outputWasClosed = ReopenClosedStandardStreams(); }

void WriteStandardOutput(std::string_view text) {
  if (outputWasClosed) OutputFailed(EBADF);
  if (!WriteStandardStream(1, text)) OutputFailed(errno);
}

void WriteStandardError(std::string_view line) { WriteStandardStream(2, std::string(line) + "\n"); }
