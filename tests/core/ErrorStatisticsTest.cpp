// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The results table's statistics over plain grids of cell texts: which cells
// are read, which are written in which order, what is rounded where, and what
// a failing step leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/errors/Errors.h"
#include "core/lab/ErrorStatistics.h"
#include "core/number/Arithmetic.h"
#include "core/number/NumberText.h"
#include "core/table/CellTable.h"

namespace {

using Cells = std::map<std::pair<int, int>, std::string>;  // (column, row) -> text

// Every results cell a calculation may write starts with this text, so a test
// sees exactly which cells a run changed.
const std::string kOld = "old";

// The laboratory's worked example, as the input window writes it.
const std::vector<std::string> kExampleCoefficients = {"0,0500000", "0,0520000", "0,0480000", "0,0510000",
                                                       "0,0490000", "0,0500000", "0,0500000", "0,0530000",
                                                       "0,0470000", "0,0500000"};
const std::string kExampleMean = "0,0500000";

class ErrorStatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Arithmetic::SetUpMode();
    SetDecimalSeparator(",");
    for (int column = 1; column < ErrorStatistics::kResultColumns; ++column)
      for (int row = 1; row < ErrorStatistics::kResultRows; ++row) results.setCell(column, row, kOld);
  }

  // Empty texts leave the whole row empty; the mean goes into (5, 6).
  void FillInput(const std::vector<std::string>& coefficients, const std::string& mean) {
    for (int row = 1; row <= 10; ++row)
      input.setCell(4, row, coefficients[static_cast<std::size_t>(row - 1)]);
    input.setCell(5, 6, mean);
  }

  ResultLine Run(const std::string& coefficient) {
    return CalculateErrorStatistics(input, coefficient, results);
  }

  Cells ChangedResults() const {
    Cells changed;
    for (int column = 1; column < ErrorStatistics::kResultColumns; ++column)
      for (int row = 1; row < ErrorStatistics::kResultRows; ++row)
        if (results.cell(column, row) != kOld) changed[{column, row}] = results.cell(column, row);
    return changed;
  }

  Cells AllCells(const CellTable& table) const {
    Cells all;
    for (int column = 0; column < table.columnCount(); ++column)
      for (int row = 0; row < table.rowCount(); ++row) all[{column, row}] = table.cell(column, row);
    return all;
  }

  CellGrid input{6, 11};
  CellGrid results{ErrorStatistics::kResultColumns, ErrorStatistics::kResultRows};
};

// Deviations and squares of rows 1 … 10 as one cell map.
Cells RowCells(const std::vector<std::string>& deviations, const std::vector<std::string>& squares) {
  Cells cells;
  for (int row = 1; row <= 10; ++row) {
    cells[{2, row}] = deviations[static_cast<std::size_t>(row - 1)];
    cells[{3, row}] = squares[static_cast<std::size_t>(row - 1)];
  }
  return cells;
}

Cells Summary(const std::string& observation, const std::string& mean, const std::string& maximum,
              const std::string& relative) {
  return {{{4, 5}, observation}, {{5, 5}, mean}, {{6, 5}, maximum}, {{7, 5}, relative}};
}

Cells Merged(Cells a, const Cells& b) {
  a.insert(b.begin(), b.end());
  return a;
}

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& testCase) {
  return testCase.param.name;
}

const std::string kZero = "0,0000000000";
const std::vector<std::string> kTenZeros(10, kZero);

const Cells kExampleRows = RowCells({kZero, "0,0020000000", "-0,0020000000", "0,0010000000", "-0,0010000000",
                                     kZero, kZero, "0,0030000000", "-0,0030000000", kZero},
                                    {kZero, "0,0000040000", "0,0000040000", "0,0000010000", "0,0000010000",
                                     kZero, kZero, "0,0000090000", "0,0000090000", kZero});

