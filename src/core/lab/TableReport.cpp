// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/lab/TableReport.h"

#include "core/errors/Errors.h"
#include "core/lab/ErrorStatistics.h"
#include "core/lab/TrialCoefficients.h"
#include "core/table/TableFile.h"

namespace {

std::string WithoutFullStop(std::string text) {
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

TableReport ReportOfTableFile(const std::string& path, const std::optional<std::string>& givenCoefficient) {
  TableReport table;
  table.file = path;
  CellGrid input(InputTable::kColumnCount, InputTable::kRowCount);
  // The labels go in before loading, because the first record of a saved table must match them.
  WriteInputTableLabels(input);
  TableFileTexts texts;
  try {
    texts = LoadTableFile(path, input);
  } catch (const EFileError& error) {
    // Only file errors are turned into a message here; other exceptions pass to the caller.
    table.fileError = error.message();
    return table;
  }
  // Filled before the checks of t, so a table refused for lack of t still names its student and
  // group.
  table.student = texts.student.value_or("");
  table.group = texts.group.value_or("");
  // Without --t there is nothing to report with when the file holds no t,
  // or one typed as nothing.
  if (!givenCoefficient && !texts.studentCoefficient) {
    table.fileError = "В файле «" + path + "» нет коэффициента Стьюдента: задайте его параметром «--t»";
    return table;
  }
  // The check above has returned if both sources were absent, so the file's t can be dereferenced
  // here. A given t wins over the file's, even when it is empty.
  if (!givenCoefficient && texts.studentCoefficient->empty()) {
    table.fileError = "В файле «" + path + "» коэффициент Стьюдента не введён: задайте его параметром «--t»";
    return table;
  }
  table.report = ReportOfSavedTable(input, givenCoefficient ? *givenCoefficient : *texts.studentCoefficient);
  return table;
}

LabReport ReportOfSavedTable(const CellTable& input, const std::string& coefficient) {
  // The report finds the failure again and says where it stops.
  CellGrid results(ErrorStatistics::kResultColumns, ErrorStatistics::kResultRows);
  ResultLine line;
  try {
    line = CalculateErrorStatistics(input, coefficient, results);
  } catch (const ELabError&) {
    // The results grid is not cleared: cells written before the failing step go into the report.
    line = ResultLine{};
  }
  return BuildLabReport(input, results, coefficient, line);
}

std::string WhyNotStated(const TableReport& table) {
  // Must come first, because with a file error the report was never built and holds only its
  // defaults.
  if (!table.fileError.empty()) return table.fileError;
  const LabReport& report = table.report;
  if (report.readiness == LabReport::Readiness::Ready) return "";
  const std::string file = "Файл «" + table.file + "»";
  if (report.failure.empty()) return file + ": " + WithoutFullStop(ReadinessAdvice(report));
  // A failure without a cell is put down to t, the one input that lies outside the table.
  const std::string place =
      report.failurePlace ? InputPlaceText(*report.failurePlace) : "коэффициент Стьюдента t";
  return file + ", " + place + ": " + report.failure;
}
