// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/lab/LabReport.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "core/errors/Errors.h"
#include "core/lab/TrialCoefficients.h"
#include "core/number/NumberText.h"
#include "core/text/QuotedText.h"

namespace {

using Readiness = LabReport::Readiness;
using namespace ErrorStatistics;

// Builds the lab report from the texts on show and words it as sentences, plain text and
// tab-separated tables. BuildLabReport copies the texts, then runs the two calculations again on
// copies, the input table's first, and stops at the first one that fails or would write something
// else. Only when both agree does it state the result and make the checks. The functions that word
// the result and the verdicts therefore look at readiness first and return an empty text for a
// report that is not Ready. ReportPlainText puts the pieces together, ending with the advice
// instead when the report is not Ready.
bool SameCells(const CellTable& a, const CellTable& b) {
  for (int row = 0; row < a.rowCount(); ++row)
    for (int column = 0; column < a.columnCount(); ++column)
      if (a.cell(column, row) != b.cell(column, row)) return false;
  return true;
}

// Runs a calculation on a copy; true when it writes exactly what is there.
// A failure is kept as the message the user would read.
template <class Calculation>
bool CalculatesTheSame(const CellTable& table, std::string& failure, Calculation&& calculate) {
  // The calculations write into the table they are given, so they get a copy and the caller's
  // table stays as shown. Cells a calculation does not write keep their texts in the copy and so
  // compare equal.
  CellGrid copy = CopyOf(table);
  try {
    // The cells are compared only when the calculation itself returned true. A plain difference
    // returns false with `failure` untouched, which is how stale texts are told from a calculation
    // that stops.
    return calculate(copy) && SameCells(copy, table);
  } catch (const ELabError& error) {
    failure = error.message();
    return false;
  }
}

// Runs `calculate`; when it stops, where (CalculationPlace.h) goes into
// `place` and the error on to the caller.
template <class Calculation>
void RecordingWhereItStops(const ReadRecordingTable& reads, std::optional<TablePlace>& place,
                           Calculation&& calculate) {
  // `place` is written only in the handlers, so a calculation that runs to its end leaves it empty
  // even though cells were read.
  try {
    calculate();
  } catch (const EConvertError&) {
    // A text that is no number is the cell read last, so its place is kept unchanged. This handler
    // has to stand before the general one, which would otherwise move a bad L2 at {3, 4} to the
    // coefficient at {4, 4}. When t itself cannot be converted, no cell has been read and the
    // place stays empty.
    place = reads.lastRead();
    throw;
  } catch (const ELabError&) {
    if (const auto lastRead = reads.lastRead()) place = ArithmeticFaultPlace(*lastRead);
    // The bare throw passes on the same error object, so CalculatesTheSame still gets its message.
    throw;
  }
}

// Copies the texts without converting them, so unreadable or stale ones reach the report as they
// stand.
void ReadTexts(const CellTable& input, const CellTable& results, LabReport& report) {
  for (int trial = 1; trial <= kTrialCount; ++trial) {
    // Table rows count trials from 1 because row 0 is the header, while the array counts from 0:
    // trial 10 is trials[9].
    TrialTexts& texts = report.trials[static_cast<std::size_t>(trial - 1)];
    texts.h = input.cell(InputTable::kHColumn, trial);
    texts.l1 = input.cell(InputTable::kL1Column, trial);
    texts.l2 = input.cell(InputTable::kL2Column, trial);
    texts.coefficient = input.cell(InputTable::kCoefficientColumn, trial);
    texts.deviation = results.cell(kDeviationColumn, trial);
    texts.square = results.cell(kSquareColumn, trial);
  }
  report.mean = input.cell(InputTable::kMeanColumn, InputTable::kMeanRow);
  report.observationDeviation = results.cell(kObservationDeviationColumn, kSummaryRow);
  report.meanDeviation = results.cell(kMeanDeviationColumn, kSummaryRow);
  report.maximumError = results.cell(kMaximumErrorColumn, kSummaryRow);
  report.relativeError = results.cell(kRelativeErrorColumn, kSummaryRow);
}

std::string Quoted(const std::string& text) { return "«" + text + "»"; }

const char* const kInputWindow = "«Исследование сопротивления движения вагонетки»";
const char* const kResultsWindow = "«Обработка результатов»";
const char* const kGrubbsTerms = "(критерий Граббса, α = 0,05, n = 10)";

// Strips spaces only; tabs and line ends stay. A text of nothing but spaces becomes empty, and
// past that test a last non-space is sure to exist.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Counts characters, not bytes, so Cyrillic headers line up.
std::size_t CharacterCount(const std::string& text) {
  // Every UTF-8 character has exactly one byte that is not of the form 10xxxxxx, so counting those
  // bytes counts characters: "№" takes three bytes and counts as 1.
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string PaddedTo(const std::string& text, std::size_t width) {
  const std::size_t count = CharacterCount(text);
  // The comparison also guards the unsigned subtraction, which would wrap to a huge length for a
  // text wider than its column.
  return count >= width ? text : text + std::string(width - count, ' ');
}

std::string TextRow(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += PaddedTo(cells[i], widths[i] + 2);
  // Trimming removes the padding after the last cell. Nothing is lost in front, because the first
  // cell is "№" or a trial number.
  return Trimmed(line) + "\n";
}

}  // namespace

LabReport BuildLabReport(const CellTable& input, const CellTable& results, const std::string& coefficientText,
                         const ResultLine& shownLine) {
  LabReport report;
  // The texts are read before any check, so a report returned early still has the tables to show.
  ReadTexts(input, results, report);
  report.coefficient = coefficientText;
  report.line = shownLine;

  const bool inputCalculated = CalculatesTheSame(input, report.failure, [&](CellTable& copy) {
    // The recorder passes writes through to `copy`, so the comparison afterwards sees what the
    // calculation wrote. This calculation gives nothing besides its cells to compare, hence the
    // plain true.
    ReadRecordingTable reads(copy);
    RecordingWhereItStops(reads, report.failurePlace, [&] { CalculateTrialCoefficients(reads); });
    return true;
  });
  if (!inputCalculated) {
    report.readiness = Readiness::InputNotCalculated;
    return report;
  }
  // The recorder needs a table it may write to and `input` is const, so it wraps a copy. Only
  // reads of the input are recorded; what the calculation reads back from the results table leaves
  // no place behind.
  CellGrid inputCopy = CopyOf(input);
  ReadRecordingTable inputReads(inputCopy);
  const bool resultsCalculated = CalculatesTheSame(results, report.failure, [&](CellTable& copy) {
    ResultLine line;
    RecordingWhereItStops(inputReads, report.failurePlace,
                          [&] { line = CalculateErrorStatistics(inputReads, coefficientText, copy); });
    // The result line is compared as well as the cells, so a line left from an earlier run makes
    // the report stale even when the whole table agrees.
    return line.mean == shownLine.mean && line.maximumError == shownLine.maximumError;
  });
  if (!resultsCalculated) {
    report.readiness = Readiness::ResultsNotCalculated;
    return report;
  }

  // Every text below has just been read back by the calculations, so none of
  // these conversions can fail.
  report.stated = StateResult(report.mean, report.maximumError);
  report.coefficientCheck = CheckStudentCoefficient(coefficientText);
  std::array<std::string, kTrialCount> deviations;
  // The check gets the deviations as the table shows them, not values worked out afresh, so its
  // verdict can be followed from the printed texts.
  for (std::size_t i = 0; i < deviations.size(); ++i) deviations[i] = report.trials[i].deviation;
  report.grossError = CheckGrossError(deviations, report.observationDeviation);
  return report;
}

std::string TitleText() { return "Отчёт о лабораторной работе"; }

std::string WorkTitleText() { return "Исследование сопротивления движения вагонетки"; }

std::string ReadinessAdvice(const LabReport& report) {
  std::string advice;
  switch (report.readiness) {
    case Readiness::Ready:
      return "";
    case Readiness::InputNotCalculated:
      advice = "Результаты не рассчитаны по текущим измерениям. Нажмите «Рассчитать» в окне " +
               std::string(kInputWindow) + ", затем «Рассчитать» в окне " + kResultsWindow + ".";
      break;
    case Readiness::ResultsNotCalculated:
      advice =
          "Таблица результатов не рассчитана по текущим данным и коэффициенту Стьюдента. Нажмите "
          "«Рассчитать» в окне " +
          std::string(kResultsWindow) + ".";
      break;
  }
  // The message is there only when a calculation stopped. For texts that are merely out of date
  // the advice ends with the button to press.
  if (!report.failure.empty())
    advice += " Расчёт сейчас останавливается с сообщением " + Quoted(report.failure) + ".";
  return advice;
}

std::string StatementText(const LabReport& report) {
  if (report.readiness != Readiness::Ready) return "";
  std::string terms = "n = 10";
  // P goes in front of n only when t matches a level of the table: "(P = 0,95; n = 10)", otherwise
  // just "(n = 10)".
  if (report.coefficientCheck.level)
    terms = "P = " + ConfidenceText(*report.coefficientCheck.level) + "; " + terms;
  if (report.stated.zeroError)
    return "x = " + report.stated.mean + " (" + terms +
           "); погрешность Δx равна нулю, поэтому результат не округляется";
  return "x = " + report.stated.mean + " ± " + report.stated.error + " (" + terms + ")";
}

std::string ResultLineText(const ResultLine& line) { return "х= " + line.mean + " ± " + line.maximumError; }

std::string CoefficientVerdict(const LabReport& report) {
  if (report.readiness != Readiness::Ready) return "";
  const std::string typed = "t = " + Trimmed(ShortenedText(report.coefficient));
  if (const auto level = report.coefficientCheck.level) {
    // The check gives only the level, so the exact value is looked up again in the table by that
    // level.
    int exact = 0;
    for (const StudentQuantile& quantile : kTenTrialQuantiles)
      if (quantile.level == *level) exact = quantile.thousandths;
    return "Коэффициент Стьюдента " + typed +
           " соответствует таблице для n = 10 при P = " + ConfidenceText(*level) + " (точное значение " +
           ThousandthsText(exact) + ").";
  }
  std::string values;
  for (const StudentQuantile& quantile : kTenTrialQuantiles) {
    // No separator goes before the first value. " или " is tied to the 95 % entry, not to the end
    // of the list, so the sentence reads properly only while that entry comes last in
    // kTenTrialQuantiles.
    if (!values.empty()) values += quantile.level == ConfidenceLevel::Percent95 ? " или " : ", ";
    values += ThousandthsText(quantile.thousandths) + " (P = " + ConfidenceText(quantile.level) + ")";
  }
  return "Внимание: коэффициент Стьюдента " + typed +
         " не соответствует таблице для n = 10. Для десяти опытов подходят t = " + values + ", с допуском ±" +
         ThousandthsText(kCoefficientToleranceThousandths) + ".";
}

std::string GrossErrorVerdict(const LabReport& report) {
  if (report.readiness != Readiness::Ready) return "";
  const GrossErrorCheck& check = report.grossError;
  // This has to come first: with S_x = 0 there is no scatter to measure a deviation against, so
  // neither sentence about G would apply.
  if (!check.spread) return "Разброса нет (S_x = 0): проверять опыты на промах не по чему.";
  const std::string statistic = "G = " + NumberToFixedText(check.statistic, 5, 3);
  const std::string critical = ThousandthsText(kGrubbsCriticalThousandths);
  const std::string trial = std::to_string(check.trial);
  if (check.suspect)
    return "Опыт " + trial + " подозревается в грубой ошибке («промах»): " + statistic +
           " больше критического значения " + critical + " " + kGrubbsTerms + ". Повторите измерение опыта " +
           trial + ".";
  return "Промахов нет: наибольшее отклонение у опыта " + trial + ", " + statistic +
         " не больше критического значения " + critical + " " + kGrubbsTerms + ".";
}

std::string ReportPlainText(const LabReport& report, const std::string& source, const std::string& date,
                            const std::string& student, const std::string& group) {
  std::string text = TitleText() + "\n" + WorkTitleText() + "\n";
  if (!student.empty()) text += "Студент: " + ShortenedText(student) + "\n";
  if (!group.empty()) text += "Группа: " + ShortenedText(group) + "\n";
  if (!source.empty()) text += "Данные: " + source + "\n";
  if (!date.empty()) text += "Дата: " + date + "\n";
  text += "\n";

  const std::vector<std::string> header = {"№", "h", "L1", "L2", "x_i", "Δx_i", "Δx_i²"};
  std::vector<std::vector<std::string>> rows = {header};
  for (int trial = 1; trial <= kTrialCount; ++trial) {
    const TrialTexts& t = report.trials[static_cast<std::size_t>(trial - 1)];
    rows.push_back({std::to_string(trial), Trimmed(ShortenedText(t.h)), Trimmed(ShortenedText(t.l1)),
                    Trimmed(ShortenedText(t.l2)), Trimmed(ShortenedText(t.coefficient)),
                    ShortenedText(t.deviation), ShortenedText(t.square)});
  }
  // Widths are counted over the same shortened and trimmed texts that are printed, header
  // included, so no cell is wider than its column.
  std::vector<std::size_t> widths(header.size(), 0);
  for (const auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], CharacterCount(row[i]));
  for (const auto& row : rows) text += TextRow(row, widths);
  text += "\n";
  text += "x̄ = " + ShortenedText(report.mean) + "\n";
  text += "S_x = " + ShortenedText(report.observationDeviation) + "\n";
  text += "S_x̄ = " + ShortenedText(report.meanDeviation) + "\n";
  text += "t = " + ShortenedText(report.coefficient) + "\n";
  text += "Δx = " + ShortenedText(report.maximumError) + "\n";
  text += "k_γ = " + ShortenedText(report.relativeError) + " %\n";
  text += "Результат расчёта: " + ResultLineText(report.line) + "\n\n";

