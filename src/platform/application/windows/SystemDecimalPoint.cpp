// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/SystemDecimalPoint.h"

#include <windows.h>

#include <QLocale>

std::string SystemDecimalPoint() {
  // Asked afresh each time, so a change in the regional settings is seen at
  // the next locale change without a restart. LOCALE_SDECIMAL is at most
  // three characters.
  wchar_t separator[8] = {};
  const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  if (length <= 1) return QLocale::system().decimalPoint().toStdString();
  char utf8[32] = {};
  const int bytes =
      ::WideCharToMultiByte(CP_UTF8, 0, separator, length - 1, utf8, sizeof utf8, nullptr, nullptr);
  return std::string(utf8, bytes > 0 ? bytes : 0);
}
