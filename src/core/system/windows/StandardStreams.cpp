// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/system/StandardStreams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

// -1: the number is not open; -2: it is open on no stream, as a program
// started without a console has it. Either way a file opened later would
// take the number, so both count as closed.
bool IsOpen(int descriptor) { return _get_osfhandle(descriptor) >= 0; }

// A program of the window subsystem started from a command line has no
// console of its own, and its output would go nowhere: it takes the command
// line's console for the streams it lacks. Started from the desktop, there
// is none to take.
void TakeTheParentsConsole() {
  if (IsOpen(0) && IsOpen(1) && IsOpen(2)) return;
  if (::GetConsoleWindow() == nullptr && !::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!IsOpen(0)) std::freopen("CONIN$", "r", stdin);
  if (!IsOpen(1)) std::freopen("CONOUT$", "w", stdout);
  if (!IsOpen(2)) std::freopen("CONOUT$", "w", stderr);
}

HANDLE ConsoleOf(int descriptor) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool WriteConsoleText(HANDLE console, std::string_view utf8) {
  if (utf8.empty()) return true;
  const int size = static_cast<int>(utf8.size());
  const int wide = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(wide), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), wide);
  DWORD written = 0;
  if (::WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
      written == text.size())
    return true;
  errno = EIO;
  return false;
}

}  // namespace

bool ReopenClosedStandardStreams() {
  TakeTheParentsConsole();
  bool outputWasClosed = false;
  for (const int descriptor : {0, 1, 2}) {
    if (IsOpen(descriptor)) continue;
    if (descriptor == 1) outputWasClosed = true;
    const int opened = _open("NUL", (descriptor == 0 ? _O_RDONLY : _O_WRONLY) | _O_BINARY);
    // A number open on no stream is not free, so the new one may be another.
    if (opened >= 0 && opened != descriptor) {
      _dup2(opened, descriptor);
      _close(opened);
    }
  }
  _setmode(1, _O_BINARY);
  _setmode(2, _O_BINARY);
  return outputWasClosed;
}

bool WriteStandardStream(int descriptor, std::string_view utf8) {
  FILE* stream = descriptor == 2 ? stderr : stdout;
  errno = 0;
  if (std::fflush(stream) != 0) return false;
  if (HANDLE console = ConsoleOf(descriptor)) return WriteConsoleText(console, utf8);
  return std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size() && std::fflush(stream) == 0;
}
