#include "app/ReportCommand.h"

#include <QString>
#include <string>
#include <string_view>

#include "app/OffscreenPainting.h"
#include "app/StandardStreams.h"
#include "core/errors/Errors.h"
#include "core/lab/ErrorStatistics.h"
#include "core/lab/LabReport.h"
#include "core/lab/TrialCoefficients.h"
#include "core/number/NumberText.h"
#include "core/system/FileSystem.h"
#include "core/table/CellTable.h"
#include "core/table/TableFile.h"
#include "platform/application/ProcessSetUp.h"
#include "platform/dialogs/ErrorReport.h"
#include "ui/report/ReportDocument.h"

namespace {

// The t the report uses: --t when given, else the one saved with the table.
// Throws EFileError naming the file when it holds none, or holds one typed as
// nothing, since then there is no t to report with.
std::string ReportCoefficient(const ReportRequest& request, const TableFileTexts& texts) {
  if (request.coefficient) return *request.coefficient;
  if (!texts.studentCoefficient)
    throw EFileError("В файле «" + request.table +
                     "» нет коэффициента Стьюдента: задайте его параметром «--t»");
  if (texts.studentCoefficient->empty())
    throw EFileError("В файле «" + request.table +
                     "» коэффициент Стьюдента не введён: задайте его параметром «--t»");
  return *texts.studentCoefficient;
}

struct CalculatedReport {
  LabReport report;
  TableFileTexts texts;  // as the file holds them
};

// What the two windows do, in their order: the input window's "Рассчитать",
// then the results window's with the typed t.
CalculatedReport CalculateReport(const ReportRequest& request) {
  CellGrid input(InputTable::kColumnCount, InputTable::kRowCount);
  WriteInputTableLabels(input);
  const TableFileTexts texts = LoadTableFile(request.table, input);
  const std::string coefficient = ReportCoefficient(request, texts);
  CalculateTrialCoefficients(input);
  CellGrid results(ErrorStatistics::kResultColumns, ErrorStatistics::kResultRows);
  const ResultLine line = CalculateErrorStatistics(input, coefficient, results);
  return {BuildLabReport(input, results, coefficient, line), texts};
}

// The safe writer would put the PDF in the table's place through any name of
// it: another path, a symbolic link to it or a hard link, which SameFile all
// sees through.
void RefuseReportOverTable(const std::string& table, const std::string& pdf) {
  if (SameFile(table, pdf))
    throw EFileError("Отчёт не записан: «" + pdf + "» — это сам файл измерений «" + table +
                     "», отчёт заменил бы его");
}

void WritePdf(const CalculatedReport& calculated, const ReportRequest& request) {
  const OffscreenPainting painting;
  const ReportHeader header{QString::fromStdString(calculated.texts.student.value_or("")),
                            QString::fromStdString(calculated.texts.group.value_or("")),
                            QString::fromStdString(request.table), ReportDate()};
  const QByteArray pdf = ReportPdf(calculated.report, header);
  WriteFileReplacing(*request.pdf, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

void WriteReport(const ReportRequest& request) {
  if (request.pdf) RefuseReportOverTable(request.table, *request.pdf);
  SetUpProcess();
  if (request.separator) SetDecimalSeparator(*request.separator);
  const CalculatedReport calculated = CalculateReport(request);
  if (request.pdf) {
    WritePdf(calculated, request);
  } else {
    WriteStandardOutput(ReportPlainText(calculated.report, request.table, ReportDate().toStdString(),
                                        calculated.texts.student.value_or(""),
                                        calculated.texts.group.value_or("")));
  }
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
        WriteReport(commandLine.report);
        break;
      case ProgramAction::StartWindows:
        break;
    }
    return kExitSuccess;
  } catch (const ELabError& error) {
    // The whole message, as the error report shows it: a NUL cannot cut it.
    const std::string& message = error.message();
    WriteStandardError(
        ErrorReportText(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())))
            .toStdString());
  }
  return kExitFailure;
}

int ReportUsageError(const UsageError& error) {
  WriteStandardError(error.what());
  WriteStandardError(UsageText());
  return kExitUsageError;
}