// Whole runs that succeed: every cell written and the result line.
struct SuccessCase {
  std::string name;
  std::vector<std::string> coefficients;
  std::string mean;
  std::string studentCoefficient;
  Cells expectedCells;  // every results cell the run writes
  ResultLine expectedLine;
};

void PrintTo(const SuccessCase& testCase, std::ostream* out) { *out << testCase.name; }

class ErrorStatisticsRuns : public ErrorStatisticsTest, public ::testing::WithParamInterface<SuccessCase> {};

TEST_P(ErrorStatisticsRuns, WritesTheCellsAndReturnsTheResultLine) {
  const SuccessCase& c = GetParam();
  FillInput(c.coefficients, c.mean);
  const Cells inputBefore = AllCells(input);

  const ResultLine line = Run(c.studentCoefficient);

  EXPECT_EQ(ChangedResults(), c.expectedCells);
  EXPECT_EQ(line.mean, c.expectedLine.mean);
  EXPECT_EQ(line.maximumError, c.expectedLine.maximumError);
  EXPECT_EQ(AllCells(input), inputBefore) << "the input table is only read";
}

// Expected figures come from an independent decimal computation at 40 digits
// (S_x = √(s / 9), S_x̄ = S_x / √10, Δx = S_x̄ · t, k = Δx / x̄ · 100), rounded
// to five significant digits.
INSTANTIATE_TEST_SUITE_P(
    Statistics, ErrorStatisticsRuns,
    ::testing::Values(
        // The laboratory's worked example; S_x̄ divides by √10.
        SuccessCase{"worked_example_t_2_3",
                    kExampleCoefficients,
                    kExampleMean,
                    "2,3",
                    Merged(Merged(kExampleRows, {{{1, 6}, "0,0500000"}}),
                           Summary("0,0017638000", "0,0005577700", "0,0012829000", "2,5658000000")),
                    {"0,05", "0,0012829"}},
        // No range check on t: zero gives no error, a negative one a negative error.
        SuccessCase{"worked_example_t_0",
                    kExampleCoefficients,
                    kExampleMean,
                    "0",
                    Merged(Merged(kExampleRows, {{{1, 6}, "0,0500000"}}),
                           Summary("0,0017638000", "0,0005577700", kZero, kZero)),
                    {"0,05", "0"}},
        SuccessCase{"worked_example_t_minus_2_3",
                    kExampleCoefficients,
                    kExampleMean,
                    " -2,3 ",
                    Merged(Merged(kExampleRows, {{{1, 6}, "0,0500000"}}),
                           Summary("0,0017638000", "0,0005577700", "-0,0012829000", "-2,5658000000")),
                    {"0,05", "-0,0012829"}},
        // Ten equal coefficients: everything is zero but the mean.
        SuccessCase{"ten_equal_coefficients",
                    std::vector<std::string>(10, "0,0428570"),
                    "0,0428570",
                    "2,26",
                    Merged(Merged(RowCells(kTenZeros, kTenZeros), {{{1, 6}, "0,0428570"}}),
                           Summary(kZero, kZero, kZero, kZero)),
                    {"0,042857", "0"}},
        // A square below half a unit of the tenth decimal shows as zero and adds
        // nothing to the sum, though its deviation is not zero.
        SuccessCase{"square_rounds_to_zero",
                    {"0,050005", "0,05", "0,05", "0,05", "0,05", "0,05", "0,05", "0,05", "0,05", "0,05"},
                    "0,05",
                    "2,3",
                    Merged(Merged(RowCells({"0,0000050000", kZero, kZero, kZero, kZero, kZero, kZero, kZero,
                                            kZero, kZero},
                                           kTenZeros),
                                  {{{1, 6}, "0,05"}}),
                           Summary(kZero, kZero, kZero, kZero)),
                    {"0,05", "0"}},
        // The square is of the held deviation (0,00123456² = 0,0000015241…),
        // not of its shown text (0,0012346² = 0,0000015242…).
        SuccessCase{"square_of_the_held_deviation",
                    {"0,05123456", "0,05", "0,05", "0,05", "0,05", "0,05", "0,05", "0,05", "0,05", "0,05"},
                    "0,05",
                    "1",
                    Merged(Merged(RowCells({"0,0012346000", kZero, kZero, kZero, kZero, kZero, kZero, kZero,
                                            kZero, kZero},
                                           {"0,0000015241", kZero, kZero, kZero, kZero, kZero, kZero, kZero,
                                            kZero, kZero}),
                                  {{{1, 6}, "0,05"}}),
                           // s = 0,0000015241 as shown: S_x = √(s / 9) = 0,00041151…
                           Summary("0,0004115100", "0,0001301300", "0,0001301300", "0,2602600000")),
                    {"0,05", "0,00013013"}},
        // A maximum error below a millionth keeps only four digits in its cell:
        // k_γ is taken of the unrounded Δx (5,2705E-7 / 0,05 · 100), while the
        // result line shows Δx as its cell does.
        SuccessCase{"maximum_error_cell_rounds_off_a_digit",
                    {"0,05001", "0,05", "0,05", "0,05", "0,05", "0,05", "0,05", "0,05", "0,05", "0,05"},
                    "0,05",
                    "0,5",
                    Merged(Merged(RowCells({"0,0000100000", kZero, kZero, kZero, kZero, kZero, kZero, kZero,
                                            kZero, kZero},
                                           {"0,0000000001", kZero, kZero, kZero, kZero, kZero, kZero, kZero,
                                            kZero, kZero}),
                                  {{{1, 6}, "0,05"}}),
                           Summary("0,0000033333", "0,0000010541", "0,0000005270", "0,0010541000")),
                    {"0,05", "5,27E-7"}}),
    CaseName<SuccessCase>);

