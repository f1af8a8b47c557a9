// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A number text's exact decimal value, digit for digit, never through a
// binary fraction: the stated result is rounded on the digits the cells show.
// It reads the same texts as TextToNumber (same separator, same errors).
//
//   TextToExactDecimal("0,0500000")   -> digits "500000", power -7 (0,0500000: seven decimals kept)
//   TextToExactDecimal("1,2346E5")    -> digits "12346", power 1
//   RoundToPower(0,00996, -3)         -> 0,010 (halves and above go away from zero)
//   PositionalText(0,0013, ",")       -> "0,0013"
#pragma once

#include <cstdint>
#include <string>

struct ExactDecimal {
  bool negative = false;   // may be set on a zero read from "-0"; zero is written without a sign
  std::string digits;      // the integer of all digits, no leading zeros, trailing zeros kept; empty for zero
  std::int64_t power = 0;  // value = digits x 10^power, so -power decimals are written when power < 0

  bool isZero() const { return digits.empty(); }
};

// Throws EConvertError, as TextToNumber does, for a text that is not a number.
ExactDecimal TextToExactDecimal(const std::string& text);

// The power of ten of the first significant digit: 0,0013 -> -3, 128,29 -> 2.
// Not for zero.
std::int64_t LeadingPower(const ExactDecimal& value);

// Rounded at 10^power, looking only at the first dropped digit: 5 or more
// raises the kept digits by one unit, so halves go away from zero. A value
// with no digit below that place is returned as it is.
ExactDecimal RoundToPower(ExactDecimal value, std::int64_t power);

// -1, 0 or 1 as a is below, equal to or above b.
int CompareExact(const ExactDecimal& a, const ExactDecimal& b);

ExactDecimal AbsoluteValue(ExactDecimal value);
// value x factor, exactly; factor >= 0.
ExactDecimal MultiplyExact(const ExactDecimal& value, unsigned factor);
ExactDecimal ExactFromInteger(std::int64_t integer, std::int64_t power);  // integer x 10^power

// Written out positionally with every digit it holds and -power decimals,
// never in scientific form: 13 x 10^3 -> "13000", 5 x 10^-2 -> "0,05".
std::string PositionalText(const ExactDecimal& value, const std::string& separator);
