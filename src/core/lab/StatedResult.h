// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The result as a lab report states it, by the rounding rules of metrology:
// the maximum error rounded to two significant digits, the mean rounded to
// the same decimal place, both half away from zero on the exact decimal value
// of the texts the tables show (never through a binary fraction).
//
//   StateResult("0,0500000", "0,0012829000") -> mean "0,0500", error "0,0013"
//   StateResult("0,0500000", "0,0099600000") -> mean "0,050",  error "0,010"  (the carry keeps two digits)
//   StateResult("0,05",      "0,0012829000") -> mean "0,05",   error "0,0013" (the mean keeps its decimals)
//   StateResult("0,0500000", "0,0000000000") -> zero error: nothing is rounded
#pragma once

#include <string>

struct StatedResult {
  bool zeroError = false;  // then `mean` is the mean's text as it stands and `error` is "0"
  std::string mean;
  std::string error;  // the magnitude: the ± carries the sign
};

// Both texts in the program's number form; throws EConvertError for one that is not.
StatedResult StateResult(const std::string& meanText, const std::string& maximumErrorText);