// Runs that stop at a failing step: the error, and exactly the cells written
// before it; every other results cell keeps its old text.
struct FailureCase {
  std::string name;
  std::function<void(CellGrid& input)> fillInput;
  std::string studentCoefficient;
  std::type_index expectedError;
  std::string expectedMessage;
  Cells expectedCells;
};

void PrintTo(const FailureCase& testCase, std::ostream* out) { *out << testCase.name; }

class ErrorStatisticsFailures : public ErrorStatisticsTest,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ErrorStatisticsFailures, StopsAtTheFailingStepKeepingWhatWasWritten) {
  const FailureCase& c = GetParam();
  c.fillInput(input);
  try {
    Run(c.studentCoefficient);
    FAIL() << "no error";
  } catch (const ELabError& error) {
    EXPECT_EQ(std::type_index(typeid(error)), c.expectedError);
    EXPECT_STREQ(error.what(), c.expectedMessage.c_str());
  }
  EXPECT_EQ(ChangedResults(), c.expectedCells);
}

std::function<void(CellGrid&)> Coefficients(const std::vector<std::string>& coefficients,
                                            const std::string& mean) {
  return [coefficients, mean](CellGrid& input) {
    for (int row = 1; row <= 10; ++row)
      input.setCell(4, row, coefficients[static_cast<std::size_t>(row - 1)]);
    input.setCell(5, 6, mean);
  };
}

const std::string kNotANumberEmpty = "'' is not a valid floating point value";
const std::string kZeroDivide = "Floating point division by zero";
const std::string kInvalidOp = "Invalid floating point operation";
const std::string kOverflow = "Floating point overflow";

const Cells kExampleStart = Merged(kExampleRows, {{{1, 6}, "0,0500000"}});

