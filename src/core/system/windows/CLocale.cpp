// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/system/CLocale.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// MinGW's own conversions (not msvcrt's, whose long double is a double)
// read the decimal point of the process locale, and msvcrt has no locale
// object they take. So a text in the "C" form goes through them with its
// "." written as the process locale's point, and back.

namespace {

// The process locale's decimal point; "." in the "C" locale.
const char* ProcessDecimalPoint() {
  const char* point = std::localeconv()->decimal_point;
  return point != nullptr && point[0] != '\0' ? point : ".";
}

bool IsPlainPoint(const char* point) { return point[0] == '.' && point[1] == '\0'; }

// Texts up to this length are rewritten on the stack: every number text the
// core converts is shorter; a longer one is copied to the heap.
constexpr std::size_t kStackTextSize = 256;

}  // namespace

long double StrtoldInCLocale(const char* text, char** end) {
  const char* point = ProcessDecimalPoint();
  if (IsPlainPoint(point)) return __mingw_strtold(text, end);

  // In the "C" form the number ends before anything that is not part of it;
  // the locale's point (a ",") is such a character, so the copy ends there
  // too. What is left has "." as its only possible point.
  const std::size_t pointLength = std::strlen(point);
  const char* const localePoint = std::strstr(text, point);
  const std::size_t length =
      localePoint != nullptr ? static_cast<std::size_t>(localePoint - text) : std::strlen(text);
  const char* const dot = static_cast<const char*>(std::memchr(text, '.', length));

  char onStack[kStackTextSize];
  std::string onHeap;
  char* rewritten = onStack;
  const std::size_t needed = length + pointLength + 1;
  if (needed > kStackTextSize) {
    onHeap.resize(needed);
    rewritten = onHeap.data();
  }
  std::size_t size = 0;
  if (dot == nullptr) {
    std::memcpy(rewritten, text, length);
    size = length;
  } else {
    const std::size_t before = static_cast<std::size_t>(dot - text);
    std::memcpy(rewritten, text, before);
    std::memcpy(rewritten + before, point, pointLength);
    std::memcpy(rewritten + before + pointLength, dot + 1, length - before - 1);
    size = length + pointLength - 1;
  }
  rewritten[size] = '\0';

  char* rewrittenEnd = nullptr;
  const long double value = __mingw_strtold(rewritten, &rewrittenEnd);
  if (end != nullptr) {
    std::size_t consumed = static_cast<std::size_t>(rewrittenEnd - rewritten);
    // Past the point, the copy is longer by the point's extra bytes.
    if (dot != nullptr && consumed > static_cast<std::size_t>(dot - text)) consumed -= pointLength - 1;
    *end = const_cast<char*>(text + consumed);
  }
  return value;
}

int ScientificTextInCLocale(char* buffer, std::size_t size, long double value, int significantDigits) {
  const char* point = ProcessDecimalPoint();
  const int written = __mingw_snprintf(buffer, size, "%.*Le", significantDigits - 1, value);
  if (IsPlainPoint(point) || written < 0 || significantDigits < 2 || !std::isfinite(value)) return written;

  // A point was written after the first digit (and the sign): it becomes ".".
  const std::size_t pointLength = std::strlen(point);
  const std::size_t at = std::signbit(value) ? 2 : 1;
  if (size > at + pointLength) {
    buffer[at] = '.';
    std::memmove(buffer + at + 1, buffer + at + pointLength, std::strlen(buffer + at + pointLength) + 1);
  } else if (size > at) {
    buffer[at] = size > at + 1 ? '.' : '\0';
    if (size > at + 1) buffer[at + 1] = '\0';
  }
  return written - static_cast<int>(pointLength - 1);
}
