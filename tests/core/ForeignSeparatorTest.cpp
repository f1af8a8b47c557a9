// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Numbers of a table written under the other decimal separator: which texts
// are rewritten, into what, and that everything else stays byte for byte.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "NumberTextSupport.h"
#include "core/errors/Errors.h"
#include "core/number/ForeignSeparator.h"
#include "core/number/NumberForm.h"
#include "core/table/CellTable.h"
#include "core/table/ForeignSeparators.h"

namespace {

struct ConversionRow {
  std::string name;
  std::string separator;  // the program's
  std::string text;
  std::optional<std::string> converted;  // nothing: left as it was
};

std::ostream& operator<<(std::ostream& out, const ConversionRow& row) { return out << row.name; }

const ConversionRow kConversionRows[] = {
    // a number of the other desktop: its one separator becomes this one's
    {"point_desktop_0comma050", ".", "0,050", "0.050"},
    {"comma_desktop_0point050", ",", "0.050", "0,050"},
    {"point_desktop_exponent", ".", "1,5e3", "1.5e3"},
    {"point_desktop_signed_exponent", ".", "1,5E-3", "1.5E-3"},
    {"comma_desktop_signed_exponent", ",", "-1.5E+3", "-1,5E+3"},
    {"blanks_kept", ".", "  +2,25  ", "  +2.25  "},
    // the reader's own edges: no integer digits, no fraction digits, an exponent without digits
    {"no_integer_digits", ".", "-,5", "-.5"},
    {"no_fraction_digits", ",", "7.", "7,"},
    {"exponent_without_digits", ".", "1,5E", "1.5E"},
    {"out_of_range_but_number", ".", "1,5E4999", "1.5E4999"},
    // a separator of neither kind: numbers from either desktop come in
    {"arabic_desktop_comma", "\xd9\xab", "1,5",
     "1\xd9\xab"
     "5"},
    {"arabic_desktop_point", "\xd9\xab", "1.5",
     "1\xd9\xab"
     "5"},
    // already this desktop's, or no separator at all: nothing to convert
    {"point_desktop_point", ".", "0.050", std::nullopt},
    {"comma_desktop_comma", ",", "0,050", std::nullopt},
    {"integer", ".", "12", std::nullopt},
    {"integer_exponent", ",", "12e3", std::nullopt},
    {"empty", ".", "", std::nullopt},
    // not a number as the reader reads it: left exactly as it is
    {"two_separators", ".", "1,2,3", std::nullopt},
    {"both_separators", ".", "1.5,3", std::nullopt},
    {"lone_separator", ".", ",", std::nullopt},
    {"separator_and_exponent_only", ".", ",E5", std::nullopt},
    {"letters_after", ".", "1,5 см", std::nullopt},
    {"letters_before", ",", "h=1.5", std::nullopt},
    {"two_signs", ".", "+-1,5", std::nullopt},
    {"tab_is_no_blank", ".", "\t1,5", std::nullopt},
    {"blank_inside", ".", "1 ,5", std::nullopt},
    {"exponent_first", ".", "e1,5", std::nullopt},
    {"separator_in_exponent", ".", "1e1,5", std::nullopt},
    {"non_breaking_blank", ".",
     "\xc2\xa0"
     "1,5",
     std::nullopt},
};

class ForeignSeparatorConversion : public ::testing::TestWithParam<ConversionRow> {};

TEST_P(ForeignSeparatorConversion, RewritesOnlyTheOtherDesktopsNumbers) {
  const ConversionRow& row = GetParam();
  SeparatorScope separator(row.separator);
  EXPECT_EQ(WithProgramSeparator(row.text), row.converted);
}

INSTANTIATE_TEST_SUITE_P(Rows, ForeignSeparatorConversion, ::testing::ValuesIn(kConversionRows), RowName());

// The rule is the reader's own: each converted text above is one the reader
// refused and now takes (the out-of-range row has the form, and the reader
// refuses it for its value only).
TEST(ForeignSeparatorRows, ConvertedRowsAreWhatTheReaderTakes) {
  int converted = 0;
  for (const ConversionRow& row : kConversionRows) {
    if (!row.converted) continue;
    ++converted;
    SeparatorScope separator(row.separator);
    EXPECT_FALSE(HasNumberForm(row.text, row.separator)) << row.name;
    EXPECT_TRUE(HasNumberForm(*row.converted, row.separator)) << row.name;
    EXPECT_THROW(TextToNumber(row.text), EConvertError) << row.name;
    if (row.name != "out_of_range_but_number") {
      EXPECT_NO_THROW(TextToNumber(*row.converted)) << row.name;
    }
  }
  EXPECT_GT(converted, 0);
}

// The form with a separator given, whichever the program's is.
TEST(NumberForm, AnySeparatorWhateverTheProgramUses) {
  SeparatorScope comma(",");
  EXPECT_TRUE(HasNumberForm(" -1.5e+3 ", "."));
  EXPECT_FALSE(HasNumberForm("1,5", "."));
  EXPECT_TRUE(HasNumberForm(",", ","));
  EXPECT_TRUE(
      HasNumberForm("1\xd9\xab"
                    "5",
                    "\xd9\xab"));
  EXPECT_FALSE(
      HasNumberForm("1\xd9"
                    "5",
                    "\xd9\xab"));
  EXPECT_EQ(DecimalSeparator(), ",");
}

// A whole table: the header row stays, each number of the other desktop is
// rewritten, the count says how many, and a second pass finds nothing.
TEST(ForeignSeparators, ConvertsTheTablesNumbersAndCountsThem) {
  SeparatorScope point(".");
  CellGrid table(4, 3);
  const char* const cells[3][4] = {
      {"h,мм", "0,5", "", "1,5"},             // header: the program's own, never touched
      {"1", "0,050", "1,2,3", "1.5"},         // one conversion, a list and a right number kept
      {"2", " -1,5E-3", "нет данных", "7,"},  // two conversions around a word
  };
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) table.setCell(column, row, cells[row][column]);

  EXPECT_EQ(ConvertForeignSeparators(table), 3);
  const char* const expected[3][4] = {
      {"h,мм", "0,5", "", "1,5"},
      {"1", "0.050", "1,2,3", "1.5"},
      {"2", " -1.5E-3", "нет данных", "7."},
  };
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column)
      EXPECT_EQ(table.cell(column, row), expected[row][column]) << "column " << column << ", row " << row;
  EXPECT_EQ(ConvertForeignSeparators(table), 0);
}

}  // namespace
