// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The report of one saved table, as the command line makes it for a teacher:
// the input table exactly as the file holds it (its coefficients and mean are
// the ones the student saw, never calculated again), the results window's
// calculation over them with t, and the report over both made by the report
// window's own BuildLabReport. So the command line and the report window say
// the same of the same table: when the file's coefficients are not what its
// h, L1 and L2 give (h changed without "Рассчитать", or never calculated),
// both state no result and give the same advice.
#pragma once

#include <optional>
#include <string>

#include "core/lab/LabReport.h"

struct TableReport {
  std::string file;
  std::string student;
  std::string group;
  std::string fileError;  // why the file could not be read or has no t; the report is empty then
  LabReport report;

  // Read, calculated and stated: the report has a result to give.
  bool stated() const { return fileError.empty() && report.readiness == LabReport::Readiness::Ready; }
};

// Reads the table at `path` and reports it with the Student coefficient
// `coefficient`, or with the file's own when none is given (a file without
// one gives no result). Throws nothing for the file's own faults: a file that cannot
// be read keeps its message in fileError, a calculation that stops keeps its
// message and place in the report, so one bad file among many stops nothing.
TableReport ReportOfTableFile(const std::string& path, const std::optional<std::string>& coefficient);

// The report of an input table as a file holds it: the results window's
// calculation over it with t (the cells written before a failing step, and
// no result line, when it stops), then BuildLabReport over both.
LabReport ReportOfSavedTable(const CellTable& input, const std::string& coefficient);

// Why the file gives no result, in the style of the file errors, naming the
// file and, where a calculation stops, the trial and the column; without the
// final full stop, as every message of the program. Empty when stated().
//   an empty L2 in trial 10 -> "Файл «a.csv», опыт 10, столбец L2: '' is not a valid floating point value"
//   no t given, none saved  -> "В файле «a.csv» нет коэффициента Стьюдента: задайте его параметром «--t»"
//   coefficients not calculated again after h changed
//     -> "Файл «a.csv»: Результаты не рассчитаны по текущим измерениям. Нажмите …"
std::string WhyNotStated(const TableReport& table);
