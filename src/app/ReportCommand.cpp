// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "app/ReportCommand.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/StandardStreams.h"
#include "core/errors/Errors.h"
#include "core/lab/ClassSummary.h"
#include "core/lab/LabReport.h"
#include "core/lab/TableReport.h"
#include "core/number/NumberText.h"
#include "core/system/FileSystem.h"
#include "core/table/TableFile.h"
#include "core/table/TableFolder.h"
#include "platform/application/ProcessSetUp.h"
#include "platform/dialogs/ReadableText.h"

namespace {

// A table to report, or a folder given that yields none and why.
struct PlannedTable {
  std::string path;
  std::string folderError;
};

// What the report was asked for, folders opened into their tables in place.
struct ReportPlan {
  std::vector<PlannedTable> tables;
  bool summary = false;
};

ReportPlan PlanOf(const ReportRequest& request) {
  ReportPlan plan;
  bool folderGiven = false;
  for (const std::string& given : request.tables) {
    if (!IsFolder(given)) {
      plan.tables.push_back({given, ""});
      continue;
    }
    folderGiven = true;
    // A folder that cannot be read is one row of the summary, as a file is.
    std::vector<std::string> names;
    try {
      names = TableFilesInFolder(given);
    } catch (const EFileError& error) {
      plan.tables.push_back({given, error.message()});
      continue;
    }
    if (names.empty()) plan.tables.push_back({given, "В папке «" + given + "» нет файлов .csv"});
    for (const std::string& name : names) plan.tables.push_back({PathInFolder(given, name), ""});
  }
  // A folder is a class even when it holds one table; a CSV is always a summary.
  plan.summary = folderGiven || request.tables.size() > 1 || request.csv.has_value();
  return plan;
}

// The safe writer would put an output in a table's place through any name
// of it: another path, a symbolic link to it or a hard link, which SameFile
// all sees through.
void RefuseOutputOverTables(const std::vector<PlannedTable>& tables,
                            const std::optional<std::string>& output) {
  if (!output) return;
  for (const PlannedTable& table : tables)
    if (SameFile(table.path, *output))
      throw EFileError("Отчёт не записан: «" + *output + "» — это сам файл измерений «" + table.path +
                       "», отчёт заменил бы его");
}

// A message as the error report shows it, with its full stop.
std::string Shown(const std::string& message) { return ErrorReportUtf8Text(message); }

// One table: its report as text or PDF, as before there were summaries. A
// table that gives no result still has its report written (the advice the
// report window gives in its place), and the reason goes to standard error.
// Precondition: the table was read.
int WriteOneReport(const ReportRequest& request, const TableReport& table, const PdfWriters* pdf) {
  if (request.pdf) {
    pdf->report(*request.pdf, table);
  } else {
    WriteStandardOutput(
        ReportPlainText(table.report, table.file, ReportDateText(), table.student, table.group));
  }
  if (table.stated()) return kExitSuccess;
  WriteStandardError(Shown(WhyNotStated(table)));
  return kExitFailure;
}

int WriteSummary(const ReportRequest& request, const std::vector<TableReport>& tables,
                 const PdfWriters* pdf) {
  std::vector<SummaryRow> rows;
  bool allStated = true;
  for (const TableReport& table : tables) {
    rows.push_back(SummaryRowOf(table));
    allStated = allStated && table.stated();
  }
  if (request.csv) WriteFileReplacing(*request.csv, SummaryCsv(rows));
  if (request.pdf) pdf->summary(*request.pdf, rows, tables);
  if (!request.csv && !request.pdf) WriteStandardOutput(SummaryPlainText(rows, ReportDateText()));
  return allStated ? kExitSuccess : kExitFailure;
}

int WriteReport(const ReportRequest& request, const PdfWriters* pdf) {
  SetUpProcess();
  if (request.separator) SetDecimalSeparator(*request.separator);
  const ReportPlan plan = PlanOf(request);
  RefuseOutputOverTables(plan.tables, request.pdf);
  RefuseOutputOverTables(plan.tables, request.csv);
  std::vector<TableReport> tables;
  tables.reserve(plan.tables.size());
  for (const PlannedTable& planned : plan.tables) {
    if (planned.folderError.empty()) {
      tables.push_back(ReportOfTableFile(planned.path, request.coefficient));
    } else {
      TableReport folder;
      folder.file = planned.path;
      folder.fileError = planned.folderError;
      tables.push_back(std::move(folder));
    }
  }
  // One t for every table: when it is no number, no table can be reported;
  // but a single table that cannot be read says so first, as it always did.
  if (!plan.summary && !tables.front().fileError.empty()) throw EFileError(tables.front().fileError);
  if (request.coefficient) TextToNumber(*request.coefficient);
  if (!plan.summary) return WriteOneReport(request, tables.front(), pdf);
  return WriteSummary(request, tables, pdf);
}

}  // namespace

int AnswerCommandLine(const CommandLine& commandLine, const PdfWriters* pdf) {
  try {
    switch (commandLine.action) {
      case ProgramAction::PrintHelp:
        WriteStandardOutput(HelpText());
        break;
      case ProgramAction::PrintVersion:
        WriteStandardOutput(VersionText());
        break;
      case ProgramAction::WriteReport:
        return WriteReport(commandLine.report, pdf);
      case ProgramAction::StartWindows:
        break;
    }
    return kExitSuccess;
  } catch (const ELabError& error) {
    // The whole message, as the error report shows it: a NUL cannot cut it.
    WriteStandardError(Shown(error.message()));
  }
  return kExitFailure;
}

int ReportUsageError(const UsageError& error) {
  WriteStandardError(error.what());
  WriteStandardError(UsageText());
  return kExitUsageError;
}
