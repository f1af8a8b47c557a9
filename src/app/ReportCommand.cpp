#include "ReportCommand.h"

#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "CellTable.h"
#include "ErrorReport.h"
#include "ErrorStatistics.h"
#include "Errors.h"
#include "Fonts.h"
#include "LabReport.h"
#include "NumberText.h"
#include "ProcessSetUp.h"
#include "ReportDocument.h"
#include "TableFile.h"
#include "TrialCoefficients.h"
#include "Utf8.h"

namespace {

constexpr std::string_view kReportOption = "--report";
constexpr int kFailure = 1;

const char* const kUsage =
    "Использование: vagonetka --report ФАЙЛ.csv --t КОЭФФИЦИЕНТ [--pdf ОТЧЁТ.pdf] [--separator СИМВОЛ]";

// A mistake in the command line itself.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ReportOptions {
  std::string table;
  std::string coefficient;
  std::optional<std::string> pdf;
  std::optional<std::string> separator;
};

ReportOptions ParseOptions(int argc, char** argv) {
  std::map<std::string, std::string> values;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name != kReportOption && name != "--t" && name != "--pdf" && name != "--separator")
      throw UsageError("неизвестный аргумент «" + name + "»");
    if (i + 1 >= argc) throw UsageError("после «" + name + "» нет значения");
    if (!values.emplace(name, argv[++i]).second) throw UsageError("«" + name + "» задан дважды");
  }
  if (!values.contains("--t")) throw UsageError("не задан коэффициент Стьюдента «--t»");
  ReportOptions options{values.at(std::string(kReportOption)), values.at("--t"), std::nullopt, std::nullopt};
  if (values.contains("--pdf")) options.pdf = values.at("--pdf");
  if (values.contains("--separator")) options.separator = values.at("--separator");
  return options;
}

void WriteOut(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void WriteError(const std::string& message) {
  const std::string line = message + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// What the two windows do, in their order: the input window's "Рассчитать",
// then the results window's with the typed t.
LabReport CalculateReport(const ReportOptions& options) {
  CellGrid input(InputTable::kColumnCount, InputTable::kRowCount);
  WriteInputTableLabels(input);
  LoadTableFile(options.table, input);
  CalculateTrialCoefficients(input);
  CellGrid results(ErrorStatistics::kResultColumns, ErrorStatistics::kResultRows);
  const ResultLine line = CalculateErrorStatistics(input, options.coefficient, results);
  return BuildLabReport(input, results, options.coefficient, line);
}

// The page is drawn without a screen: the offscreen platform gives fonts and
// painting, and no window is ever shown.
void WritePdf(const LabReport& report, const ReportOptions& options) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char program[] = "vagonetka";
  char* argv[] = {program, nullptr};
  QGuiApplication application(argc, argv);
  InstallFontSubstitutes();
  const ReportHeader header{QString(), QString(), QString::fromStdString(options.table), ReportDate()};
  const QByteArray pdf = ReportPdf(report, header);
  WriteFileReplacing(*options.pdf, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace

bool AsksForReport(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (argv[i] == kReportOption) return true;
  return false;
}

int RunReportCommand(int argc, char** argv) {
  try {
    const ReportOptions options = ParseOptions(argc, argv);
    SetUpProcess();
    if (options.separator) {
      if (!IsOneUtf8Character(*options.separator))
        throw UsageError("разделитель «" + *options.separator + "» должен быть одним символом");
      SetDecimalSeparator(*options.separator);
    }
    const LabReport report = CalculateReport(options);
    if (options.pdf) {
      WritePdf(report, options);
    } else {
      WriteOut(ReportPlainText(report, options.table, ReportDate().toStdString()));
    }
    return 0;
  } catch (const UsageError& error) {
    WriteError(std::string(error.what()) + "\n" + kUsage);
  } catch (const ELabError& error) {
    // The whole message, as the error report shows it: a NUL cannot cut it.
    const std::string& message = error.message();
    WriteError(
        ErrorReportText(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()))).toStdString());
  }
  return kFailure;
}
