// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The report over the windows' texts: it states and checks only results that
// belong to the current measurements and coefficient, and otherwise says
// which "Рассчитать" to press first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NumberTextSupport.h"
#include "core/lab/ErrorStatistics.h"
#include "core/lab/LabReport.h"
#include "core/lab/TrialCoefficients.h"
#include "core/number/Arithmetic.h"
#include "core/table/CellTable.h"

namespace {

using Readiness = LabReport::Readiness;

// The laboratory's worked example: L1 + L2 = 1, so each x_i is its h.
const std::vector<std::string> kExampleHeights = {"0,05", "0,052", "0,048", "0,051", "0,049",
                                                  "0,05", "0,05",  "0,053", "0,047", "0,05"};

// Fixture holding the four things a report is built from: the input table, the results table, the
// result line and the typed coefficient. The base class sets the decimal comma before these
// members are built, so texts such as "0,5" read as numbers. GoogleTest builds a new fixture for
// each test, so no change to a table carries over.
class LabReportTest : public CommaSeparatorTest {
 protected:
  void SetUp() override {
    Arithmetic::SetUpMode();
    // Table rows count from 1 because row 0 is the header, while the heights count from 0. The
    // index is unchecked, so kTrialCount must not exceed the ten heights listed.
    for (int row = 1; row <= kTrialCount; ++row) {
      input.setCell(1, row, kExampleHeights[static_cast<std::size_t>(row - 1)]);
      input.setCell(2, row, "0,5");
      input.setCell(3, row, "0,5");
    }
  }

  // Plays both "Рассчитать" buttons in their order. The statistics work from the x_i in input, so
  // the trial coefficients have to be calculated first. The typed text is kept as well, because
  // the report later compares the results with the coefficient then in force.
  void CalculateBoth(const std::string& typed) {
    CalculateTrialCoefficients(input);
    line = CalculateErrorStatistics(input, typed, results);
    coefficient = typed;
  }

  // Builds the report anew from the members as they stand, so a test can change one of them after
  // CalculateBoth and see which result the report then takes as stale.
  LabReport Report() const { return BuildLabReport(input, results, coefficient, line); }

