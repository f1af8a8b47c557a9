// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/number/PowersOfTen.h"

#include <cassert>

#include "core/number/PowersOfTenTable.h"

namespace {

// Ten to the powers below the table's step: 10^r = 5^r x 2^r, and 5^27 still
// fits 63 bits, so each is exact once shifted up to the top bit.
constexpr int kFinePowers = kCoarsePowerStep;

struct FinePower {
  std::uint64_t mantissa;  // top bit set
  int exponent;            // 10^r = mantissa x 2^(exponent - 63)
};

constexpr auto kFine = [] {
  struct {
    FinePower power[kFinePowers];
  } table{};
  std::uint64_t five = 1;
  for (int r = 0; r < kFinePowers; ++r) {
    int shift = 0;
    while ((five << shift) >> 63 == 0) ++shift;
    table.power[r] = {five << shift, r + 63 - shift};
    five *= 5;
  }
  return table;
}();

static_assert(kCoarsePowerLowest == kLowestTabledPower);
static_assert(kCoarsePowerLowest + kCoarsePowerStep * (kCoarsePowerCount - 1) + kCoarsePowerStep - 1 >=
              kHighestTabledPower);

}  // namespace

UInt128 HighProduct(UInt128 a, UInt128 b, bool& lowPartNonZero) {
  const auto aHigh = static_cast<std::uint64_t>(a >> 64), aLow = static_cast<std::uint64_t>(a);
  const auto bHigh = static_cast<std::uint64_t>(b >> 64), bLow = static_cast<std::uint64_t>(b);
  const UInt128 lowLow = static_cast<UInt128>(aLow) * bLow;
  const UInt128 lowHigh = static_cast<UInt128>(aLow) * bHigh;
  const UInt128 highLow = static_cast<UInt128>(aHigh) * bLow;
  const UInt128 highHigh = static_cast<UInt128>(aHigh) * bHigh;
  const UInt128 middle =
      (lowLow >> 64) + static_cast<std::uint64_t>(lowHigh) + static_cast<std::uint64_t>(highLow);
  lowPartNonZero = static_cast<std::uint64_t>(lowLow) != 0 || static_cast<std::uint64_t>(middle) != 0;
  return highHigh + (lowHigh >> 64) + (highLow >> 64) + (middle >> 64);
}

PowerOfTenBits PowerOfTen(int power) {
  assert(power >= kLowestTabledPower && power <= kHighestTabledPower);
  const int offset = power - kCoarsePowerLowest;
  const CoarsePower& coarse = kCoarsePowers[offset / kCoarsePowerStep];
  const FinePower& fine = kFine.power[offset % kCoarsePowerStep];
  const UInt128 coarseMantissa = static_cast<UInt128>(coarse.high) << 64 | coarse.low;
  // Both factors are below their exact values by under a unit; the product of
  // the 128-bit and the 64-bit factor is taken to its top 128 bits.
  const UInt128 low = static_cast<UInt128>(static_cast<std::uint64_t>(coarseMantissa)) * fine.mantissa;
  const UInt128 high = static_cast<UInt128>(coarse.high) * fine.mantissa + (low >> 64);
  // high:low64 is a 192-bit product whose top bit is bit 191 or 190.
  int exponent = coarse.exponent + fine.exponent;
  UInt128 mantissa;
  if (high >> 127 != 0) {
    mantissa = high;
    exponent += 1;
  } else {
    mantissa = high << 1 | static_cast<std::uint64_t>(low) >> 63;
  }
  return {mantissa, exponent};
}
