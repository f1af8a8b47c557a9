// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The C library's number conversions follow the process locale, which the
// window toolkit switches to the user's (and "," then replaces "."). The core
// calls them only through these, which convert in the fixed "C" locale
// whatever the process locale is, and leave the thread's locale as it was.
// Neither allocates: the "C" locale is made once and kept.
#pragma once

#include <cstddef>

// std::strtold in the "C" locale.
long double StrtoldInCLocale(const char* text, char** end);

// `value` written as std::snprintf's "%.*Le" writes it in the "C" locale:
// `significantDigits` (1 or more) digits, correctly rounded, as "d.ddd…e±XX" with a "-"
// before a negative value. Returns the length of the whole text, as snprintf
// does; the buffer holds as much of it as fits, with its terminating zero.
//   ScientificTextInCLocale(text, sizeof text, -1234.5L, 3) -> 9, "-1.23e+03"
int ScientificTextInCLocale(char* buffer, std::size_t size, long double value, int significantDigits);
