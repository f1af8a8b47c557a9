// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "core/number/ExactDigits.h"
#include "core/system/CLocale.h"

namespace {

// The C library's exact conversion under the "C" locale is the independent
// reference for the 18 digits.
RoundedDigits Reference(long double value) {
  char text[64];
  ScientificTextInCLocale(text, sizeof text, value, 18);
  std::string digits(1, text[0]);
  digits.append(text + 2, 17);
  // "d.dddddddddddddddddde±X": the power's sign at 20, its digits after it.
  const char* sign = text + 20;
  const char* end = text + std::strlen(text);
  int power = 0;
  const auto [stop, error] = std::from_chars(sign + 1, end, power);
  EXPECT_TRUE((*sign == '+' || *sign == '-') && error == std::errc{} && stop == end) << text;
  return {std::strtoull(digits.c_str(), nullptr, 10), (*sign == '-' ? -power : power) + 1};
}

struct Split {
  std::uint64_t significand;
  int power;
};

Split SplitOf(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof bytes);
  Split split{};
  std::memcpy(&split.significand, bytes, 8);
  split.power = (bytes[8] | (bytes[9] & 0x7f) << 8) - 16383 - 63;
  return split;
}

void ExpectSameAsReference(long double value) {
  const Split split = SplitOf(value);
  const std::optional<RoundedDigits> ours = EighteenDigits(split.significand, split.power);
  ASSERT_TRUE(ours.has_value()) << value;
  const RoundedDigits reference = Reference(value);
  ASSERT_EQ(ours->digits, reference.digits) << value;
  ASSERT_EQ(ours->exponent, reference.exponent) << value;
}

// Halves at the 18th digit go to the even digit, and carries across a power
// of ten raise the exponent.
TEST(EighteenDigits, BoundaryValues) {
  struct Case {
    long double value;
    std::uint64_t digits;
    int exponent;
  } const cases[] = {
      {0.5L, 500000000000000000ULL, 0},
      {1.0L, 100000000000000000ULL, 1},
      {123456789012345678.5L, 123456789012345678ULL, 18},  // tie, even digit kept
      {123456789012345677.5L, 123456789012345678ULL, 18},  // tie, goes up to even
      {999999999999999999.5L, 100000000000000000ULL, 19},  // tie carries out of 18 nines
      {1e18L, 100000000000000000ULL, 19},                  // exactly 10^18 still fits
      {0.0101124999999999999958L, 101125000000000000ULL, -1},
  };
  for (const Case& c : cases) {
    const Split split = SplitOf(c.value);
    const std::optional<RoundedDigits> ours = EighteenDigits(split.significand, split.power);
    ASSERT_TRUE(ours.has_value()) << c.value;
    EXPECT_EQ(ours->digits, c.digits) << c.value;
    EXPECT_EQ(ours->exponent, c.exponent) << c.value;
    ExpectSameAsReference(c.value);
  }
}

// Far from the laboratory's magnitudes the leading bits of the power of ten
// decide: a seeded sweep over the whole extended range, with neighbours.
TEST(EighteenDigits, AgreesWithTheReferenceOverTheWholeRange) {
  std::mt19937_64 random(20261223);
  std::uniform_real_distribution<long double> decades(-4931, 4931.9L);
  for (int i = 0; i < 20000; ++i) {
    const long double value = std::pow(10.0L, decades(random));
    for (long double neighbour : {value, std::nextafter(value, 0.0L), std::nextafter(value, LDBL_MAX)}) {
      const Split split = SplitOf(neighbour);
      if (const std::optional<RoundedDigits> ours = EighteenDigits(split.significand, split.power)) {
        const RoundedDigits reference = Reference(neighbour);
        ASSERT_EQ(ours->digits, reference.digits) << neighbour;
        ASSERT_EQ(ours->exponent, reference.exponent) << neighbour;
      }
    }
  }
  for (long double value : {1e19L, 1e300L, 1e-100L, 0x1p-16000L, LDBL_MAX, LDBL_MIN})
    ExpectSameAsReference(value);
}

// A seeded sweep over the whole range the method covers, with every value's
// neighbours one unit either side, and the neighbours of each power of ten.
TEST(EighteenDigits, AgreesWithTheExactReference) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<long double> decades(-69, 17.99L);
  for (int i = 0; i < 20000; ++i) {
    const long double value = std::pow(10.0L, decades(random));
    ExpectSameAsReference(value);
    ExpectSameAsReference(std::nextafter(value, 0.0L));
    ExpectSameAsReference(std::nextafter(value, 1e18L));
  }
  for (int power = -69; power < 18; ++power) {
    const long double ten = std::pow(10.0L, power);
    ExpectSameAsReference(ten);
    ExpectSameAsReference(std::nextafter(ten, 0.0L));
    ExpectSameAsReference(std::nextafter(ten, 1e18L));
  }
}

}  // namespace
