// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The decimal point of a locale named as on Linux ("ru_RU.UTF-8", "sr@latin"),
// the same as the window toolkit's locale gives, without loading the toolkit:
// read from a table written from its locale data (LocaleDecimalPointTable.h).
#pragma once

#include <string>
#include <string_view>

// The decimal point, in UTF-8, that QLocale gives a locale of this name, the
// name's bytes read one character each. A name is a language code of two or
// three letters, then optionally a script and a territory, parted by any of
// "_-.@"; what follows them is ignored. Names it cannot read give the C
// locale's ".".
//   "de_DE.UTF-8" -> ","   "de-ch" -> "."   "sr@latin" -> ","   "ar_EG" -> "٫"
//   "pa_Arab" -> "٫"   "C", "POSIX", "", "xx_DE" -> "."
std::string LocaleNameDecimalPoint(std::string_view name);

// The locale numbers follow: the first of LC_ALL, LC_NUMERIC and LANG that
// is set and not empty, else "C".
std::string NumericLocaleName();
