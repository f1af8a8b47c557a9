// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Conversions between cell texts and numbers. Every digit the program shows
// goes through here: the student's typed text becomes an extended number, and
// results become texts with a fixed number of decimals or in general form.
//
// All three use one process-wide decimal separator and never the C library's
// locale. No thousands separator is ever written or accepted.
//
// Examples, separator ",":
//   TextToNumber("  1,5  ")               -> 1.5
//   TextToNumber("1.5")                   -> throws EConvertError "'1.5' is not ..."
//   NumberToFixedText(1.03125L, 5, 7)     -> "1,0313000"   (halves round away from zero)
//   NumberToFixedText(123456.7L, 5, 7)    -> "1,2346E5"    (too many digits: scientific)
//   NumberToGeneralText(0.000099999L, 5, 10) -> "9,9999E-5"
#pragma once

#include <string>

long double TextToNumber(const std::string& text);  // throws EConvertError
std::string NumberToFixedText(long double value, int precision, int decimals);
std::string NumberToGeneralText(long double value, int precision, int exponentDigits);
void SetDecimalSeparator(const std::string& separator);  // one character, UTF-8
const std::string& DecimalSeparator();
std::string DecimalSeparatorFromLocale(
    const std::string& localeSeparator);  // the one-character rule, else "."
