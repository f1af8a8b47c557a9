// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "NumberTextSupport.h"
#include "core/number/NumberText.h"
#include "core/system/CLocale.h"

namespace {

// Seeded, so a failure repeats.
constexpr std::uint64_t kSeed = 20261222;
constexpr int kSweepSize = 5000;

// Any finite extended number: random significand with its integer bit,
// random exponent over the whole range.
long double RandomExtended(std::mt19937_64& random) {
  const std::uint64_t significand = random() | 1ULL << 63;
  const auto exponentBits = static_cast<std::uint16_t>(1 + random() % 0x7ffe);
  const auto sign = static_cast<std::uint16_t>(random() & 0x8000);
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, 8);
  const std::uint16_t top = exponentBits | sign;
  std::memcpy(bytes + 8, &top, 2);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// The values the laboratory meets: a few digits around 10^-12 to 10^6.
long double RandomLaboratoryValue(std::mt19937_64& random) {
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> power(-12, 6);
  return static_cast<long double>(unit(random)) * std::pow(10.0L, power(random));
}

std::vector<long double> SweepValues() {
  std::mt19937_64 random(kSeed);
  std::vector<long double> values = {0.0L,    -0.0L,   LDBL_MAX,     -LDBL_MAX, LDBL_MIN,      LDBL_TRUE_MIN,
                                     DBL_MAX, DBL_MIN, 99999.5L,     -99999.5L, 0.0000999995L, 9.99995e-5L,
                                     1e-12L,  5e-11L,  4.99999e-11L, 1e100L,    1e-100L,       1e4931L};
  for (int i = 0; i < kSweepSize; ++i)
    values.push_back(i % 2 ? RandomExtended(random) : RandomLaboratoryValue(random));
  return values;
}

using Setting = std::string (*)(long double);
// The program's three settings, and both formatters at their full 18 digits.
const Setting kSettings[] = {
    [](long double v) { return NumberToFixedText(v, 5, 7); },
    [](long double v) { return NumberToFixedText(v, 5, 10); },
    [](long double v) { return NumberToGeneralText(v, 5, 10); },
    [](long double v) { return NumberToGeneralText(v, 18, 0); },
    [](long double v) { return NumberToFixedText(v, 18, 18); },
};
constexpr int kProgramSettings = 3;

// Every text the formatters write (bar INF and NAN) reads back, and reads as a
// value that writes the very same text again (unless it falls below the normal
// extended range, where the value is shown as zero).
TEST(ReadBack, EveryWrittenTextReadsBackToItself) {
  for (const char* separator : {",", ".", "\xd9\xab"}) {
    SeparatorScope scope(separator);
    for (long double value : SweepValues()) {
      // The largest values round up past the extended range at 18 digits
      // (LDBL_MAX is 1.189731495357231765e4932): only the five-digit settings
      // the program uses are promised to read back there.
      const int settings = std::fabs(value) < 1e4932L ? std::size(kSettings) : kProgramSettings;
      for (int setting = 0; setting < settings; ++setting) {
        const std::string text = kSettings[setting](value);
        long double back = 0;
        ASSERT_NO_THROW(back = TextToNumber(text)) << text;
        // A text read as an extended denormal writes as zero.
        if (back != 0 && std::fabs(back) < LDBL_MIN) continue;
        ASSERT_EQ(kSettings[setting](back), text) << "value " << value << " setting " << setting;
      }
    }
  }
}

// Up to 19 significant digits and a net power within 27 either way, the text
// reads as the nearest extended number: the C library's correctly rounded
// conversion under the "C" locale is the reference.
TEST(ReadBack, ShortTextsReadAsTheNearestExtended) {
  SeparatorScope point(".");
  std::mt19937_64 random(kSeed);
  for (int i = 0; i < kSweepSize; ++i) {
    const int digitCount = 1 + static_cast<int>(random() % 19);
    std::string digits(1, static_cast<char>('1' + random() % 9));
    while (static_cast<int>(digits.size()) < digitCount) digits += static_cast<char>('0' + random() % 10);
    const int fractionDigits = static_cast<int>(random() % (digitCount + 1));
    const int netPower = static_cast<int>(random() % 55) - 27;
    const int exponent = netPower + fractionDigits;
    std::string text = digits;
    text.insert(text.size() - static_cast<std::size_t>(fractionDigits), ".");
    text += "E" + std::to_string(exponent);
    const std::string reference = digits + "e" + std::to_string(netPower);
    const long double expected = StrtoldInCLocale(reference.c_str(), nullptr);
    ASSERT_TRUE(SameExtended(TextToNumber(text), expected)) << text;
  }
}

}  // namespace
