// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The command-line runs that answer and end, with no window: --help,
// --version and the lab report for a teacher checking many saved tables:
//
//   vagonetka --report FILE.csv [--t 2,3] [--pdf OUT.pdf] [--separator C]
//   vagonetka --report FILE.csv|FOLDER... [--t 2,3] [--csv OUT.csv] [--pdf OUT.pdf]
//
// One table: reads it, runs the results window's calculation over the
// coefficients the file holds (they are not calculated again) and makes the
// report with the report window's own function, so the two agree, stale
// coefficients included; writes it as UTF-8 text to standard output or as a
// one-page PDF. More than one table, a folder (its .csv files in name order)
// or --csv: the class summary (core/lab/ClassSummary.h) as text, as CSV, or
// as a PDF of the summary page and each readable table's report page; a
// table that fails gets its row and stops nothing. Without --t each table's
// own t. Text and CSV need no window system; the PDF is drawn on the
// offscreen platform with the faces built into the program. A table that
// gives no result (it cannot be read, has no t, its coefficients are stale
// or a calculation stops), a bad --t or an output that cannot be written
// gives exit status 1 with the message on standard error (a single table's)
// or in its row (a summary's); an output that would replace a table given
// is refused before anything is written.
#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "core/lab/ClassSummary.h"
#include "core/lab/TableReport.h"

// The PDFs are drawn by the window library of the program (app/WindowLibrary.h),
// which alone loads the window system's libraries; each throws ELabError
// when the file cannot be written or drawn.
struct PdfWriters {
  void (*report)(const std::string& path, const TableReport& table);
  // The summary page, then the report page of each table that was read.
  void (*summary)(const std::string& path, const std::vector<SummaryRow>& rows,
                  const std::vector<TableReport>& tables);
};

// Precondition: the action is not StartWindows, and `pdf` is given when the
// report asks for a PDF (NeedsWindowLibrary). Returns the exit status.
int AnswerCommandLine(const CommandLine& commandLine, const PdfWriters* pdf = nullptr);

// The message and the short usage text on standard error; returns the exit
// status of a usage error.
int ReportUsageError(const UsageError& error);