INSTANTIATE_TEST_SUITE_P(
    Faults, ErrorStatisticsFailures,
    ::testing::Values(
        // The Student coefficient is read first: nothing is written.
        FailureCase{"coefficient_field_empty",
                    Coefficients(kExampleCoefficients, kExampleMean),
                    "",
                    typeid(EConvertError),
                    kNotANumberEmpty,
                    {}},
        FailureCase{"coefficient_field_with_point",
                    Coefficients(kExampleCoefficients, kExampleMean),
                    "2.3",
                    typeid(EConvertError),
                    "'2.3' is not a valid floating point value",
                    {}},
        FailureCase{"coefficient_beyond_double",
                    Coefficients(kExampleCoefficients, kExampleMean),
                    "1E400",
                    typeid(EOverflow),
                    kOverflow,
                    {}},
        // A mean of zero: S_x, S_x̄ and Δx are written before k divides by it.
        FailureCase{"mean_zero_error_nonzero",
                    Coefficients({"0,001", "-0,001", "0", "0", "0", "0", "0", "0", "0", "0"}, "0"), "2,3",
                    typeid(EZeroDivide), kZeroDivide,
                    Merged(RowCells({"0,0010000000", "-0,0010000000", kZero, kZero, kZero, kZero, kZero,
                                     kZero, kZero, kZero},
                                    {"0,0000010000", "0,0000010000", kZero, kZero, kZero, kZero, kZero, kZero,
                                     kZero, kZero}),
                           {{{1, 6}, "0"},
                            {{4, 5}, "0,0004714000"},
                            {{5, 5}, "0,0001490700"},
                            {{6, 5}, "0,0003428600"}})},
        FailureCase{"mean_zero_error_zero", Coefficients(std::vector<std::string>(10, "0"), "0"), "2,3",
                    typeid(EInvalidOp), kInvalidOp,
                    Merged(RowCells(kTenZeros, kTenZeros),
                           {{{1, 6}, "0"}, {{4, 5}, kZero}, {{5, 5}, kZero}, {{6, 5}, kZero}})},
        // Mean missing: (1, 6) is emptied, then the first counted row fails on it.
        FailureCase{"mean_missing",
                    Coefficients(kExampleCoefficients, ""),
                    "2,3",
                    typeid(EConvertError),
                    kNotANumberEmpty,
                    {{{1, 6}, ""}}},
        // Of a bad coefficient and a missing mean, the coefficient is converted first.
        FailureCase{"coefficient_named_before_the_missing_mean",
                    [](CellGrid& input) {
                      Coefficients(kExampleCoefficients, "")(input);
                      input.setCell(4, 1, "0,05x");
                    },
                    "2,3",
                    typeid(EConvertError),
                    "'0,05x' is not a valid floating point value",
                    {{{1, 6}, ""}}},
        // Nothing typed at all: no row counts, the mean read back fails.
        FailureCase{"input_table_empty",
                    [](CellGrid&) {},
                    "2,3",
                    typeid(EConvertError),
                    kNotANumberEmpty,
                    {{{1, 6}, ""}}},
        // Any text in columns 1 … 5 makes a row count; its missing coefficient
        // fails there, after the rows above it.
        FailureCase{"row_with_h_but_no_coefficient",
                    [](CellGrid& input) {
                      Coefficients(kExampleCoefficients, kExampleMean)(input);
                      input.setCell(4, 3, "");
                      input.setCell(1, 3, "0,12");
                    },
                    "2,3",
                    typeid(EConvertError),
                    kNotANumberEmpty,
                    {{{1, 6}, "0,0500000"},
                     {{2, 1}, kZero},
                     {{3, 1}, kZero},
                     {{2, 2}, "0,0020000000"},
                     {{3, 2}, "0,0000040000"}}},
        // The mean alone makes row 6 count: its empty coefficient fails there,
        // before rows 7 … 10.
        FailureCase{"row_counted_through_the_mean_alone",
                    [](CellGrid& input) {
                      Coefficients(kExampleCoefficients, kExampleMean)(input);
                      input.setCell(4, 6, "");
                    },
                    "2,3",
                    typeid(EConvertError),
                    kNotANumberEmpty,
                    {{{1, 6}, "0,0500000"},
                     {{2, 1}, kZero},
                     {{3, 1}, kZero},
                     {{2, 2}, "0,0020000000"},
                     {{3, 2}, "0,0000040000"},
                     {{2, 3}, "-0,0020000000"},
                     {{3, 3}, "0,0000040000"},
                     {{2, 4}, "0,0010000000"},
                     {{3, 4}, "0,0000010000"},
                     {{2, 5}, "-0,0010000000"},
                     {{3, 5}, "0,0000010000"}}},
        FailureCase{"coefficient_not_a_number",
                    [](CellGrid& input) {
                      Coefficients(kExampleCoefficients, kExampleMean)(input);
                      input.setCell(4, 2, "0,05x");
                    },
                    "2,3",
                    typeid(EConvertError),
                    "'0,05x' is not a valid floating point value",
                    {{{1, 6}, "0,0500000"}, {{2, 1}, kZero}, {{3, 1}, kZero}}},
        // Held values beyond the double range: a deviation …
        FailureCase{"deviation_beyond_double",
                    [](CellGrid& input) {
                      Coefficients(kExampleCoefficients, kExampleMean)(input);
                      input.setCell(4, 2, "1E400");
                    },
                    "2,3",
                    typeid(EOverflow),
                    kOverflow,
                    {{{1, 6}, "0,0500000"}, {{2, 1}, kZero}, {{3, 1}, kZero}}},
        // … the mean read back (row 6 counts through the mean and gives d = 0) …
        FailureCase{"mean_read_back_beyond_double",
                    [](CellGrid& input) {
                      input.setCell(4, 6, "1E400");
                      input.setCell(5, 6, "1E400");
                    },
                    "2,3",
                    typeid(EOverflow),
                    kOverflow,
                    {{{1, 6}, "1E400"}, {{2, 6}, kZero}, {{3, 6}, kZero}}},
        // … the running sum, whose square 1E400 its cell shows in full …
        FailureCase{"running_sum_beyond_double",
                    Coefficients({"1E200", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "0"), "2,3",
                    typeid(EOverflow), kOverflow,
                    Merged(RowCells({"1E200", kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero},
                                    {"1E400", kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero}),
                           {{{1, 6}, "0"}})},
        // … and the maximum error read back, after k_γ is written.
        FailureCase{
            "maximum_error_read_back_beyond_double",
            Coefficients({"10000000001", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, "1"), "1E300",
            typeid(EOverflow), kOverflow,
            Merged(Merged(RowCells({"1E10", kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero},
                                   {"1E20", kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero}),
                          {{{1, 6}, "1"}}),
                   Summary("3,3333E9", "1,0541E9", "1,0541E309", "1,0541E311"))}),
    CaseName<FailureCase>);

// A row with no text in the input table keeps the deviation and square of an
// earlier run, and the sum takes that square as its cell shows it.
TEST_F(ErrorStatisticsTest, RowWithoutTextKeepsItsOldDeviationAndSquare) {
  FillInput(kExampleCoefficients, kExampleMean);
  input.setCell(4, 8, "");  // was 0,053: deviation 0,003, square 0,000009
  results.setCell(2, 8, "0,0040000000");
  results.setCell(3, 8, "0,0000160000");

  const ResultLine line = Run("2,3");

  EXPECT_EQ(results.cell(2, 8), "0,0040000000");
  EXPECT_EQ(results.cell(3, 8), "0,0000160000");
  // s = 0,000035 instead of 0,000028: S_x = √(s / 9) = 0,0019720…
  EXPECT_EQ(results.cell(4, 5), "0,0019720000");
  EXPECT_EQ(line.maximumError, "0,0014343");
}

TEST_F(ErrorStatisticsTest, RowWithoutTextAndNoOldSquareFailsOnTheEmptySquare) {
  FillInput(kExampleCoefficients, kExampleMean);
  input.setCell(4, 8, "");
  results.setCell(3, 8, "");

  EXPECT_THROW(Run("2,3"), EConvertError);
  EXPECT_EQ(results.cell(2, 8), kOld);
  EXPECT_EQ(results.cell(2, 9), "-0,0030000000") << "the deviations are all written before the sum";
  EXPECT_EQ(results.cell(4, 5), kOld);
}

TEST_F(ErrorStatisticsTest, RunningTwiceGivesTheSameTexts) {
  FillInput(kExampleCoefficients, kExampleMean);
  const ResultLine first = Run("2,3");
  const Cells afterFirst = AllCells(results);

  const ResultLine second = Run("2,3");

  EXPECT_EQ(AllCells(results), afterFirst);
  EXPECT_EQ(second.mean, first.mean);
  EXPECT_EQ(second.maximumError, first.maximumError);
}

// Where each failure arose, for the windows to show: the Student
// coefficient's field, a cell of either table that is no number, or the
// results cell that could not be computed.
struct PlaceCase {
  std::string name;
  std::function<void(CellGrid& input)> fillInput;
  std::string studentCoefficient;
  ErrorPlace expected;
};

void PrintTo(const PlaceCase& testCase, std::ostream* out) { *out << testCase.name; }

class ErrorStatisticsPlaces : public ErrorStatisticsTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ErrorStatisticsPlaces, NameThePlaceTheyAroseAt) {
  const PlaceCase& c = GetParam();
  c.fillInput(input);
  try {
    Run(c.studentCoefficient);
    FAIL() << "no error";
  } catch (const ELabError& error) {
    ASSERT_TRUE(error.place().has_value());
    EXPECT_EQ(static_cast<int>(error.place()->source), static_cast<int>(c.expected.source));
    EXPECT_EQ(error.place()->column, c.expected.column);
    EXPECT_EQ(error.place()->row, c.expected.row);
  }
}

std::vector<std::string> ExampleWith(int row, const std::string& text) {
  std::vector<std::string> coefficients = kExampleCoefficients;
  coefficients[static_cast<std::size_t>(row - 1)] = text;
  return coefficients;
}

constexpr ErrorSource kInput = ErrorSource::InputTable;
constexpr ErrorSource kResults = ErrorSource::ResultsTable;

INSTANTIATE_TEST_SUITE_P(
    Places, ErrorStatisticsPlaces,
    ::testing::Values(
        PlaceCase{"coefficient_field_empty",
                  Coefficients(kExampleCoefficients, kExampleMean),
                  "",
                  {ErrorSource::StudentCoefficientField}},
        PlaceCase{"coefficient_field_beyond_double",
                  Coefficients(kExampleCoefficients, kExampleMean),
                  "1E400",
                  {ErrorSource::StudentCoefficientField}},
        PlaceCase{"input_coefficient_not_a_number",
                  Coefficients(ExampleWith(7, "x"), kExampleMean),
                  "2,3",
                  {kInput, 4, 7}},
        PlaceCase{
            "input_mean_not_a_number", Coefficients(kExampleCoefficients, "0,05x"), "2,3", {kInput, 5, 6}},
        PlaceCase{"deviation_beyond_double",
                  Coefficients(ExampleWith(3, "1E400"), kExampleMean),
                  "2,3",
                  {kResults, 2, 3}},
        // A row without text keeps its old square, which the sum then reads.
        PlaceCase{
            "old_square_read_back", Coefficients(ExampleWith(9, ""), kExampleMean), "2,3", {kResults, 3, 9}},
        PlaceCase{"no_row_then_empty_mean",
                  Coefficients(std::vector<std::string>(10), ""),
                  "2,3",
                  {kResults, 1, 6}},
        PlaceCase{"mean_zero_at_relative_error",
                  Coefficients({"0,001", "-0,001", "0", "0", "0", "0", "0", "0", "0", "0"}, "0"),
                  "2,3",
                  {kResults, 7, 5}}),
    CaseName<PlaceCase>);

}  // namespace
