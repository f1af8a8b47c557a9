// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The stated result's rounding on the exact decimal texts: two significant
// digits of Δx, the mean at the same place, halves away from zero, the carry
// into a new digit, and a mean that has fewer decimals than that place.
#include <gtest/gtest.h>

#include <string>

#include "NumberTextSupport.h"
#include "core/errors/Errors.h"
#include "core/lab/StatedResult.h"
#include "core/number/ExactDecimal.h"

namespace {

struct RoundingRow {
  const char* name;
  const char* separator;
  const char* mean;
  const char* error;
  const char* statedMean;
  const char* statedError;
};

void PrintTo(const RoundingRow& row, std::ostream* out) { *out << row.name; }

class StatedResultTest : public ::testing::TestWithParam<RoundingRow> {};

TEST_P(StatedResultTest, RoundsOnTheShownDigits) {
  const RoundingRow& row = GetParam();
  SeparatorScope separator(row.separator);
  const StatedResult stated = StateResult(row.mean, row.error);
  EXPECT_FALSE(stated.zeroError);
  EXPECT_EQ(stated.mean, row.statedMean);
  EXPECT_EQ(stated.error, row.statedError);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StatedResultTest,
    ::testing::Values(
        // the laboratory's worked example, as the cells show it
        RoundingRow{"example", ",", "0,0500000", "0,0012829000", "0,0500", "0,0013"},
        RoundingRow{"example_point", ".", "0.0500000", "0.0012829000", "0.0500", "0.0013"},
        // Δx with one, two and three significant digits
        RoundingRow{"one_digit", ",", "0,0431250", "0,0020000000", "0,0431", "0,0020"},
        RoundingRow{"two_digits", ",", "0,0431250", "0,0027000000", "0,0431", "0,0027"},
        RoundingRow{"three_digits", ",", "0,0431250", "0,0027400000", "0,0431", "0,0027"},
        // halves go away from zero, the digits after the first dropped one are never looked at
        RoundingRow{"error_half_up", ",", "1,2345000", "0,0125000000", "1,235", "0,013"},
        RoundingRow{"error_below_half", ",", "1,2345000", "0,0124999000", "1,235", "0,012"},
        RoundingRow{"mean_half_up", ",", "0,0432500", "0,0012000000", "0,0433", "0,0012"},
        RoundingRow{"mean_negative_half", ",", "-0,0432500", "0,0012000000", "-0,0433", "0,0012"},
        RoundingRow{"mean_rounds_to_zero", ",", "-0,0000400", "0,0012000000", "0,0000", "0,0012"},
        // 0,4245 as a binary double lies below the half; its text does not
        RoundingRow{"half_of_text", ",", "0,4245000", "0,0120000000", "0,425", "0,012"},
        // carries: into a new digit Δx keeps two significant digits
        RoundingRow{"carry_new_digit", ",", "0,0500000", "0,0099600000", "0,050", "0,010"},
        RoundingRow{"carry_to_ten", ",", "123,4560000", "9,9500000000", "123", "10"},
        RoundingRow{"carry_inside", ",", "0,0500000", "0,0019600000", "0,0500", "0,0020"},
        RoundingRow{"mean_carry", ",", "0,0999960", "0,0012000000", "0,1000", "0,0012"},
        // the mean with fewer decimals than the place keeps its own
        RoundingRow{"mean_fewer_decimals", ",", "0,05", "0,0012829000", "0,05", "0,0013"},
        RoundingRow{"mean_typed_exponent", ",", "5E-2", "0,0012829000", "0,05", "0,0013"},
        // below 1E-5 and above 1E4
        RoundingRow{"tiny", ",", "0,0000427", "0,0000012829", "0,0000427", "0,0000013"},
        RoundingRow{"tiny_places", ",", "0,0000427", "0,0000000013", "0,0000427", "0,0000000013"},
        RoundingRow{"large", ",", "42857,1000000", "12829,0000000000", "43000", "13000"},
        RoundingRow{"scientific_error", ",", "1,2346E5", "1,2346E5", "120000", "120000"},
        RoundingRow{"negative_error", ",", "0,0500000", "-0,0012829000", "0,0500", "0,0013"},
        // another one-character separator, two bytes long
        RoundingRow{"arabic_separator", "\xd9\xab",
                    "0\xd9\xab"
                    "0500000",
                    "0\xd9\xab"
                    "0012829000",
                    "0\xd9\xab"
                    "0500",
                    "0\xd9\xab"
                    "0013"}),
    RowName());

TEST(StatedResultZero, ZeroErrorIsStatedWithoutRounding) {
  SeparatorScope comma(",");
  const StatedResult stated = StateResult("0,0428570", "0,0000000000");
  EXPECT_TRUE(stated.zeroError);
  EXPECT_EQ(stated.mean, "0,0428570");
}

TEST(StatedResultErrors, ATextThatIsNoNumberIsRefusedAsTheWindowsRefuseIt) {
  SeparatorScope comma(",");
  EXPECT_THROW(StateResult("0.05", "0,001"), EConvertError);
  EXPECT_THROW(StateResult("0,05", ""), EConvertError);
}

TEST(ExactDecimalTest, ReadsTheTextDigitForDigit) {
  SeparatorScope comma(",");
  const ExactDecimal value = TextToExactDecimal("  -0,0500000 ");
  EXPECT_TRUE(value.negative);
  EXPECT_EQ(value.digits, "500000");
  EXPECT_EQ(value.power, -7);
  EXPECT_EQ(PositionalText(TextToExactDecimal("1,2346E5"), ","), "123460");
  EXPECT_EQ(PositionalText(TextToExactDecimal("-,"), ","), "0");
  EXPECT_EQ(CompareExact(TextToExactDecimal("2,3120"), TextToExactDecimal("2312E-3")), 0);
  EXPECT_EQ(CompareExact(TextToExactDecimal("-1"), TextToExactDecimal("0")), -1);
}

}  // namespace