  CellGrid input{InputTable::kColumnCount, InputTable::kRowCount};
  CellGrid results{ErrorStatistics::kResultColumns, ErrorStatistics::kResultRows};
  ResultLine line;
  std::string coefficient;
};

// The mean is 0,05 and the squared deviations add up to 0,000028, so S_x = sqrt(0,000028 / 9) =
// 0,0017638. Divided by sqrt(10) and multiplied by 2,3 this gives the error 0,0012829. The
// statement rounds it to 0,0013 and writes the mean to the same decimal place, 0,0500.
TEST_F(LabReportTest, StatesAndChecksTheWorkedExample) {
  CalculateBoth("2,3");
  const LabReport report = Report();
  ASSERT_EQ(report.readiness, Readiness::Ready) << report.failure;
  EXPECT_EQ(ReadinessAdvice(report), "");
  EXPECT_EQ(StatementText(report), "x = 0,0500 ± 0,0013 (P = 0,95; n = 10)");
  EXPECT_EQ(ResultLineText(report.line), "х= 0,05 ± 0,0012829");
  EXPECT_NE(CoefficientVerdict(report).find("соответствует таблице для n = 10 при P = 0,95"),
            std::string::npos);
  // Trials 8 and 9 both lie 0,003 from the mean, on opposite sides, and the verdict names trial 8.
  // G = 0,003 / 0,0017638 = 1,701.
  EXPECT_NE(GrossErrorVerdict(report).find("Промахов нет: наибольшее отклонение у опыта 8, G = 1,701"),
            std::string::npos);
  // The trials count from 0 here, so index 7 is trial 8: 0,053 / (0,5 + 0,5) = 0,053.
  EXPECT_EQ(report.trials[7].coefficient, "0,0530000");
  EXPECT_EQ(report.trials[7].deviation, "0,0030000000");
  EXPECT_EQ(report.maximumError, "0,0012829000");
}

// The spread is the worked example's, so only the coefficient changes the error: 0,00055777 x 12,7
// = 0,00708, stated as 0,0071. An unmatched coefficient leaves the report Ready; it costs the
// statement its P and brings the warning.
TEST_F(LabReportTest, WarnsOfACoefficientFromAnotherRowAndLeavesPOut) {
  CalculateBoth("12,7");
  const LabReport report = Report();
  ASSERT_EQ(report.readiness, Readiness::Ready);
  EXPECT_EQ(StatementText(report), "x = 0,0500 ± 0,0071 (n = 10)");
  EXPECT_NE(
      CoefficientVerdict(report).find("Внимание: коэффициент Стьюдента t = 12,7 не соответствует таблице "
                                      "для n = 10. Для десяти опытов подходят t = 1,383 (P = 0,8), "
                                      "1,833 (P = 0,9) или 2,262 (P = 0,95)"),
      std::string::npos);
}

TEST_F(LabReportTest, NamesASlipAndAdvisesMeasuringItAgain) {
  // Nine trials at 0,051 and one at 0,041 keep the mean at 0,05. The squares add up to 9 x
  // 0,000001 + 0,000081 = 0,00009, so S_x = 0,0031623 and trial 10 gets G = 0,009 / 0,0031623 =
  // 2,846.
  for (int row = 1; row <= 9; ++row) input.setCell(1, row, "0,051");
  input.setCell(1, 10, "0,041");
  CalculateBoth("2,3");
  const LabReport report = Report();
  ASSERT_EQ(report.readiness, Readiness::Ready);
  EXPECT_TRUE(report.grossError.suspect);
  EXPECT_EQ(report.grossError.trial, 10);
  const std::string verdict = GrossErrorVerdict(report);
  EXPECT_NE(verdict.find("Опыт 10 подозревается в грубой ошибке («промах»): G = 2,846 больше критического "
                         "значения 2,290"),
            std::string::npos);
  EXPECT_NE(verdict.find("Повторите измерение опыта 10."), std::string::npos);
}

// Ten equal heights make S_x and the error zero. There is then no error digit to round the mean
// to, and no spread to divide a deviation by, so both texts must say so in words.
TEST_F(LabReportTest, ZeroErrorIsSaidInsteadOfRounded) {
  for (int row = 1; row <= kTrialCount; ++row) input.setCell(1, row, "0,05");
  CalculateBoth("2,3");
  const LabReport report = Report();
  ASSERT_EQ(report.readiness, Readiness::Ready);
  EXPECT_EQ(StatementText(report),
            "x = 0,0500000 (P = 0,95; n = 10); погрешность Δx равна нулю, поэтому результат не округляется");
  EXPECT_NE(GrossErrorVerdict(report).find("Разброса нет"), std::string::npos);
}

// Which results are missing or stale, and what the report asks for then.
TEST_F(LabReportTest, NothingCalculatedAsksForTheInputWindowFirst) {
  // The measurements are filled in, but nothing has been calculated from them. The advice names
  // both windows, input first, since the results depend on it.
  const LabReport report = Report();
  EXPECT_EQ(report.readiness, Readiness::InputNotCalculated);
  EXPECT_EQ(StatementText(report), "");
  EXPECT_EQ(ReadinessAdvice(report),
            "Результаты не рассчитаны по текущим измерениям. Нажмите «Рассчитать» в окне «Исследование "
            "сопротивления движения вагонетки», затем «Рассчитать» в окне «Обработка результатов».");
}

TEST_F(LabReportTest, AMeasurementChangedAfterTheCalculationMakesTheInputStale) {
  CalculateBoth("2,3");
  // Row 4 held 0,051, so its calculated x_i no longer follows from the new height.
  input.setCell(1, 4, "0,06");
  EXPECT_EQ(Report().readiness, Readiness::InputNotCalculated);
}

TEST_F(LabReportTest, AnInputThatFailsNamesItsMessage) {
  CalculateBoth("2,3");
  // A point is no separator under the comma, so recalculating this row fails. The report must
  // catch that and carry the message in failure, not let the exception out.
  input.setCell(2, 5, "0.5");
  const LabReport report = Report();
  EXPECT_EQ(report.readiness, Readiness::InputNotCalculated);
  EXPECT_EQ(report.failure, "'0.5' is not a valid floating point value");
  EXPECT_NE(ReadinessAdvice(report).find(
                "останавливается с сообщением «'0.5' is not a valid floating point value»"),
            std::string::npos);
}

TEST_F(LabReportTest, InputRecalculatedButResultsNotAsksForTheResultsWindow) {
  CalculateBoth("2,3");
  input.setCell(1, 4, "0,06");
  // Only the first button is pressed again: the x_i now match the measurements, while results and
  // line still come from the old row 4. The advice therefore leaves the input window out.
  CalculateTrialCoefficients(input);
  const LabReport report = Report();
  EXPECT_EQ(report.readiness, Readiness::ResultsNotCalculated);
  EXPECT_NE(ReadinessAdvice(report).find("Нажмите «Рассчитать» в окне «Обработка результатов»."),
            std::string::npos);
}

TEST_F(LabReportTest, ACoefficientTypedAfterTheCalculationMakesTheResultsStale) {
  CalculateBoth("2,3");
  // The tables still hold the error for 2,3, which is 0,0012829; with 2,262 it would be about
  // 0,0012617.
  coefficient = "2,262";
  EXPECT_EQ(Report().readiness, Readiness::ResultsNotCalculated);
  // An emptied field cannot be converted at all. The readiness is the same as for a changed
  // coefficient, but failure now holds the reader's message.
  coefficient = "";
  const LabReport report = Report();
  EXPECT_EQ(report.readiness, Readiness::ResultsNotCalculated);
  EXPECT_EQ(report.failure, "'' is not a valid floating point value");
}

TEST_F(LabReportTest, AResultLineThatDoesNotMatchTheTableIsStale) {
  CalculateBoth("2,3");
  // The tables and the coefficient still agree here, so the result line has to be compared on its
  // own.
  line.maximumError = "";
  EXPECT_EQ(Report().readiness, Readiness::ResultsNotCalculated);
}

TEST_F(LabReportTest, PlainTextHoldsTheTablesTheStatementAndTheChecks) {
  CalculateBoth("2,3");
  const std::string text = ReportPlainText(Report(), "ivanov.csv", "22.12.2026");
  for (const char* part :
       {"Отчёт о лабораторной работе", "Данные: ivanov.csv", "Дата: 22.12.2026",
        "8   0,053  0,5  0,5  0,0530000  0,0030000000   0,0000090000", "S_x = 0,0017638000",
        "k_γ = 2,5658000000 %", "Результат расчёта: х= 0,05 ± 0,0012829",
        "Результат измерения: x = 0,0500 ± 0,0013 (P = 0,95; n = 10)", "Промахов нет"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

// The student's name and group head the text when known, each on its own
// line after the titles; unknown, no line is left for them.
TEST_F(LabReportTest, PlainTextNamesTheStudentAndGroupWhenKnown) {
  CalculateBoth("2,3");
  const std::string named = ReportPlainText(Report(), "ivanov.csv", "22.12.2026", "Иванова А. П.", "ФИ-21");
  EXPECT_NE(named.find("\nСтудент: Иванова А. П.\nГруппа: ФИ-21\nДанные: ivanov.csv\n"), std::string::npos)
      << named;
  const std::string groupOnly = ReportPlainText(Report(), "ivanov.csv", "22.12.2026", "", "ФИ-21");
  EXPECT_EQ(groupOnly.find("Студент:"), std::string::npos) << groupOnly;
  EXPECT_NE(groupOnly.find("\nГруппа: ФИ-21\nДанные:"), std::string::npos) << groupOnly;
  const std::string anonymous = ReportPlainText(Report(), "ivanov.csv", "22.12.2026");
  EXPECT_EQ(anonymous.find("Студент:"), std::string::npos);
  EXPECT_EQ(anonymous.find("Группа:"), std::string::npos);
}

// A megabyte of leading zeros before 0,048 is still the worked example's h
// (leading zeros do not count), so the report states its result; its table
// shows only the text's first 200 characters.
TEST_F(LabReportTest, PlainTextShowsTheBeginningOfALongCellText) {
  const std::string longHeight = std::string(std::size_t{1024} * 1024, '0') + "0,048";
  input.setCell(1, 3, longHeight);
  CalculateBoth("2,3");
  const LabReport report = Report();
  ASSERT_EQ(report.readiness, Readiness::Ready) << report.failure;
  const std::string text = ReportPlainText(report, "", "");
  // Row 3 is cut to 200 zeros and an ellipsis, yet its x_i is 0,0480000, which shows that the
  // calculation used the whole text.
  EXPECT_NE(text.find("\n3   " + std::string(200, '0') + "…  0,5  0,5  0,0480000"), std::string::npos);
  // No run of 201 zeros may appear anywhere, so the cut holds for the entire text and not just for
  // this row.
  EXPECT_EQ(text.find(std::string(201, '0')), std::string::npos);
  EXPECT_NE(text.find("Результат измерения: x = 0,0500 ± 0,0013"), std::string::npos);
  EXPECT_LT(text.size(), 10000u);
}

TEST_F(LabReportTest, AnInputThatFailsOnALongTextQuotesItsBeginning) {
  CalculateBoth("2,3");
  // 1024 x 1024 letters give the 1048576 characters named in the message, which quotes the first
  // 200 of them.
  input.setCell(2, 5, std::string(std::size_t{1024} * 1024, 'x'));
  const LabReport report = Report();
  ASSERT_EQ(report.readiness, Readiness::InputNotCalculated);
  EXPECT_NE(
      ReadinessAdvice(report).find("останавливается с сообщением «'" + std::string(200, 'x') +
                                   "…' (всего символов: 1048576) is not a valid floating point value»."),
      std::string::npos);
  // A report that is not ready can be written out too, and the long cell must not swell that text
  // either.
  EXPECT_LT(ReportPlainText(report, "", "").size(), 10000u);
}

// A tab inside a cell would shift the cells after it into other columns, so it becomes a blank.
// The unset header cell (2, 0) still gets its tab before it, which keeps each line at three
// columns.
TEST(TableAsTabSeparatedTest, OneLinePerRowCellsTrimmedAndTabsKeptOut) {
  CellGrid table(3, 2);
  table.setCell(0, 0, "Количество опытов");
  table.setCell(1, 0, "      h");
  table.setCell(0, 1, "            1");
  table.setCell(1, 1, "0,05");
  table.setCell(2, 1, "a\tb");
  EXPECT_EQ(TableAsTabSeparated(table), "Количество опытов\th\t\n1\t0,05\ta b\n");
  // Header cells under a picture take its caption; cells with text keep theirs.
  EXPECT_EQ(TableAsTabSeparated(table, {"№", "x", "x_i"}), "Количество опытов\th\tx_i\n1\t0,05\ta b\n");
}

}  // namespace
