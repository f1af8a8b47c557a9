// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The input window's calculation over a plain grid: the coefficients, the
// mean read back from the shown texts, skipped rows, and where each failure
// stops with what it leaves written.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/errors/Errors.h"
#include "core/lab/TrialCoefficients.h"
#include "core/number/NumberText.h"

using namespace InputTable;

namespace {

// Fills a grid with measurement texts, runs CalculateTrialCoefficients on it, and compares the
// texts it leaves or the error it throws. The shared fixture writes the cells and reads them back,
// and the parameterised suites add tables of cases run through one test body each. A measured row
// yields h / (l1 + l2) in the coefficient column, and the mean follows once the rows are done, so
// an error in a row leaves the earlier coefficients new and the mean old. The decimal separator
// lives outside the grid and outlasts a test, so the fixture sets it before each test and puts it
// back after.
struct Measurement {
  std::string h, l1, l2;
};

class TrialCoefficientsTest : public ::testing::Test {
 protected:
  // The old separator is read before the comma is set; in the other order TearDown would restore
  // the comma whatever was there before.
  void SetUp() override {
    previousSeparator_ = DecimalSeparator();
    SetDecimalSeparator(",");
  }
  // gtest calls this after a failed assertion too, so a test may change the separator itself and
  // need not put it back.
  void TearDown() override { SetDecimalSeparator(previousSeparator_); }

  // gtest builds a new fixture object for each test, so no cell carries over from one test to the
  // next.
  CellGrid grid_{kColumnCount, kRowCount};

  // Writes all three cells even when a text is empty, so {"", "", ""} clears a row measured
  // earlier. The coefficient column is left alone, which the tests of kept coefficients rely on.
  void measure(int row, const Measurement& m) {
    grid_.setCell(kHColumn, row, m.h);
    grid_.setCell(kL1Column, row, m.l1);
    grid_.setCell(kL2Column, row, m.l2);
  }
  // Trial rows are counted from 1; row 0 gets no measurements.
  void measureAll(const Measurement& m) {
    for (int row = 1; row <= kTrialCount; ++row) measure(row, m);
  }
  std::string coefficient(int row) const { return grid_.cell(kCoefficientColumn, row); }
  std::string mean() const { return grid_.cell(kMeanColumn, kMeanRow); }

  // Every cell of the grid, to see which ones a run changed.
  std::vector<std::string> snapshot() const {
    std::vector<std::string> cells;
    // The row loop is the outer one, and indexInSnapshot() depends on that order: change one and
    // the other must follow.
    for (int row = 0; row < kRowCount; ++row)
      for (int col = 0; col < kColumnCount; ++col) cells.push_back(grid_.cell(col, row));
    return cells;
  }
  // Where a cell stands in snapshot(): row after row.
  static std::size_t indexInSnapshot(int column, int row) {
    // Column 2 of row 3 stands at 3 * kColumnCount + 2, since three whole rows come before it.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(kColumnCount) +
           static_cast<std::size_t>(column);
  }

