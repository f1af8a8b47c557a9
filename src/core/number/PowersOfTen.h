// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Ten to any power a conversion meets, as its leading 128 bits, for the
// conversions that scale by a power of ten in integer arithmetic.
//
//   PowerOfTen(0)  -> high 0x8000000000000000, low 0, exponent 0   (exact)
//   PowerOfTen(-1) -> high 0xcccccccccccccccc, low 0xcccccccccccccccc, exponent -4
#pragma once

#include <cstdint>

__extension__ typedef unsigned __int128 UInt128;

// 10^power = mantissa x 2^(exponent - 127), 2^127 <= mantissa < 2^128; the
// mantissa is rounded down, and lies less than 3 units of its last bit below
// the exact value.
struct PowerOfTenBits {
  UInt128 mantissa;
  int exponent;
};

inline constexpr int kLowestTabledPower = -5012;
inline constexpr int kHighestTabledPower = 4984;

PowerOfTenBits PowerOfTen(int power);  // kLowestTabledPower <= power <= kHighestTabledPower

// The high 128 bits of the 256-bit product a x b.
UInt128 HighProduct(UInt128 a, UInt128 b, bool& lowPartNonZero);
