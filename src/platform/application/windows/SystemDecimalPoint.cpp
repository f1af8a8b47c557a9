// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/SystemDecimalPoint.h"

#include <windows.h>

#include <optional>
#include <string>

namespace {

constexpr const char* kNoAnswer = ".";

// LOCALE_SDECIMAL asked of `ask` (a GetLocaleInfo call given a buffer and
// its size), in UTF-8; nothing when the call fails. The user may have set
// any text in the regional settings, empty or long, and it is given as set.
template <typename Ask>
std::optional<std::string> Utf8Answer(Ask ask) {
  const int units = ask(nullptr, 0);  // with the text's end
  if (units <= 0) return std::nullopt;
  std::wstring text(units, L'\0');
  if (ask(text.data(), units) != units) return std::nullopt;
  text.resize(units - 1);
  if (text.empty()) return std::string();
  const int length = static_cast<int>(text.size());
  const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(bytes > 0 ? bytes : 0, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

}  // namespace

std::string SystemDecimalPoint() {
  // Asked afresh each time, so a change in the regional settings is seen at
  // the next locale change without a restart.
  if (auto point = Utf8Answer([](wchar_t* buffer, int size) {
        return ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, buffer, size);
      }))
    return *point;
  // Where the user's locale has no name, its number still answers, as the
  // windows' toolkit asks it.
  if (auto point = Utf8Answer([](wchar_t* buffer, int size) {
        return ::GetLocaleInfoW(::GetUserDefaultLCID(), LOCALE_SDECIMAL, buffer, size);
      }))
    return *point;
  return kNoAnswer;
}
