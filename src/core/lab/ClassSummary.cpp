// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/lab/ClassSummary.h"

#include <algorithm>

#include "core/lab/ReportChecks.h"
#include "core/number/NumberText.h"
#include "core/table/CellTable.h"
#include "core/table/CsvTable.h"
#include "core/text/QuotedText.h"

namespace {

// Turns each checked table report into a row of nine texts, then lays a list of rows out as
// aligned text or as CSV. SummaryRowOf fills the row, and SummaryCells fixes the order in which
// its texts appear. Both writers pair those cells with SummaryCaptions by position alone, so a new
// column has to enter both lists at the same place. A non-empty reason is what marks a row as
// having no result, and SummaryCountText counts by it.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string CellText(const std::string& text) { return Trimmed(ShortenedText(text)); }

std::string ConfidenceCell(const LabReport& report) {
  if (const auto level = report.coefficientCheck.level) return ConfidenceText(*level);
  return "t = " + CellText(report.coefficient) + " не соответствует таблице для n = 10";
}

std::string SlipCell(const GrossErrorCheck& check) {
  // Spread is tested before suspicion, so a table whose trials do not scatter says so instead of
  // reading "нет".
  if (!check.spread) return "разброса нет";
  if (!check.suspect) return "нет";
  return "опыт " + std::to_string(check.trial) + " (G = " + NumberToFixedText(check.statistic, 5, 3) + ")";
}

// Every message ends with a full stop where the error report would add one.
std::string Sentence(const std::string& text) {
  // One comparison covers the closing marks: ".", "!", ")" and the space all lie at or below "."
  // in ASCII, while letters, digits and "?" lie above it and get the stop. The cast matters
  // because the bytes of Cyrillic letters are 0x80 and up; as a signed char they would be negative
  // and the stop would be lost.
  if (text.empty() || static_cast<unsigned char>(text.back()) <= '.') return text;
  return text + ".";
}

}  // namespace

SummaryRow SummaryRowOf(const TableReport& table) {
  SummaryRow row;
  row.file = table.file;
  row.student = table.student;
  row.group = table.group;
  // The file, student and group are already set here, so a row without a result still tells whose
  // it is; its other texts stay empty.
  if (!table.stated()) {
    row.reason = Sentence(WhyNotStated(table));
    return row;
  }
  const LabReport& report = table.report;
  row.mean = CellText(report.mean);
  row.maximumError = CellText(report.maximumError);
  row.result =
      report.stated.zeroError ? report.stated.mean : report.stated.mean + " ± " + report.stated.error;
  row.confidence = ConfidenceCell(report);
  row.slip = SlipCell(report.grossError);
  return row;
}

std::string SummaryTitleText() { return "Сводка по файлам измерений"; }

std::vector<std::string> SummaryCells(const SummaryRow& row) {
  return {row.file,   row.student,    row.group, row.mean,  row.maximumError,
          row.result, row.confidence, row.slip,  row.reason};
}

std::vector<std::string> SummaryCaptions() {
  return {"Файл", "Студент", "Группа", "x̄", "Δx", "Результат", "P", "Промах", "Причина"};
}

std::string SummaryCountText(const std::vector<SummaryRow>& rows) {
  const auto failed = static_cast<std::size_t>(
      std::count_if(rows.begin(), rows.end(), [](const SummaryRow& row) { return !row.reason.empty(); }));
  return "Файлов: " + std::to_string(rows.size()) +
         ", с результатом: " + std::to_string(rows.size() - failed) +
         ", без результата: " + std::to_string(failed);
}

std::string SummaryPlainText(const std::vector<SummaryRow>& rows, const std::string& date) {
  std::vector<std::vector<std::string>> lines = {SummaryCaptions()};
  for (const SummaryRow& row : rows) lines.push_back(SummaryCells(row));
  // The captions are always the first line, so front() exists even when there are no rows.
  std::vector<std::size_t> widths(lines.front().size(), 0);
  for (const auto& line : lines)
    for (std::size_t i = 0; i < line.size(); ++i)
      widths[i] = std::max(widths[i], Utf8CharacterCount(line[i]));

  std::string text = SummaryTitleText() + "\n" + WorkTitleText() + "\n";
  if (!date.empty()) text += "Дата: " + date + "\n";
  text += "\n";
  for (const auto& line : lines) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
      out += line[i];
      // The subtraction cannot go below zero, since the width is the maximum over these same
      // lines. With width 7, a cell of 4 characters gets 7 - 4 + 2 = 5 spaces.
      if (i + 1 < line.size()) out += std::string(widths[i] - Utf8CharacterCount(line[i]) + 2, ' ');
    }
    // An empty last cell leaves the padding before it at the end of the line. For a line of blanks
    // alone, npos + 1 wraps to 0 and the whole line is erased.
    out.erase(out.find_last_not_of(' ') + 1);
    text += out + "\n";
  }
  return text + "\n" + SummaryCountText(rows) + "\n";
}

std::string SummaryCsv(const std::vector<SummaryRow>& rows) {
  const std::vector<std::string> captions = SummaryCaptions();
  // Row 0 holds the captions, so the grid has one row more than the list and rows[r] lands in row
  // r + 1.
  CellGrid grid(static_cast<int>(captions.size()), static_cast<int>(rows.size()) + 1);
  for (std::size_t column = 0; column < captions.size(); ++column)
    grid.setCell(static_cast<int>(column), 0, captions[column]);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::vector<std::string> cells = SummaryCells(rows[r]);
    for (std::size_t column = 0; column < cells.size(); ++column)
      grid.setCell(static_cast<int>(column), static_cast<int>(r) + 1, cells[column]);
  }
  return TableToCsv(grid);
}
