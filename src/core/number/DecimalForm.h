// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The working form both formatters write their text from: a value as
// 0.d1 d2 d3 ... x 10^exponent with at most 18 significant digits.
//
//   ToDecimalForm(1234.5L)            -> digits "12345", exponent 4
//   ToDecimalForm(0.0012L)            -> digits "12", exponent -2
//   RoundAt(ToDecimalForm(1.03125L), 5) -> digits "10313", exponent 1 (halves go up)
//   RoundAt(ToDecimalForm(9.99996L), 5) -> digits "1", exponent 2 (the carry adds a digit)
#pragma once

#include <string>

struct DecimalForm {
  enum class Kind { Finite, Infinity, NotANumber };

  // The most significant digits the form ever holds.
  static constexpr int kMaxDigits = 18;

  Kind kind = Kind::Finite;
  bool negative = false;  // never set on zero or not-a-number
  int exponent = 0;       // digits before the decimal point, written out positionally
  std::string digits;     // first one not '0', last one not '0', empty for zero

  bool isZero() const { return kind == Kind::Finite && digits.empty(); }
};

// The value with 18 significant digits, correctly rounded (to nearest, ties to
// even). Zero and the extended denormals give zero; infinity and not-a-number
// give their kinds.
DecimalForm ToDecimalForm(long double value);

// Rounds at the k-th significant digit, looking only at the digit after it:
// 5 or more goes up, so halves go away from zero. k below 0 gives zero; k of
// 18 or more leaves the form as it is.
DecimalForm RoundAt(DecimalForm form, int k);
