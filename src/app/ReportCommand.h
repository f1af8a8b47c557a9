// The command-line runs that answer and end, with no window: --help,
// --version and the lab report for a teacher checking many saved tables:
//
//   vagonetka --report FILE.csv [--t 2,3] [--pdf OUT.pdf] [--separator C]
//
// reads the saved table, runs the input window's and the results window's
// calculations on it (the same core functions, so the same texts) with the
// t given, or else the one saved in the file, and writes the report as UTF-8
// text to standard output, or as a one-page PDF, with the student's name and
// group the file holds. A file that holds no t, or one typed as nothing,
// with no --t given, is a bad file.
// Plain text needs no window system; the PDF is drawn on the offscreen
// platform with the faces built into the program. A bad file, a bad t, a
// calculation fault or an output that cannot be written prints the message
// the windows would show to standard error, and the exit status is 1; a PDF
// that would replace the table itself is refused before anything is written.
#pragma once

#include "app/CommandLine.h"

// Precondition: the action is not StartWindows. Returns the exit status.
int AnswerCommandLine(const CommandLine& commandLine);

// The message and the short usage text on standard error; returns the exit
// status of a usage error.
int ReportUsageError(const UsageError& error);
