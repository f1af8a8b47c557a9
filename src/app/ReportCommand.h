// The lab report from the command line, for a teacher checking many saved
// tables at once:
//
//   vagonetka --report FILE.csv --t 2,3 [--pdf OUT.pdf] [--separator C]
//
// reads the saved table, runs the input window's and the results window's
// calculations on it (the same core functions, so the same texts), and
// writes the report as UTF-8 text to standard output, or as a one-page PDF.
// Plain text needs no window system; the PDF is drawn on the offscreen
// platform. A bad file, a bad t or a calculation fault prints the message the
// windows would show to standard error, and the exit status is 1.
#pragma once

// True when the command line asks for the report; without "--report" the
// program reads no argument of its own.
bool AsksForReport(int argc, char** argv);

int RunReportCommand(int argc, char** argv);
