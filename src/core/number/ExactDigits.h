// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The 18 leading decimal digits of an extended number, correctly rounded
// (to nearest, ties to even). The leading 128 bits of a power of ten decide
// nearly every value of the whole range; one too near a half is settled by
// exact integer arithmetic when its magnitude lies between about 1E-70 and
// 1E18, and otherwise declined, for the caller to take the C library's exact
// conversion.
//
//   EighteenDigits(significand of 0.5L, its power of two) -> 500000000000000000, exponent 0
#pragma once

#include <cstdint>
#include <optional>

struct RoundedDigits {
  std::uint64_t digits;  // 10^17 <= digits < 10^18
  int exponent;          // the value is 0.d1 d2 ... d18 x 10^exponent
};

// The value significand x 2^power, with significand's top bit set.
std::optional<RoundedDigits> EighteenDigits(std::uint64_t significand, int power);
