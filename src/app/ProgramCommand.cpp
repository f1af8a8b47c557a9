// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The program's entry. The command line is read before anything else, so
// that its answers and its usage errors need no display; what needs text
// alone is answered here, and the rest is handed, arguments and all, to the
// window library (app/WindowLibrary.h).
#include "app/CommandLine.h"
#include "app/ReportCommand.h"
#include "app/StandardStreams.h"
#include "app/WindowLibrary.h"

bool NeedsWindowLibrary(const CommandLine& commandLine) {
  return commandLine.action == ProgramAction::StartWindows ||
         (commandLine.action == ProgramAction::WriteReport && commandLine.report.pdf.has_value());
}

int main(int argc, char** argv) {
  KeepStandardStreamsOpen();
  CommandLine commandLine;
  try {
    commandLine = ParseCommandLine(argc, argv);
  } catch (const UsageError& error) {
    return ReportUsageError(error);
  }
  if (NeedsWindowLibrary(commandLine)) return RunWindowLibrary(argc, argv);
  return AnswerCommandLine(commandLine);
}
