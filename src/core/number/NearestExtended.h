// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The extended number nearest to N x 10^exponent, where N is the integer of
// a decimal text's digits (integer part, then fraction, the separator left
// out) and the net power is the exponent less the number of fraction digits;
// ties go to the even neighbour, and values below the smallest denormal's
// half to zero.
//
//   NearestExtended({"1", "5", 0})      -> 1.5
//   NearestExtended({"1", "", 4932})    -> 1E4932
//   NearestExtended({"2", "", 4932})    -> HUGE_VALL (above the range)
#pragma once

#include <string_view>

struct DecimalDigits {
  std::string_view integerDigits;   // "0" to "9" only
  std::string_view fractionDigits;  // "0" to "9" only
  int exponent = 0;
};

// HUGE_VALL when the value is above the extended range, and also when N
// itself is, whatever the power (more than 4932 digits after its leading zeros).
long double NearestExtended(const DecimalDigits& digits);
