// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A saved table reported as the report window reports it (the file's own
// coefficients, the window's advice when they are stale), where a stopped
// calculation is placed, and the class summary's rows, text and CSV.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NumberTextSupport.h"
#include "core/lab/ClassSummary.h"
#include "core/lab/TableReport.h"
#include "core/lab/TrialCoefficients.h"
#include "core/number/Arithmetic.h"
#include "core/table/CellTable.h"
#include "core/text/QuotedText.h"

namespace {

using Readiness = LabReport::Readiness;

// The laboratory's worked example: L1 + L2 = 1, so each x_i is its h.
const std::vector<std::string> kExample = {"0,05", "0,052", "0,048", "0,051", "0,049",
                                           "0,05", "0,05",  "0,053", "0,047", "0,05"};
const std::vector<std::string> kSlip = {"0,051", "0,051", "0,051", "0,051", "0,051",
                                        "0,051", "0,051", "0,051", "0,051", "0,041"};
const std::vector<std::string> kNoSpread(10, "0,05");
const std::vector<std::string> kAroundZero = {"0,01",  "-0,01", "0,01",  "-0,01", "0,01",
                                              "-0,01", "0,01",  "-0,01", "0,01",  "-0,01"};

const std::string kNotCalculated =
    "Результаты не рассчитаны по текущим измерениям. Нажмите «Рассчитать» в окне «Исследование сопротивления "
    "движения вагонетки», затем «Рассчитать» в окне «Обработка результатов».";

// The input table with h as given and L1 = L2 = 0,5, after "Рассчитать".
CellGrid CalculatedTable(const std::vector<std::string>& heights) {
  CellGrid input(InputTable::kColumnCount, InputTable::kRowCount);
  WriteInputTableLabels(input);
  for (int row = 1; row <= kTrialCount; ++row) {
    input.setCell(InputTable::kHColumn, row, heights[static_cast<std::size_t>(row - 1)]);
    input.setCell(InputTable::kL1Column, row, "0,5");
    input.setCell(InputTable::kL2Column, row, "0,5");
  }
  CalculateTrialCoefficients(input);
  return input;
}

TableReport Reported(const CellGrid& input, const std::string& coefficient) {
  TableReport table;
  table.file = "a.csv";
  table.report = ReportOfSavedTable(input, coefficient);
  return table;
}

// What is changed in the file after "Рассчитать", and what the report says.
struct StopRow {
  std::string name;
  std::vector<std::string> heights;
  std::function<void(CellTable&)> change;
  std::string coefficient;
  Readiness readiness;
  std::string whyNotStated;  // exactly; "" when the result is stated
};

class SavedTableTest : public CommaSeparatorTableTest<StopRow> {
 protected:
  void SetUp() override { Arithmetic::SetUpMode(); }
};

TEST_P(SavedTableTest, ReportsTheFilesValuesAndPlacesTheFault) {
  const StopRow& row = GetParam();
  CellGrid input = CalculatedTable(row.heights);
  row.change(input);
  const TableReport table = Reported(input, row.coefficient);
  EXPECT_EQ(table.report.readiness, row.readiness) << table.report.failure;
  EXPECT_EQ(WhyNotStated(table), row.whyNotStated);
  EXPECT_EQ(table.stated(), row.whyNotStated.empty());
  // The trials' texts are the file's: nothing is calculated again into them.
  for (int trial = 1; trial <= kTrialCount; ++trial) {
    const TrialTexts& texts = table.report.trials[static_cast<std::size_t>(trial - 1)];
    EXPECT_EQ(texts.h, input.cell(InputTable::kHColumn, trial));
    EXPECT_EQ(texts.coefficient, input.cell(InputTable::kCoefficientColumn, trial));
  }
}

void Unchanged(CellTable&) {}

INSTANTIATE_TEST_SUITE_P(
    Rows, SavedTableTest,
    ::testing::Values(
        // calculated and saved: stated
        StopRow{"calculated", kExample, Unchanged, "2,3", Readiness::Ready, ""},
        // changed after "Рассчитать", the calculation would go through: the window's advice
        StopRow{"h_changed", kExample,
                [](CellTable& table) { table.setCell(InputTable::kHColumn, 3, "0,058"); }, "2,3",
                Readiness::InputNotCalculated,
                "Файл «a.csv»: " + kNotCalculated.substr(0, kNotCalculated.size() - 1)},
        StopRow{"never_calculated", kExample,
                [](CellTable& table) {
                  for (int row = 1; row <= kTrialCount; ++row)
                    table.setCell(InputTable::kCoefficientColumn, row, "");
                  table.setCell(InputTable::kMeanColumn, InputTable::kMeanRow, "");
                },
                "2,3", Readiness::InputNotCalculated,
                "Файл «a.csv»: " + kNotCalculated.substr(0, kNotCalculated.size() - 1)},
        // a text that is not a number: the cell itself
        StopRow{"empty_l2_of_trial_10", kExample,
                [](CellTable& table) { table.setCell(InputTable::kL2Column, 10, ""); }, "2,3",
                Readiness::InputNotCalculated,
                "Файл «a.csv», опыт 10, столбец L2: '' is not a valid floating point value"},
        StopRow{"h_of_trial_3_text", kExample,
                [](CellTable& table) { table.setCell(InputTable::kHColumn, 3, "0,0x"); }, "2,3",
                Readiness::InputNotCalculated,
                "Файл «a.csv», опыт 3, столбец h: '0,0x' is not a valid floating point value"},
        StopRow{"typed_x_of_trial_7", kExample,
                [](CellTable& table) {
                  for (int column : {InputTable::kHColumn, InputTable::kL1Column, InputTable::kL2Column})
                    table.setCell(column, 7, "");
                  table.setCell(InputTable::kCoefficientColumn, 7, "ноль");
                },
                "2,3", Readiness::InputNotCalculated,
                "Файл «a.csv», опыт 7, столбец x_i: 'ноль' is not a valid floating point value"},
        // an arithmetic fault in a trial lies in its x_i, not in the L2 read last
        StopRow{"l1_plus_l2_zero_in_trial_2", kExample,
                [](CellTable& table) {
                  table.setCell(InputTable::kL1Column, 2, "1");
                  table.setCell(InputTable::kL2Column, 2, "-1");
                },
                "2,3", Readiness::InputNotCalculated,
                "Файл «a.csv», опыт 2, столбец x_i: Floating point division by zero"},
        // the results' calculation: k_γ divides by the mean; t names no cell
        StopRow{"zero_mean", kAroundZero, Unchanged, "2,3", Readiness::ResultsNotCalculated,
                "Файл «a.csv», столбец x̄: Floating point division by zero"},
        StopRow{"t_not_a_number", kExample, Unchanged, "2.3", Readiness::ResultsNotCalculated,
                "Файл «a.csv», коэффициент Стьюдента t: '2.3' is not a valid floating point value"}),
    RowName());

// The summary's row of each kind of table.
struct RowCase {
  std::string name;
  std::vector<std::string> heights;
  std::string coefficient;
  std::vector<std::string> cells;  // as SummaryCells gives them, after file, student and group
};

class SummaryRowTest : public CommaSeparatorTableTest<RowCase> {
 protected:
  void SetUp() override { Arithmetic::SetUpMode(); }
};

TEST_P(SummaryRowTest, ShowsTheResultAndTheChecks) {
  const RowCase& row = GetParam();
  TableReport table = Reported(CalculatedTable(row.heights), row.coefficient);
  table.student = "Иванова А. П.";
  table.group = "ФИ-21";
  std::vector<std::string> expected = {"a.csv", "Иванова А. П.", "ФИ-21"};
  expected.insert(expected.end(), row.cells.begin(), row.cells.end());
  EXPECT_EQ(SummaryCells(SummaryRowOf(table)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SummaryRowTest,
    ::testing::Values(
        // the worked example: P = 0,95, trial 8 the largest deviation but no slip
        RowCase{
            "example", kExample, "2,3", {"0,0500000", "0,0012829000", "0,0500 ± 0,0013", "0,95", "нет", ""}},
        RowCase{"example_p90",
                kExample,
                "1,83",
                {"0,0500000", "0,0010207000", "0,0500 ± 0,0010", "0,9", "нет", ""}},
        // t of the row n = 2: the warning in P's place
        // Δx = 0,00055777 × 12,7 = 0,0070837, two significant digits stated
        RowCase{"wrong_row",
                kExample,
                "12,7",
                {"0,0500000", "0,0070837000", "0,0500 ± 0,0071",
                 "t = 12,7 не соответствует таблице для n = 10", "нет", ""}},
        // G = 0,009 / 0,0031623 = 2,846 > 2,290
        RowCase{"slip",
                kSlip,
                "2,3",
                {"0,0500000", "0,0023000000", "0,0500 ± 0,0023", "0,95", "опыт 10 (G = 2,846)", ""}},
        // every trial the same: no spread, Δx zero, the mean not rounded
        RowCase{"no_spread",
                kNoSpread,
                "2,3",
                {"0,0500000", "0,0000000000", "0,0500000", "0,95", "разброса нет", ""}}),
    RowName());

TEST(SummaryRowTest, AFileThatGivesNoResultHasOnlyItsReason) {
  TableReport table;
  table.file = "b.csv";
  table.fileError = "Не удалось открыть файл «b.csv»: Нет такого файла или каталога";
  const SummaryRow row = SummaryRowOf(table);
  EXPECT_EQ(SummaryCells(row),
            (std::vector<std::string>{"b.csv", "", "", "", "", "", "", "", table.fileError + "."}));
}

SummaryRow RowWith(const std::string& file, const std::string& student, const std::string& reason) {
  SummaryRow row;
  row.file = file;
  row.student = student;
  row.reason = reason;
  return row;
}

// Written as the table file is: mark, ";", CRLF, quotes only where a field needs them.
TEST(SummaryCsvTest, WritesTheTableFilesConventions) {
  const std::vector<SummaryRow> rows = {RowWith("a;b.csv", "Иванова \"А\"", ""),
                                        RowWith(" c.csv", "", "нет файла")};
  EXPECT_EQ(SummaryCsv(rows),
            "\xEF\xBB\xBF"
            "Файл;Студент;Группа;x̄;Δx;Результат;P;Промах;Причина\r\n"
            "\"a;b.csv\";\"Иванова \"\"А\"\"\";;;;;;;\r\n"
            "\" c.csv\";;;;;;;;нет файла\r\n");
}

// The columns line up by characters, Cyrillic ones counting one each.
TEST(SummaryTextTest, ColumnsLineUpByCharacters) {
  const std::vector<SummaryRow> rows = {RowWith("ж.csv", "Иванова", ""), RowWith("long-name.csv", "Li", "x")};
  const std::string text = SummaryPlainText(rows, "25.12.2026");
  const std::size_t header = text.find("Файл");
  ASSERT_NE(header, std::string::npos);
  std::vector<std::string> lines;
  for (std::size_t start = header; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    if (lines.size() == 3) break;
  }
  ASSERT_EQ(lines.size(), 3u);
  const auto studentColumn = [](const std::string& line, const std::string& student) {
    return Utf8CharacterCount(std::string_view(line).substr(0, line.find(student)));
  };
  EXPECT_EQ(studentColumn(lines[0], "Студент"), std::string("long-name.csv").size() + 2);
  EXPECT_EQ(studentColumn(lines[1], "Иванова"), studentColumn(lines[0], "Студент"));
  EXPECT_EQ(studentColumn(lines[2], "Li"), studentColumn(lines[0], "Студент"));
  EXPECT_NE(text.find("Дата: 25.12.2026\n"), std::string::npos);
  EXPECT_NE(text.find("\nФайлов: 2, с результатом: 1, без результата: 1\n"), std::string::npos);
}

}  // namespace
