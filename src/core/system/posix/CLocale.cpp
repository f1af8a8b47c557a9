// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/system/CLocale.h"

#include <locale.h>
#include <stdlib.h>

#include <cstdio>

namespace {

// The "C" locale, created on first use and kept for the life of the process.
locale_t CLocale() {
  static const locale_t locale = [] {
    locale_t created = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // The "C" locale is built into the C library; failing to make it means
    // the process is out of memory at start.
    if (created == static_cast<locale_t>(nullptr)) std::abort();
    return created;
  }();
  return locale;
}

}  // namespace

long double StrtoldInCLocale(const char* text, char** end) { return strtold_l(text, end, CLocale()); }

int ScientificTextInCLocale(char* buffer, std::size_t size, long double value, int significantDigits) {
  // snprintf has no form that takes a locale: the thread takes the "C"
  // locale for the call.
  const locale_t previous = uselocale(CLocale());
  const int written = std::snprintf(buffer, size, "%.*Le", significantDigits - 1, value);
  uselocale(previous);
  return written;
}
