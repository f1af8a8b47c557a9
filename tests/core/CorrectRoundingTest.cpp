// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// TextToNumber beyond the short exact way (more than 19 significant digits,
// powers beyond 27, halfway points, denormals and the range's edges) gives the
// nearest extended number, ties to even: the C library's strtold, which rounds
// correctly, is the reference, on the same texts written with ".".
#include <gtest/gtest.h>
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "NumberTextSupport.h"
#include "NumberTextTables.h"
#include "RandomNumberTexts.h"
#include "core/errors/Errors.h"
#include "core/number/NumberText.h"

namespace {

struct TextKind {
  const char* name;
  std::string (*make)(std::mt19937_64&);
};

// Random texts of each kind; the point stands for the separator.
const TextKind kKinds[] = {
    {"long_digits",
     [](std::mt19937_64& r) {
       const std::string d = RandomDigits(r, 20 + static_cast<int>(r() % 60));
       const auto point = 1 + r() % 5;
       return d.substr(0, point) + "." + d.substr(point) + "E" +
              std::to_string(static_cast<int>(r() % 200) - 100);
     }},
    {"large_powers",
     [](std::mt19937_64& r) {
       return RandomDigits(r, 1 + static_cast<int>(r() % 19)) + "E" +
              std::to_string(static_cast<int>(r() % 9860) - 4930);
     }},
    {"halfway_integers",
     [](std::mt19937_64& r) {
       const std::uint64_t significand = r() | 1ULL << 63;
       return DecimalDigits(((static_cast<WideInteger>(significand) << 1) | 1) << (r() % 60));
     }},
    {"near_halfway_integers",
     [](std::mt19937_64& r) {
       const std::uint64_t significand = r() | 1ULL << 63;
       const WideInteger halfway = ((static_cast<WideInteger>(significand) << 1) | 1) << (1 + r() % 59);
       return DecimalDigits(r() % 2 ? halfway + 1 : halfway - 1);
     }},
    {"denormals",
     [](std::mt19937_64& r) {
       return RandomDigits(r, 1 + static_cast<int>(r() % 40)) + "E" +
              std::to_string(-4951 - static_cast<int>(r() % 45));
     }},
    {"range_top",
     [](std::mt19937_64& r) { return "1." + RandomDigits(r, 1 + static_cast<int>(r() % 30)) + "E4932"; }},
    {"range_bottom",
     [](std::mt19937_64& r) { return "3." + RandomDigits(r, 1 + static_cast<int>(r() % 30)) + "E-4932"; }},
};

// The C library's own conversion in the "C" locale. MinGW's strtold (its
// own, which rounds correctly) has no locale form; these tests leave the
// process in the "C" locale.
long double LibraryStrtold(const std::string& text) {
#ifdef _WIN32
  return __mingw_strtold(text.c_str(), nullptr);
#else
  static locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtold_l(text.c_str(), nullptr, locale);
#endif
}

class CorrectRounding : public ::testing::TestWithParam<TextKind> {
  SeparatorScope point_{"."};
};

TEST_P(CorrectRounding, MatchesTheCorrectlyRoundedLibraryResult) {
  std::mt19937_64 random(12345);
  for (int i = 0; i < 4000; ++i) {
    const std::string text = GetParam().make(random);
    const long double expected = LibraryStrtold(text);
    if (std::isinf(expected)) {
      EXPECT_THROW(TextToNumber(text), EConvertError) << text;
      continue;
    }
    const long double value = TextToNumber(text);
    ASSERT_TRUE(SameExtended(value, expected)) << text << ": " << value << " instead of " << expected;
  }
}

INSTANTIATE_TEST_SUITE_P(TextKinds, CorrectRounding, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<TextKind>& row) { return row.param.name; });

// The hand-derived halfway rows agree with the C library as well, on the
// same texts written with ".".
using HalfwayPoints = ::testing::TestWithParam<ParseRow>;
TEST_P(HalfwayPoints, AgreeWithTheCorrectlyRoundedLibraryResult) {
  std::string text = GetParam().text;
  std::replace(text.begin(), text.end(), ',', '.');
  const long double expected = LibraryStrtold(text);
  EXPECT_TRUE(SameExtended(expected, GetParam().value)) << expected << " instead of " << GetParam().value;
}
INSTANTIATE_TEST_SUITE_P(HandDerived, HalfwayPoints, ::testing::ValuesIn(HalfwayTextRows()), RowName());

}  // namespace
