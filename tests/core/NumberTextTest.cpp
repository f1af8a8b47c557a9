// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "NumberTextSupport.h"
#include "NumberTextTables.h"
#include "core/errors/Errors.h"
#include "core/number/Arithmetic.h"
#include "core/number/NumberText.h"

namespace {

// Fixed notation with precision 5 and 7 decimals, as the input table writes.
using FixedSeven = CommaSeparatorTableTest<FormatRow>;
TEST_P(FixedSeven, WritesTheText) { EXPECT_EQ(NumberToFixedText(GetParam().value, 5, 7), GetParam().text); }
INSTANTIATE_TEST_SUITE_P(WorkedExamples, FixedSeven, ::testing::ValuesIn(FixedSevenRows()), RowName());

// Fixed notation with precision 5 and 10 decimals, as the results table writes.
using FixedTen = CommaSeparatorTableTest<FormatRow>;
TEST_P(FixedTen, WritesTheText) { EXPECT_EQ(NumberToFixedText(GetParam().value, 5, 10), GetParam().text); }
INSTANTIATE_TEST_SUITE_P(WorkedExamples, FixedTen, ::testing::ValuesIn(FixedTenRows()), RowName());

// General notation with precision 5 and 10 exponent digits, as the result line writes.
using General = CommaSeparatorTableTest<FormatRow>;
TEST_P(General, WritesTheText) { EXPECT_EQ(NumberToGeneralText(GetParam().value, 5, 10), GetParam().text); }
INSTANTIATE_TEST_SUITE_P(WorkedExamples, General, ::testing::ValuesIn(GeneralRows()), RowName());

using ValidText = CommaSeparatorTableTest<ParseRow>;
TEST_P(ValidText, ReadsTheNearestExtended) {
  const long double value = TextToNumber(GetParam().text);
  EXPECT_TRUE(SameExtended(value, GetParam().value)) << value << " instead of " << GetParam().value;
}
INSTANTIATE_TEST_SUITE_P(AcceptedForm, ValidText, ::testing::ValuesIn(ValidTextRows()), RowName());
INSTANTIATE_TEST_SUITE_P(HalfwayPoints, ValidText, ::testing::ValuesIn(HalfwayTextRows()), RowName());

// The message quotes the whole text as given, blanks and all; a text of more
// than 200 characters by its first 200 and its length (the rows are ASCII,
// one byte to a character).
using InvalidText = CommaSeparatorTableTest<ParseRow>;
TEST_P(InvalidText, ThrowsConvertErrorQuotingTheText) {
  const std::string& text = GetParam().text;
  const std::string quoted =
      text.size() <= 200
          ? "'" + text + "'"
          : "'" + text.substr(0, 200) + "…' (всего символов: " + std::to_string(text.size()) + ")";
  try {
    TextToNumber(text);
    ADD_FAILURE() << "accepted";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.what(), quoted + " is not a valid floating point value");
  }
}
INSTANTIATE_TEST_SUITE_P(RejectedForm, InvalidText, ::testing::ValuesIn(InvalidTextRows()), RowName());

// A text with a character of code 0 inside is no number either (its message
// cannot be compared: the C string of the message ends there).
TEST_F(CommaSeparatorTest, CodeZeroInsideIsInvalid) {
  EXPECT_THROW(TextToNumber(std::string("1\0"
                                        "5",
                                        3)),
               EConvertError);
  EXPECT_THROW(TextToNumber(std::string("1\0", 2)), EConvertError);
}

// Digit runs are read eight characters at a time: one character that is no
// digit, just outside '0' to '9' or with a digit's low bits, makes the text
// invalid at any place in either word of a run and in the character after them.
TEST_F(CommaSeparatorTest, NonDigitAnywhereInALongRunIsInvalid) {
  const std::string digits = "12345678901234567";
  ASSERT_EQ(TextToNumber(digits), 12345678901234567.0L);
  for (const char outsider : {'/', ':', '\0', '\x7f', '\xb5', '\xf9', '\xfa', '\xff'}) {
    for (std::size_t place = 0; place < digits.size(); ++place) {
      std::string text = digits;
      text[place] = outsider;
      EXPECT_THROW(TextToNumber(text), EConvertError)
          << "byte " << static_cast<int>(static_cast<unsigned char>(outsider)) << " at " << place;
    }
  }
}

// The held coefficient of this trial is 0.01011249999999999996...: only a
// correctly rounded 18th digit shows 0,0101130 (one unit low gives 0,0101120).
TEST_F(CommaSeparatorTest, TrialCoefficientNearRoundingBoundary) {
  const Extended h = TextToNumber("0,0809");
  const Extended l1 = TextToNumber("4,6");
  const Extended l2 = TextToNumber("3,4");
  const double x = Arithmetic::Hold(Arithmetic::Divide(h, Arithmetic::Add(l1, l2)));
  EXPECT_EQ(NumberToFixedText(x, 5, 7), "0,0101130");
  EXPECT_EQ(NumberToGeneralText(x, 5, 10), "0,010113");
}

// Precision is kept within 2 to 18 and decimals at most 18 (below zero they
// round before the point, however far); the exponent is padded only for 0 to
// 4 exponent digits.
TEST_F(CommaSeparatorTest, ArgumentLimits) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {NumberToFixedText(1.23456L, 1, 7), "1,2000000"},
      {NumberToFixedText(1.23456L, 0, 3), "1,200"},
      {NumberToFixedText(0.1L, 30, 30), "0,100000000000000000"},
      {NumberToFixedText(1.0L / 3, 30, 30), "0,333333333333333333"},
      {NumberToFixedText(2.5L, 5, 0), "3"},
      {NumberToFixedText(5.5L, 5, -1), "10"},
      {NumberToFixedText(0.001L, 5, INT_MIN), "0"},
      {NumberToGeneralText(1.0L / 3, 30, 10), "0,333333333333333333"},
      {NumberToGeneralText(123456.0L, 1, 10), "1,2E5"},
      {NumberToGeneralText(1.5e-7L, 5, 0), "1,5E-7"},
      {NumberToGeneralText(1.5e-7L, 5, 3), "1,5E-007"},
      {NumberToGeneralText(1.5e7L, 5, 4), "1,5E0007"},
      {NumberToGeneralText(1.5e17L, 5, 1), "1,5E17"},
      {NumberToGeneralText(1.5e7L, 5, 5), "1,5E7"},
      {NumberToGeneralText(1.5e7L, 5, -1), "1,5E7"},
      {NumberToFixedText(1.5e7L, 5, 3), "1,5E007"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// General notation with precision 18, the most the decimal form holds.
using FullPrecision = CommaSeparatorTableTest<FormatRow>;
TEST_P(FullPrecision, WritesTheText) {
  EXPECT_EQ(NumberToGeneralText(GetParam().value, 18, 10), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(EighteenDigits, FullPrecision, ::testing::ValuesIn(FullPrecisionRows()), RowName());

// 18 significant digits are the most the decimal form holds.
TEST_F(CommaSeparatorTest, EighteenDigitsAtFullPrecision) {
  EXPECT_EQ(NumberToFixedText(123456789012.345678L, 18, 18), "123456789012,345678000000000000");
}

}  // namespace
