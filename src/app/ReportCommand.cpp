// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "app/ReportCommand.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "app/OffscreenPainting.h"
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
#include "platform/dialogs/ErrorReport.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/SummaryDocument.h"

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

void WriteBytes(const std::string& path, const QByteArray& bytes) {
  WriteFileReplacing(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

ReportHeader HeaderOf(const TableReport& table) {
  return {QString::fromStdString(table.student), QString::fromStdString(table.group),
          QString::fromStdString(table.file), ReportDate()};
}

// A message as the error report shows it, with its full stop.
std::string Shown(const std::string& message) {
  return ErrorReportText(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())))
      .toStdString();
}

// One table: its report as text or PDF, as before there were summaries. A
// table that gives no result still has its report written (the advice the
// report window gives in its place), and the reason goes to standard error.
// Precondition: the table was read.
int WriteOneReport(const ReportRequest& request, const TableReport& table) {
  if (request.pdf) {
    const OffscreenPainting painting;
    WriteBytes(*request.pdf, ReportPdf(table.report, HeaderOf(table)));
  } else {
    WriteStandardOutput(
        ReportPlainText(table.report, table.file, ReportDate().toStdString(), table.student, table.group));
  }
  if (table.stated()) return kExitSuccess;
  WriteStandardError(Shown(WhyNotStated(table)));
  return kExitFailure;
}

int WriteSummary(const ReportRequest& request, const std::vector<TableReport>& tables) {
  std::vector<SummaryRow> rows;
  bool allStated = true;
  for (const TableReport& table : tables) {
    rows.push_back(SummaryRowOf(table));
    allStated = allStated && table.stated();
  }
  const QString date = ReportDate();
  if (request.csv) WriteFileReplacing(*request.csv, SummaryCsv(rows));
  if (request.pdf) {
    std::vector<ReportPage> pages;
    for (const TableReport& table : tables)
      if (table.fileError.empty()) pages.push_back({table.report, HeaderOf(table)});
    const OffscreenPainting painting;
    WriteBytes(*request.pdf, SummaryPdf(rows, pages, date));
  }
  if (!request.csv && !request.pdf) WriteStandardOutput(SummaryPlainText(rows, date.toStdString()));
  return allStated ? kExitSuccess : kExitFailure;
}

int WriteReport(const ReportRequest& request) {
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
  if (!plan.summary) return WriteOneReport(request, tables.front());
  return WriteSummary(request, tables);
}

}  // namespace

int AnswerCommandLine(const CommandLine& commandLine) {
  try {
    switch (commandLine.action) {
      case ProgramAction::PrintHelp:
        WriteStandardOutput(HelpText());
        break;
      case ProgramAction::PrintVersion:
        WriteStandardOutput(VersionText());
        break;
      case ProgramAction::WriteReport:
        return WriteReport(commandLine.report);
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
