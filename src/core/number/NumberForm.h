// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The form of a number's text that TextToNumber reads (TextToNumber.cpp
// spells it out), checked with any decimal separator, not only the
// program's: a table written on another desktop is recognised by it.
#pragma once

#include <string_view>

// Whether `text` has the accepted form with `separator` as the decimal
// separator. The value's range is not checked: "1,5E4999" has the form.
//   HasNumberForm(" -1,5e+3 ", ",") -> true
//   HasNumberForm("1,5", ".")       -> false
//   HasNumberForm(",", ",")         -> true   (a lone separator reads as 0)
bool HasNumberForm(std::string_view text, std::string_view separator);