 private:
  std::string previousSeparator_;
};

TEST_F(TrialCoefficientsTest, TenRowsGiveTenCoefficientsAndTheirMeanAndNothingElse) {
  // 0.12 / (1.5 + 1.3) = 0.0428571..., cut to five significant digits as 0.042857 and then shown
  // with seven decimals, hence the final 0 in "0,0428570". The mean of ten such texts is the same
  // number.
  measureAll({"0,12", "1,5", "1,3"});
  grid_.setCell(0, 3, "edited label");
  grid_.setCell(kMeanColumn, 2, "not read");
  // Taken after the two extra texts are set and before the run, so patching in the coefficients
  // and the mean gives the whole grid expected; a stray write to any other cell shows up as a
  // difference.
  std::vector<std::string> expected = snapshot();
  CalculateTrialCoefficients(grid_);
  for (int row = 1; row <= kTrialCount; ++row)
    expected[indexInSnapshot(kCoefficientColumn, row)] = "0,0428570";
  expected[indexInSnapshot(kMeanColumn, kMeanRow)] = "0,0428570";
  EXPECT_EQ(snapshot(), expected);
  CalculateTrialCoefficients(grid_);  // again, on unchanged cells: the same texts
  EXPECT_EQ(snapshot(), expected);
}

TEST_F(TrialCoefficientsTest, MeanIsTakenFromTheShownCoefficients) {
  for (int row = 1; row <= 4; ++row) measure(row, {"0,00000136", "1", "0"});
  // The height is "0" and not empty: a row with no measurements would keep its empty coefficient,
  // and the mean would then refuse to read it.
  for (int row = 5; row <= kTrialCount; ++row) measure(row, {"0", "1", "0"});
  CalculateTrialCoefficients(grid_);
  EXPECT_EQ(coefficient(1), "0,0000014");
  EXPECT_EQ(coefficient(5), "0,0000000");
  // 4 x 0.0000014 / 10; the computed values would give 0.000000544 -> "0,0000005".
  EXPECT_EQ(mean(), "0,0000006");
}

TEST_F(TrialCoefficientsTest, MeanIsFormattedWithoutBeingHeld) {
  // 0.0010015 has just five significant digits, so its shown text loses nothing. The other rows
  // add zero, and dividing by 10 moves the final 5 to the eighth decimal, where the seven shown
  // decimals have to round it.
  measure(1, {"0,0010015", "1", "0"});
  for (int row = 2; row <= kTrialCount; ++row) measure(row, {"0", "1", "0"});
  CalculateTrialCoefficients(grid_);
  EXPECT_EQ(coefficient(1), "0,0010015");
  // s / 10 in extended lies above the tie 0.00010015; held as a double it would show "0,0001001".
  EXPECT_EQ(mean(), "0,0001002");
}

// Each row's coefficient in fixed-7: the sum is taken first, then the division.
struct CoefficientCase {
  const char* name;
  Measurement m;
  const char* text;
};

// gtest calls this to print a case in its messages; without it the struct would be dumped as raw
// bytes.
void PrintTo(const CoefficientCase& row, std::ostream* out) { *out << row.name; }

class CoefficientTexts : public TrialCoefficientsTest,
                         public ::testing::WithParamInterface<CoefficientCase> {};

TEST_P(CoefficientTexts, RowShowsItsCoefficient) {
  // All ten rows get the case's cells because the mean needs a readable coefficient in each of
  // them; row 7 then stands for the rest.
  measureAll(GetParam().m);
  CalculateTrialCoefficients(grid_);
  EXPECT_EQ(coefficient(7), GetParam().text);
}

// 1.03125 is exact in binary, so its fifth digit is a true tie and goes up to 1.0313, where
// rounding to even would give 1.0312. 1E-400 is too small for a double and becomes zero, while
// 1E400 is too large for one but still serves as an operand, because only the quotient, 1, has to
// fit. 123456.7 keeps five digits and turns scientific. The lambda makes each case's name part of
// the test's name, so names must be unique in the table and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, CoefficientTexts,
    ::testing::Values(CoefficientCase{"worked_example", {"0,12", "1,5", "1,3"}, "0,0428570"},
                      CoefficientCase{"blanks_around", {"  0,12 ", " 1,5", "1,3  "}, "0,0428570"},
                      CoefficientCase{"negative_sum", {"1", "-3", "1"}, "-0,5000000"},
                      CoefficientCase{"exact_half_rounds_up", {"1,03125", "1", "0"}, "1,0313000"},
                      CoefficientCase{"tiny_held_as_zero", {"1E-400", "1", "0"}, "0,0000000"},
                      CoefficientCase{"extended_operands_fine", {"1E400", "1E400", "0"}, "1,0000000"},
                      CoefficientCase{"hundred_thousand_scientific", {"123456,7", "1", "0"}, "1,2346E5"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TrialCoefficientsTest, CoefficientOfHundredThousandIsReadBackByTheMean) {
  // Each coefficient is shown as 1.2346E5, which reads back as 123460; ten of them divided by 10
  // give 123460 again, so the mean has the same text. The mean therefore has to accept the
  // scientific form the coefficients are written in.
  measureAll({"123456,7", "1", "0"});
  CalculateTrialCoefficients(grid_);
  EXPECT_EQ(coefficient(1), "1,2346E5");
  EXPECT_EQ(mean(), "1,2346E5");
}

TEST_F(TrialCoefficientsTest, RowsWithoutMeasurementsKeepColumnFourAndCountWithIt) {
  measureAll({"1", "1", "1"});
  // Must come after measureAll, which would fill row 3 again.
  measure(3, {"", "", ""});
  grid_.setCell(kCoefficientColumn, 3, "2,3333333");  // typed by hand
  CalculateTrialCoefficients(grid_);
  EXPECT_EQ(coefficient(3), "2,3333333");
  EXPECT_EQ(coefficient(4), "0,5000000");
  EXPECT_EQ(mean(), "0,6833300");  // (9 x 0.5 + 2.3333333) / 10 = 0.68333333
}

TEST_F(TrialCoefficientsTest, ClearedMeasurementsLeaveTheOldCoefficientInTheMean) {
  measureAll({"1", "1", "1"});
  CalculateTrialCoefficients(grid_);
  // Row 2 keeps 0.5 from the first run, while row 1 is recomputed as 3 / (1 + 1) = 1.5. The mean
  // is then (1.5 + 9 x 0.5) / 10 = 0.6; were row 2 left out or emptied, the result would be
  // different or an error.
  measure(2, {"", "", ""});
  measure(1, {"3", "1", "1"});
  CalculateTrialCoefficients(grid_);
  EXPECT_EQ(coefficient(2), "0,5000000");
  EXPECT_EQ(mean(), "0,6000000");
}

// Where each failure stops: the message, the last row that got its new
// coefficient, and that the mean is left as it was.
struct FailureCase {
  const char* name;
  std::vector<Measurement> rows;  // rows 1, 2, ...; the rest stay empty
  std::string message;
  // Counted from row 1 without gaps, so the failing row is rowsWritten + 1.
  int rowsWritten;
};

void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class Failures : public TrialCoefficientsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, StopAtTheFailingStepKeepingWhatWasWritten) {
  const FailureCase& failure = GetParam();
  // The marker differs from any coefficient the good rows produce, so a cell still holding it was
  // not written.
  for (int row = 1; row <= kTrialCount; ++row) grid_.setCell(kCoefficientColumn, row, "old");
  grid_.setCell(kMeanColumn, kMeanRow, "old mean");
  // The vector counts from 0 and the trial rows from 1, so rows[0] goes to row 1.
  for (std::size_t i = 0; i < failure.rows.size(); ++i) measure(static_cast<int>(i) + 1, failure.rows[i]);
  try {
    CalculateTrialCoefficients(grid_);
    // Reached only when nothing was thrown; FAIL() records the failure and returns from the test.
    FAIL() << "no error";
  } catch (const ELabError& error) {
    EXPECT_EQ(std::string(error.what()), failure.message);
  }
  // Comparing the two conditions checks both directions: with rowsWritten 2, rows 1 and 2 must
  // have changed and rows 3 to 10 must still be "old".
  for (int row = 1; row <= kTrialCount; ++row)
    EXPECT_EQ(coefficient(row) == "old", row > failure.rowsWritten) << "row " << row;
  EXPECT_EQ(mean(), "old mean");
}

// A row that computes, placed ahead of a failing one to show that earlier coefficients stay
// written.
const Measurement kGood{"0,12", "1,5", "1,3"};

// A row counts as measured when any of its cells is not empty, and blanks are not empty: "  " as
// the height alone makes the row fail instead of being skipped. Cells are read from the left, so
// of several bad ones the height is reported. A zero sum gives two different errors: 1 / 0 is a
// division by zero, 0 / 0 an invalid operation. 1E400 / 1 can be computed, but the result does not
// fit a double.
INSTANTIATE_TEST_SUITE_P(
    Steps, Failures,
    ::testing::Values(
        FailureCase{"h_only", {kGood, kGood, {"1", "", ""}}, "'' is not a valid floating point value", 2},
        FailureCase{
            "blank_l1_quoted_whole", {{"1", "   ", "1"}}, "'   ' is not a valid floating point value", 0},
        FailureCase{"leftmost_reported_first",
                    {kGood, {"", "   ", "x"}},
                    "'' is not a valid floating point value",
                    1},
        FailureCase{
            "blank_h_counts_as_measured", {{"  ", "", ""}}, "'  ' is not a valid floating point value", 0},
        FailureCase{"point_under_comma", {{"1.5", "1", "1"}}, "'1.5' is not a valid floating point value", 0},
        FailureCase{"sum_zero", {kGood, {"1", "2", "-2"}}, "Floating point division by zero", 1},
        FailureCase{"zero_by_zero", {{"0", "2", "-2"}}, "Invalid floating point operation", 0},
        FailureCase{
            "beyond_double", {kGood, kGood, kGood, {"1E400", "1", "0"}}, "Floating point overflow", 3}),
    [](const auto& row) { return std::string(row.param.name); });

// Failures of the mean, which reads column 4 back as shown: the error's kind
// and message, and that no cell changes but the coefficients computed first.
struct MeanFailureCase {
  const char* name;
  std::vector<Measurement> rows;                          // rows 1, 2, ...; the rest stay empty
  std::vector<std::pair<int, std::string>> typedColumn4;  // (row, text) typed by hand
  std::string meanBefore;
  // A pointer because std::type_info cannot be copied; the object typeid names lives until the
  // program ends.
  const std::type_info* kind;
  std::string message;
  // Needs one text for every trial row, even the empty ones, since the test indexes it by row - 1
  // without checking the size.
  std::vector<std::string> column4After;  // rows 1 to 10
};

void PrintTo(const MeanFailureCase& row, std::ostream* out) { *out << row.name; }

class MeanFailures : public TrialCoefficientsTest, public ::testing::WithParamInterface<MeanFailureCase> {};

TEST_P(MeanFailures, LeaveTheMeanAndEveryOtherCell) {
  const MeanFailureCase& failure = GetParam();
  for (std::size_t i = 0; i < failure.rows.size(); ++i) measure(static_cast<int>(i) + 1, failure.rows[i]);
  // A typed coefficient survives the run only in a row without measurements; a measured row would
  // overwrite it.
  for (const auto& [row, text] : failure.typedColumn4) grid_.setCell(kCoefficientColumn, row, text);
  grid_.setCell(kMeanColumn, kMeanRow, failure.meanBefore);
  // Holds meanBefore as well, and only the coefficient column is patched below, so the final
  // comparison also proves that the mean kept its text.
  std::vector<std::string> expected = snapshot();
  for (int row = 1; row <= kTrialCount; ++row)
    expected[indexInSnapshot(kCoefficientColumn, row)] =
        failure.column4After[static_cast<std::size_t>(row - 1)];
  try {
    CalculateTrialCoefficients(grid_);
    FAIL() << "no error";
  } catch (const ELabError& error) {
    // The error is caught by reference, so typeid gives the class actually thrown, and a class
    // derived from the expected one would not match.
    EXPECT_EQ(typeid(error), *failure.kind);
    EXPECT_EQ(std::string(error.what()), failure.message);
  }
  EXPECT_EQ(snapshot(), expected);
}

const std::string kHalf = "0,5000000";  // the coefficient of 1 / (1 + 1)

// With no measurements the rows are skipped and the mean still runs, so an empty table fails on
// row 1's empty coefficient. In "hand_typed_text" row 5 is left unmeasured so that "abc" is still
// there when the mean reads it. Ten times 1E308 would have a mean that fits a double, but the sum
// passes the limit of about 1.8E308 with the second row.
INSTANTIATE_TEST_SUITE_P(
    Mean, MeanFailures,
    ::testing::Values(MeanFailureCase{"first_empty_coefficient",
                                      std::vector<Measurement>(9, {"1", "1", "1"}),
                                      {},
                                      "",
                                      &typeid(EConvertError),
                                      "'' is not a valid floating point value",
                                      {kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, ""}},
                      MeanFailureCase{"empty_table_writes_nothing",
                                      {},
                                      {},
                                      "",
                                      &typeid(EConvertError),
                                      "'' is not a valid floating point value",
                                      std::vector<std::string>(10)},
                      MeanFailureCase{"hand_typed_text",
                                      {{"1", "1", "1"},
                                       {"1", "1", "1"},
                                       {"1", "1", "1"},
                                       {"1", "1", "1"},
                                       {"", "", ""},
                                       {"1", "1", "1"},
                                       {"1", "1", "1"},
                                       {"1", "1", "1"},
                                       {"1", "1", "1"},
                                       {"1", "1", "1"}},
                                      {{5, "abc"}},
                                      "kept",
                                      &typeid(EConvertError),
                                      "'abc' is not a valid floating point value",
                                      {kHalf, kHalf, kHalf, kHalf, "abc", kHalf, kHalf, kHalf, kHalf, kHalf}},
                      MeanFailureCase{"running_sum_beyond_double",
                                      {},
                                      {{1, "1E308"},
                                       {2, "1E308"},
                                       {3, "1E308"},
                                       {4, "1E308"},
                                       {5, "1E308"},
                                       {6, "1E308"},
                                       {7, "1E308"},
                                       {8, "1E308"},
                                       {9, "1E308"},
                                       {10, "1E308"}},
                                      "",
                                      &typeid(EOverflow),
                                      "Floating point overflow",
                                      std::vector<std::string>(10, "1E308")}),
    [](const auto& row) { return std::string(row.param.name); });

// The coefficient the failed mean lacked, typed by hand: the next run completes it.
TEST_F(TrialCoefficientsTest, MeanCompletesOnceTheMissingCoefficientIsTyped) {
  // Row 10 stays unmeasured: the first run writes nine coefficients and throws on the tenth, which
  // is empty. The second run skips row 10 again and so keeps the typed "1,5".
  for (int row = 1; row <= 9; ++row) measure(row, {"1", "1", "1"});
  EXPECT_THROW(CalculateTrialCoefficients(grid_), EConvertError);
  grid_.setCell(kCoefficientColumn, 10, "1,5");
  CalculateTrialCoefficients(grid_);
  EXPECT_EQ(mean(), "0,6000000");  // (9 x 0.5 + 1.5) / 10
}

TEST_F(TrialCoefficientsTest, TextsFollowTheDecimalSeparator) {
  // Replaces the comma set by SetUp, and must come before the run because the same separator
  // governs both reading the cells and writing the results.
  SetDecimalSeparator(".");
  measureAll({"0.12", "1.5", "1.3"});
  CalculateTrialCoefficients(grid_);
  EXPECT_EQ(coefficient(1), "0.0428570");
  EXPECT_EQ(mean(), "0.0428570");
}

// Where each failure arose, for the window to show: the cell that is no
// number, the coefficient whose division failed, the mean whose sum passed
// the range. Its kind and message stay those of the step (tables above).
struct PlaceCase {
  const char* name;
  std::vector<Measurement> rows;                          // rows 1, 2, ...; the rest stay empty
  std::vector<std::pair<int, std::string>> typedColumn4;  // (row, text) typed by hand
  int column;
  int row;
};

void PrintTo(const PlaceCase& row, std::ostream* out) { *out << row.name; }

class FailurePlaces : public TrialCoefficientsTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(FailurePlaces, NameTheInputCellTheyAroseAt) {
  const PlaceCase& failure = GetParam();
  for (std::size_t i = 0; i < failure.rows.size(); ++i) measure(static_cast<int>(i) + 1, failure.rows[i]);
  for (const auto& [row, text] : failure.typedColumn4) grid_.setCell(kCoefficientColumn, row, text);
  try {
    CalculateTrialCoefficients(grid_);
    FAIL() << "no error";
  } catch (const ELabError& error) {
    // ASSERT and not EXPECT: it leaves the test when there is no place, and the lines below
    // dereference it.
    ASSERT_TRUE(error.place().has_value());
    EXPECT_EQ(error.place()->source, ErrorSource::InputTable);
    EXPECT_EQ(error.place()->column, failure.column);
    EXPECT_EQ(error.place()->row, failure.row);
  }
}

// The sum, 1E309, is too large for a double although each text reads well, so no single row is at
// fault and the place expected is the mean's own cell.
const std::vector<std::pair<int, std::string>> kTenHugeCoefficients = {
    {1, "1E308"}, {2, "1E308"}, {3, "1E308"}, {4, "1E308"}, {5, "1E308"},
    {6, "1E308"}, {7, "1E308"}, {8, "1E308"}, {9, "1E308"}, {10, "1E308"}};

// A text that is no number is placed at its own cell, the leftmost in the first bad row: with the
// third measurement empty in all ten rows, row 1 is named. Failures of the division are placed at
// the coefficient and not at a measurement, since each operand was readable. The mean's reading
// errors also point to the coefficient column, at the row whose text it could not read: row 10
// after nine good rows, or row 2 when "0,1" reads and "abc" does not.
INSTANTIATE_TEST_SUITE_P(
    Places, FailurePlaces,
    ::testing::Values(
        PlaceCase{"empty_l1_row_3", {kGood, kGood, {"1", "", ""}}, {}, kL1Column, 3},
        PlaceCase{
            "empty_l2_in_every_row_first", std::vector<Measurement>(10, {"1", "1", ""}), {}, kL2Column, 1},
        PlaceCase{"leftmost_of_two_bad", {kGood, {"", "   ", "x"}}, {}, kHColumn, 2},
        PlaceCase{"sum_zero_at_coefficient", {kGood, {"1", "2", "-2"}}, {}, kCoefficientColumn, 2},
        PlaceCase{"zero_by_zero_at_coefficient", {{"0", "2", "-2"}}, {}, kCoefficientColumn, 1},
        PlaceCase{"beyond_double_at_coefficient",
                  {kGood, kGood, kGood, {"1E400", "1", "0"}},
                  {},
                  kCoefficientColumn,
                  4},
        PlaceCase{"mean_reads_empty_row_10", std::vector<Measurement>(9, kGood), {}, kCoefficientColumn, 10},
        PlaceCase{"mean_reads_typed_text", {}, {{1, "0,1"}, {2, "abc"}}, kCoefficientColumn, 2},
        PlaceCase{"sum_beyond_double_at_mean", {}, kTenHugeCoefficients, kMeanColumn, kMeanRow}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
