// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The lab report over what the two working windows show: the input table,
// the results table, the typed Student coefficient and the result line. The
// report computes no result of its own: it takes the texts as they stand,
// states the result by the rounding rules and makes the teacher's checks.
//
// It first makes sure the texts belong together: the two calculations are
// run again on copies of the tables, and when they would write other texts
// (or fail), the results are missing or stale, and the report says which
// "Рассчитать" to press first instead of stating anything.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/lab/CalculationPlace.h"
#include "core/lab/ErrorStatistics.h"
#include "core/lab/ReportChecks.h"
#include "core/lab/StatedResult.h"
#include "core/lab/TrialRows.h"
#include "core/table/CellTable.h"

struct TrialTexts {
  std::string h, l1, l2, coefficient, deviation, square;
};

struct LabReport {
  enum class Readiness {
    Ready,
    InputNotCalculated,    // the input table's coefficients or mean are not those of its measurements
    ResultsNotCalculated,  // the results table or the result line are not those of the input and t
  };
  Readiness readiness = Readiness::Ready;
  std::string failure;  // the message a calculation stops with on the current texts, if it does
  // The input table's cell that calculation read last (CalculationPlace.h);
  // none when it stopped before reading one (a t that is not a number).
  std::optional<TablePlace> failurePlace;

  std::array<TrialTexts, kTrialCount> trials;
  std::string mean;                  // the input table's (5, 6)
  std::string coefficient;           // t as typed
  std::string observationDeviation;  // S_x
  std::string meanDeviation;         // S_x̄
  std::string maximumError;          // Δx
  std::string relativeError;         // k_γ
  ResultLine line;

  // Only when Ready.
  StatedResult stated;
  CoefficientCheck coefficientCheck;
  GrossErrorCheck grossError;
};

LabReport BuildLabReport(const CellTable& input, const CellTable& results, const std::string& coefficientText,
                         const ResultLine& shownLine);

// The sentences of the report, the same in the window, on paper and as text.
std::string TitleText();      // "Отчёт о лабораторной работе"
std::string WorkTitleText();  // the laboratory work's name
std::string ReadinessAdvice(const LabReport& report);  // empty when Ready
std::string StatementText(const LabReport& report);    // "x = 0,0500 ± 0,0013 (P = 0,95; n = 10)"
std::string ResultLineText(const ResultLine& line);  // "х= 0,05 ± 0,0012829", as the results window shows it
std::string CoefficientVerdict(const LabReport& report);
std::string GrossErrorVerdict(const LabReport& report);

// Today's date in the local time, as the report writes it: "25.12.2026".
std::string ReportDateText();

// The whole report as plain UTF-8 text, for the command line; `source` names
// where the measurements came from (a file name), `date` is the day's date,
// `student` and `group` whose work it is (each line left out when empty).
// A text of the tables is shown, here and on the page, by its beginning when
// it is long (ShortenedText), as messages quote it.
std::string ReportPlainText(const LabReport& report, const std::string& source, const std::string& date,
                            const std::string& student = {}, const std::string& group = {});

// A table as tab-separated lines, one line per row, rows 0 … last, so that it
// pastes cell by cell into a spreadsheet. A header cell that holds no text
// (a formula picture lies over it in the window) takes its caption from
// `captions`, column by column.
std::string TableAsTabSeparated(const CellTable& table, const std::vector<std::string>& captions = {});

// What the pictures over the header cells show, column by column.
std::vector<std::string> InputTableCaptions();  // "", "h", "L1", "L2", "x_i", "x̄"
std::vector<std::string> ResultsTableCaptions();  // "", "x̄", "Δx_i", "Δx_i²", "S_x", "S_x̄", "Δx", "k_γ"
