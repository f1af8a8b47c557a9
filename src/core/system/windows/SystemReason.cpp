// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/system/SystemReason.h"

#include <windows.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace {

// Windows' messages are numbered by its own error codes: each errno the
// program reports is a translation of one of them (see the file calls).
// Newer than MinGW's headers: "An operation is not supported on a directory".
constexpr DWORD kDirectoryNotSupported = 336;

struct WindowsCode {
  int error;
  DWORD code;
};

constexpr WindowsCode kWindowsCodes[] = {
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_PRIVILEGE_NOT_HELD},
    {EISDIR, kDirectoryNotSupported},
    {ENOTDIR, ERROR_DIRECTORY},
    {ENOSPC, ERROR_DISK_FULL},
    {EROFS, ERROR_WRITE_PROTECT},
    {EFBIG, ERROR_FILE_TOO_LARGE},
    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    {ELOOP, ERROR_CANT_RESOLVE_FILENAME},
    {EEXIST, ERROR_FILE_EXISTS},
    {EIO, ERROR_IO_DEVICE},
    {EBUSY, ERROR_SHARING_VIOLATION},
    {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
    {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {EINVAL, ERROR_INVALID_PARAMETER},
    {EXDEV, ERROR_NOT_SAME_DEVICE},
    {ENODEV, ERROR_BAD_UNIT},
    {ENOTEMPTY, ERROR_DIR_NOT_EMPTY},
    {EBADF, ERROR_INVALID_HANDLE},
    {EPIPE, ERROR_BROKEN_PIPE},
};

bool HasCyrillic(std::wstring_view text) {
  for (wchar_t c : text) {
    if (c >= 0x0400 && c <= 0x04ff) return true;
  }
  return false;
}

std::string Utf8(std::wstring_view text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                      nullptr);
  return bytes;
}

// "ru_RU.UTF-8" -> "ru-RU": the language and country in Windows' spelling.
std::wstring WindowsLocaleName(std::string_view name) {
  name = name.substr(0, name.find('.'));
  std::wstring wide(name.begin(), name.end());
  for (wchar_t& c : wide) {
    if (c == L'_') c = L'-';
  }
  return wide;
}

}  // namespace

std::string SystemReasonInLocale(int error, const char* localeName) {
  DWORD code = 0;
  for (const WindowsCode& known : kWindowsCodes) {
    if (known.error == error) code = known.code;
  }
  const LCID locale = LocaleNameToLCID(WindowsLocaleName(localeName).c_str(), 0);
  if (code == 0 || locale == 0) return OwnSystemReason(error);

  wchar_t* message = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      code, LANGIDFROMLCID(locale), reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  if (length == 0) return OwnSystemReason(error);
  std::wstring text(message, length);
  LocalFree(message);
  // Windows ends its messages with ".\r\n"; the caller ends the sentence.
  while (!text.empty() &&
         (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
    text.pop_back();
  return HasCyrillic(text) ? Utf8(text) : OwnSystemReason(error);
}