  // A report that is not Ready still shows the tables and the result line above, but ends with the
  // advice, so stale numbers are never followed by a stated result or a verdict.
  if (report.readiness != Readiness::Ready) return text + ReadinessAdvice(report) + "\n";
  text += "Результат измерения: " + StatementText(report) + "\n\n";
  text += CoefficientVerdict(report) + "\n";
  text += GrossErrorVerdict(report) + "\n";
  return text;
}

std::string TableAsTabSeparated(const CellTable& table, const std::vector<std::string>& captions) {
  std::string text;
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int column = 0; column < table.columnCount(); ++column) {
      // The tab goes before each column but the first, whether or not the cell holds text, so each
      // row has the same number of fields and empty cells keep their place.
      if (column > 0) text += '\t';
      // A tab or line end typed into a cell would split it in the spreadsheet.
      std::string cell = Trimmed(table.cell(column, row));
      const auto index = static_cast<std::size_t>(column);
      // The cell is already trimmed, so a header of spaces alone counts as empty and takes its
      // caption. Columns beyond the end of `captions` stay empty.
      if (row == 0 && cell.empty() && index < captions.size()) cell = captions[index];
      // Each character is replaced one for one, so a CRLF inside a cell becomes two spaces.
      std::replace_if(
          cell.begin(), cell.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
      text += cell;
    }
    text += '\n';
  }
  return text;
}

// The position is the table's column number: "x_i" stands at 4 and "x̄" at 5, where the
// calculations keep the coefficients and the mean.
std::vector<std::string> InputTableCaptions() { return {"", "h", "L1", "L2", "x_i", "x̄"}; }

// The order follows the column constants of ErrorStatistics, from kMeanColumn = 1 to
// kRelativeErrorColumn = 7; moving a column there means moving its caption here.
std::vector<std::string> ResultsTableCaptions() {
  return {"", "x̄", "Δx_i", "Δx_i²", "S_x", "S_x̄", "Δx", "k_γ"};
}

std::string ReportDateText() {
  const std::time_t now = std::time(nullptr);
  // The program's one thread is the only user of the C library's static time.
  const std::tm* local = std::localtime(&now);
  // A date such as "25.12.2026" needs 10 characters and the closing zero, which fits in 16.
  char text[16] = {};
  std::strftime(text, sizeof text, "%d.%m.%Y", local);
  return text;
}
