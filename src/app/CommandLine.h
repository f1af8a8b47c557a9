// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The program's command line, read before the application object exists, so
// that nothing of it needs a display:
//   vagonetka [QT-OPTION...] [FILE.csv]               the windows, with the table opened
//   vagonetka --report FILE.csv|FOLDER [FILE.csv|FOLDER...] [--t T]
//             [--pdf OUT.pdf] [--csv OUT.csv] [--separator ,|.]
//   vagonetka --help | --version
// An option's value is the next argument, whatever it looks like, or follows
// "=" (--t=2,3); a value that is itself one of the options counts as
// missing, since that is what a forgotten value looks like. With --report,
// the arguments that are no option are further tables. Anything the program
// does not know (an unknown option above all: a mistyped option is no file
// name), a second file for the windows, an option twice, the report's
// options without --report, or --help and --version beside anything else is
// a usage error. After "--" everything is a file name.
//   {"vagonetka", "--t=2,3", "--report", "a.csv"}   -> WriteReport, t "2,3"
//   {"vagonetka", "--report", "a.csv", "b.csv", "--t", "2,3"} -> WriteReport, tables a.csv b.csv
//   {"vagonetka", "--report", "a.csv"}              -> WriteReport, no t: the file's
//   {"vagonetka", "-platform", "xcb"}               -> StartWindows with "-platform" "xcb"
//   {"vagonetka", "--t", "--report"}                -> UsageError "после «--t» нет значения"
//   {"vagonetka", "file.csv"}                       -> StartWindows, tableFile "file.csv"
//   {"vagonetka", "a.csv", "b.csv"}                 -> UsageError "лишний аргумент «b.csv»"
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The exit statuses of every run (the manual page's EXIT STATUS).
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;     // the report, a file or the calculation failed
inline constexpr int kExitUsageError = 2;  // the command line itself is wrong

// A mistake in the command line itself; the text, in Russian, says which.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ProgramAction { StartWindows, PrintHelp, PrintVersion, WriteReport };

struct ReportRequest {
  std::vector<std::string> tables;         // files and folders, as given; at least one
  std::optional<std::string> coefficient;  // each table's own, from its file, when not given
  std::optional<std::string> pdf;
  std::optional<std::string> csv;
  std::optional<std::string> separator;  // "," or "."; the locale's when not given
};

struct CommandLine {
  ProgramAction action = ProgramAction::StartWindows;
  ReportRequest report;
  // For StartWindows: the program's name and Qt's own options, each written
  // the way the application object reads them ("-platform", "xcb").
  std::vector<std::string> windowArguments;
  // For StartWindows: the table the input window opens, as given; empty for none.
  std::string tableFile;
};

// Throws UsageError.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// What --help prints: every option, the report's and Qt's included.
std::string HelpText();
std::string VersionText();
// The short text after a usage error's message, without a final line end.
std::string_view UsageText();
