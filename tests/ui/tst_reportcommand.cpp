// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The command line report, run as the teacher runs it: the program itself
// over a table of saved files (good ones, and one for each kind of failure),
// with no display at all. Its text, its exit status and its messages, and the
// PDF it writes: one page, the stated result and the numbers in its text,
// and the plot drawn on it. The same report as the report window's over the
// same saved table. The class summary of many files and of a folder: its
// rows in order, a bad file among good ones, its CSV bytes, its PDF's pages.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <vector>

#include "LabWindows.h"
#include "TestFiles.h"
#include "core/errors/Errors.h"
#include "core/lab/TrialCoefficients.h"
#include "core/number/NumberText.h"
#include "core/system/SystemReason.h"
#include "core/table/CellTable.h"
#include "core/table/TableFile.h"
#include "ui/grid/GridCells.h"
#include "ui/report/ReportPlot.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/WorkingWindowsSnapshot.h"

namespace {

const QString kProgram = QStringLiteral(LAB_PROGRAM_DIR "/vagonetka");

const std::vector<std::string> kExample = {"0,05", "0,052", "0,048", "0,051", "0,049",
                                           "0,05", "0,05",  "0,053", "0,047", "0,05"};
const std::vector<std::string> kSlip = {"0,051", "0,051", "0,051", "0,051", "0,051",
                                        "0,051", "0,051", "0,051", "0,051", "0,041"};

// The input table of h as given, L1 = L2 = the given texts, after the input
// window's "Рассчитать" with the separator of its texts; a calculation that
// stops leaves what it wrote before, as in the window.
CellGrid CalculatedTable(const std::vector<std::string>& heights, const std::string& l1,
                         const std::string& l2) {
  CellGrid table(InputTable::kColumnCount, InputTable::kRowCount);
  WriteInputTableLabels(table);
  for (int row = 1; row <= kTrialCount; ++row) {
    table.setCell(1, row, heights[static_cast<std::size_t>(row - 1)]);
    table.setCell(2, row, l1);
    table.setCell(3, row, l2);
  }
  // A copy: the setting changes below, which the check cannot see.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::string separator = DecimalSeparator();
  SetDecimalSeparator(l1.find('.') != std::string::npos ? "." : ",");
  try {
    CalculateTrialCoefficients(table);
  } catch (const ELabError&) {
  }
  SetDecimalSeparator(separator);
  return table;
}

// A table saved as the program saves it after "Рассчитать".
QString SaveTable(const QTemporaryDir& folder, const QString& name, const std::vector<std::string>& heights,
                  const std::string& l1 = "0,5", const std::string& l2 = "0,5",
                  const TableFileTexts& texts = {}) {
  QString path = folder.filePath(name);
  SaveTableFile(CalculatedTable(heights, l1, l2), path.toStdString(), texts);
  return path;
}

struct Run {
  int exitCode = -1;
  QString out;
  QString err;
};

// No display of any kind: the text report needs none, the PDF brings its own;
// no runtime folder either, which the PDF's drawing makes for itself.
Run RunProgram(const QStringList& arguments, const QString& locale = "C.UTF-8",
               const QStringList& extraEnvironment = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_NUMERIC", "XDG_RUNTIME_DIR"})
    environment.remove(name);
  environment.insert("LC_ALL", locale);
  for (const QString& setting : extraEnvironment)
    environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
  process.setProcessEnvironment(environment);
  process.start(kProgram, arguments);
  if (!process.waitForFinished(20000)) {
    process.kill();
    process.waitForFinished();
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// A run's settings that make the dynamic loader trace, into the folder, each
// library it starts.
QStringList LibraryTrace(const QTemporaryDir& trace) {
  return {"LD_DEBUG=libs", "LD_DEBUG_OUTPUT=" + trace.filePath("libs")};
}

// The window system's libraries the traced run started (Qt Gui, Widgets,
// PrintSupport and what they bring: X, fontconfig, FreeType, GL); one entry
// more, that says so, when there is no trace at all.
QStringList WindowSystemLibraries(const QTemporaryDir& trace) {
  static const QRegularExpression windowLibrary(
      "calling init: (\\S*/lib(Qt6(Gui|Widgets|PrintSupport)|xcb|X11|fontconfig|freetype|GL|EGL)[^/\\s]*)");
  QStringList started;
  bool traced = false;
  for (const QFileInfo& info : QDir(trace.path()).entryInfoList(QDir::Files)) {
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(file.readAll());
    traced = traced || text.contains("calling init: ");
    for (const QRegularExpressionMatch& match : windowLibrary.globalMatch(text)) started << match.captured(1);
  }
  if (!traced) started << "(the loader traced nothing)";
  return started;
}

// A run that may start no window system: Qt names each platform plugin it
// looks at on standard error, and the window system's libraries the loader
// started are added to the standard error seen, which the caller wants empty.
Run RunWithoutWindowSystem(const QStringList& arguments) {
  const QTemporaryDir trace;
  Run run = RunProgram(arguments, "C.UTF-8", QStringList{"QT_DEBUG_PLUGINS=1"} + LibraryTrace(trace));
  const QStringList started = WindowSystemLibraries(trace);
  if (!started.isEmpty()) run.err += "the window system's libraries started: " + started.join(' ');
  return run;
}

// The report window's advice for the two kinds of results that do not belong
// to the current texts (LabReport.h).
const QString kNotCalculated =
    "Результаты не рассчитаны по текущим измерениям. Нажмите «Рассчитать» в окне «Исследование сопротивления "
    "движения вагонетки», затем «Рассчитать» в окне «Обработка результатов».";
const QString kResultsNotCalculated =
    "Таблица результатов не рассчитана по текущим данным и коэффициенту Стьюдента. Нажмите «Рассчитать» в "
    "окне "
    "«Обработка результатов».";

QString Poppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(20000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

int CountColour(const QImage& image, const QColor& colour, int tolerance) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      count += std::abs(pixel.red() - colour.red()) <= tolerance &&
               std::abs(pixel.green() - colour.green()) <= tolerance &&
               std::abs(pixel.blue() - colour.blue()) <= tolerance;
    }
  return count;
}

// The tables the rows of savedFiles run over.
struct SavedTables {
  QString good;   // the worked example
  QString slip;   // trial 10 a slip
  QString point;  // the worked example with "." in its numbers
  QString named;  // the worked example saved with t 2,3, a student's name and group
  QString noT;    // the worked example saved with the t field left empty
};

// The same texts with "." where they have ",".
std::vector<std::string> WithDecimalPoint(const std::vector<std::string>& texts) {
  std::vector<std::string> withPoint;
  withPoint.reserve(texts.size());
  for (const std::string& text : texts)
    withPoint.push_back(QString::fromStdString(text).replace(',', '.').toStdString());
  return withPoint;
}

// Rows of good files: the stated result and the checks the report adds.
void AddStatedResultRows(const SavedTables& tables) {
  // good files: the stated result, the checks
  QTest::newRow("good") << QStringList{"--report", tables.good, "--t", "2,3", "--separator", ","} << "C.UTF-8"
                        << 0 << "Результат измерения: x = 0,0500 ± 0,0013 (P = 0,95; n = 10)"
                        << "";
  QTest::newRow("good_locale_comma") << QStringList{"--report", tables.good, "--t", "2,3"} << "ru_RU.UTF-8"
                                     << 0 << "Результат расчёта: х= 0,05 ± 0,0012829"
                                     << "";
  QTest::newRow("good_point") << QStringList{"--t", "2.3", "--report", tables.point} << "C.UTF-8" << 0
                              << "x = 0.0500 ± 0.0013 (P = 0.95; n = 10)"
                              << "";
  QTest::newRow("wrong_row") << QStringList{"--report", tables.good, "--t", "12,7", "--separator", ","}
                             << "C.UTF-8" << 0
                             << "Внимание: коэффициент Стьюдента t = 12,7 не соответствует таблице для n = 10"
                             << "";
  QTest::newRow("slip") << QStringList{"--report", tables.slip, "--t", "2,3", "--separator", ","} << "C.UTF-8"
                        << 0 << "Опыт 10 подозревается в грубой ошибке («промах»): G = 2,846"
                        << "";
}

// Rows of a file or a t that cannot be read: status 1 and the reason.
void AddUnreadableInputRows(const QTemporaryDir& folder, const SavedTables& tables) {
  // bad files
  const QString missing = folder.filePath("missing.csv");
  QTest::newRow("missing_file") << QStringList{"--report", missing, "--t", "2,3"} << "C.UTF-8" << 1 << ""
                                << "Не удалось открыть файл «" + missing +
                                       "»: " + QString::fromStdString(SystemReason(ENOENT)) + ".";
  const QString garbage = folder.filePath("garbage.csv");
  PutFile(garbage, "a;b\r\n");
  QTest::newRow("not_a_table") << QStringList{"--report", garbage, "--t", "2,3"} << "C.UTF-8" << 1 << ""
                               << "Файл «" + garbage + "», строка 1: полей в записи: 2, а нужно 6.";
  // a bad t
  QTest::newRow("t_wrong_separator") << QStringList{"--report", tables.good, "--t", "2.3", "--separator", ","}
                                     << "C.UTF-8" << 1 << ""
                                     << "'2.3' is not a valid floating point value.";
  QTest::newRow("t_empty") << QStringList{"--report", tables.good, "--t", "", "--separator", ","} << "C.UTF-8"
                           << 1 << ""
                           << "'' is not a valid floating point value.";
}

// Rows of each fault of the calculation, quoted as the error report quotes it.
void AddCalculationFaultRows(const QTemporaryDir& folder, const SavedTables& tables) {
  // each calculation fault
  // the report says what the report window says, standard error names the file, trial and column
  QTest::newRow("cell_not_a_number")
      << QStringList{"--report", tables.point, "--t", "2,3", "--separator", ","} << "C.UTF-8" << 1
      << kNotCalculated
      << "Файл «" + tables.point + "», опыт 1, столбец h: '0.05' is not a valid floating point value.";
  // a long text is quoted by its first 200 characters and its length (a cell
  // as long as a file may hold; t as long as one argument may be, 128 KiB)
  std::vector<std::string> longHeight = kExample;
  longHeight[0] = std::string(1000000, 'x');
  const QString longTable = SaveTable(folder, "long.csv", longHeight);
  QTest::newRow("cell_of_a_megabyte")
      << QStringList{"--report", longTable, "--t", "2,3", "--separator", ","} << "C.UTF-8" << 1
      << kNotCalculated
      << "Файл «" + longTable + "», опыт 1, столбец h: '" + QString(200, 'x') + QChar(0x2026) +
             "' (всего символов: 1000000) is not a valid floating point value.";
  QTest::newRow("t_long") << QStringList{"--report",    tables.good, "--t", QString(50000, QChar(0x0436)),
                                         "--separator", ","}
                          << "C.UTF-8" << 1 << ""
                          << "'" + QString(200, QChar(0x0436)) + QChar(0x2026) +
                                 "' (всего символов: 50000) is not a valid floating point value.";
  // an arithmetic fault in a trial: its coefficient x_i cannot be calculated
  const QString zeroDivide = SaveTable(folder, "zd.csv", kExample, "1", "-1");
  QTest::newRow("zero_divide") << QStringList{"--report", zeroDivide, "--t", "2,3", "--separator", ","}
                               << "C.UTF-8" << 1 << kNotCalculated
                               << "Файл «" + zeroDivide +
                                      "», опыт 1, столбец x_i: Floating point division by zero.";
  const QString invalid = SaveTable(folder, "io.csv", std::vector<std::string>(10, "0"), "1", "-1");
  QTest::newRow("invalid_op") << QStringList{"--report", invalid, "--t", "2,3", "--separator", ","}
                              << "C.UTF-8" << 1 << kNotCalculated
                              << "Файл «" + invalid +
                                     "», опыт 1, столбец x_i: Invalid floating point operation.";
  const QString overflow = SaveTable(folder, "of.csv", std::vector<std::string>(10, "1E400"));
  QTest::newRow("overflow") << QStringList{"--report", overflow, "--t", "2,3", "--separator", ","}
                            << "C.UTF-8" << 1 << kNotCalculated
                            << "Файл «" + overflow + "», опыт 1, столбец x_i: Floating point overflow.";
  // the mean is zero and Δx is not: the results window's k_γ divides by zero
  const std::vector<std::string> aroundZero = {"0,01",  "-0,01", "0,01",  "-0,01", "0,01",
                                               "-0,01", "0,01",  "-0,01", "0,01",  "-0,01"};
  const QString zeroMean = SaveTable(folder, "zm.csv", aroundZero);
  QTest::newRow("zero_mean") << QStringList{"--report", zeroMean, "--t", "2,3", "--separator", ","}
                             << "C.UTF-8" << 1 << kResultsNotCalculated
                             << "Файл «" + zeroMean + "», столбец x̄: Floating point division by zero.";
}

// Rows of a command line the program cannot take: status 2 and the usage.
void AddUsageErrorRows(const SavedTables& tables) {
  // the command line itself: a usage error, status 2
  QTest::newRow("unknown_argument") << QStringList{"--report", tables.good, "--t", "2,3", "--colour"}
                                    << "C.UTF-8" << 2 << ""
                                    << "неизвестный аргумент «--colour»";
  QTest::newRow("t_twice") << QStringList{"--report", tables.good, "--t", "2,3", "--t", "2,3"} << "C.UTF-8"
                           << 2 << ""
                           << "«--t» задан дважды";
  // another argument is another table: a summary, where the missing one has its row
  QTest::newRow("second_table") << QStringList{"--report", tables.good,   "--t", "2,3",
                                               "more.csv", "--separator", ","}
                                << "C.UTF-8" << 1 << "Не удалось открыть файл «more.csv»: "
                                << "";
  QTest::newRow("help_beside_report")
      << QStringList{"--report", tables.good, "--t", "2,3", "--help"} << "C.UTF-8" << 2 << ""
      << "«--help» не сочетается с «--report»";
  QTest::newRow("qt_option_beside_report")
      << QStringList{"--report", tables.good, "--t", "2,3", "-platform", "xcb"} << "C.UTF-8" << 2 << ""
      << "«-platform» относится к окнам и не сочетается с «--report»";
  // an option's value is the next argument; another option there is a value forgotten
  QTest::newRow("t_value_is_report") << QStringList{"--t", "--report"} << "C.UTF-8" << 2 << ""
                                     << "после «--t» нет значения";
  QTest::newRow("separator_value_is_report")
      << QStringList{"--separator", "--report", "--t", "2,3"} << "C.UTF-8" << 2 << ""
      << "после «--separator» нет значения";
  QTest::newRow("pdf_value_is_help") << QStringList{"--report", tables.good, "--t", "2,3", "--pdf", "--help"}
                                     << "C.UTF-8" << 2 << ""
                                     << "после «--pdf» нет значения";
  QTest::newRow("t_last") << QStringList{"--report", tables.good, "--t"} << "C.UTF-8" << 2 << ""
                          << "после «--t» нет значения";
  QTest::newRow("t_negative") << QStringList{"--report", tables.good, "--t", "-2,3", "--separator", ","}
                              << "C.UTF-8" << 0 << "t = -2,3"
                              << "";
}

// Rows of a report without --t: the t saved in the file, or a failure that
// names the file; --t given wins over the file's. The student's name and
// group the file holds head the report.
void AddSavedTextRows(const SavedTables& tables) {
  QTest::newRow("t_from_file") << QStringList{"--report", tables.named, "--separator", ","} << "C.UTF-8" << 0
                               << "t = 2,3\n"
                               << "";
  QTest::newRow("result_with_t_from_file")
      << QStringList{"--report", tables.named, "--separator", ","} << "C.UTF-8" << 0
      << "Результат измерения: x = 0,0500 ± 0,0013 (P = 0,95; n = 10)"
      << "";
  QTest::newRow("name_and_group_from_file")
      << QStringList{"--report", tables.named, "--separator", ","} << "C.UTF-8" << 0
      << "Студент: Иванова \"Аня\"; А. П.\nГруппа: ФИ-21\n"
      << "";
  QTest::newRow("given_t_wins") << QStringList{"--report", tables.named, "--t", "12,7", "--separator", ","}
                                << "C.UTF-8" << 0 << "t = 12,7\n"
                                << "";
  QTest::newRow("given_t_for_an_empty_one")
      << QStringList{"--report", tables.noT, "--t", "2,3", "--separator", ","} << "C.UTF-8" << 0
      << "t = 2,3\n"
      << "";
  QTest::newRow("no_t_in_an_old_file")
      << QStringList{"--report", tables.good} << "C.UTF-8" << 1 << ""
      << "В файле «" + tables.good + "» нет коэффициента Стьюдента: задайте его параметром «--t».";
  QTest::newRow("no_t_typed") << QStringList{"--report", tables.noT} << "C.UTF-8" << 1 << ""
                              << "В файле «" + tables.noT +
                                     "» коэффициент Стьюдента не введён: задайте его параметром «--t».";
}

// Rows of the forms an argument's value may take.
void AddArgumentFormRows(const SavedTables& tables) {
  // the value after "="
  QTest::newRow("equals_form") << QStringList{"--report=" + tables.good, "--t=2,3", "--separator=,"}
                               << "C.UTF-8" << 0
                               << "Результат измерения: x = 0,0500 ± 0,0013 (P = 0,95; n = 10)"
                               << "";
  QTest::newRow("equals_empty_t") << QStringList{"--report", tables.good, "--t=", "--separator", ","}
                                  << "C.UTF-8" << 1 << ""
                                  << "'' is not a valid floating point value.";
  // the separator is "," or "." and nothing else
  QTest::newRow("separator_point") << QStringList{"--report", tables.point, "--t", "2.3", "--separator", "."}
                                   << "ru_RU.UTF-8" << 0 << "x = 0.0500 ± 0.0013 (P = 0.95; n = 10)"
                                   << "";
  for (const char* separator : {",,", "1", "-", "e", "E", "+", ";", "", "٫"})
    QTest::addRow("separator_%s", separator)
        << QStringList{"--report", tables.good, "--t", "2,3", "--separator", separator} << "C.UTF-8" << 2
        << "" << QStringLiteral("разделитель «%1» должен быть «,» или «.»").arg(QString::fromUtf8(separator));
}

// Every entry of a folder, hidden ones too.
QStringList EntriesOf(const QString& path) {
  return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The report of `table` written to `pdf` with nothing said. The run has its
// own temporary folder, unless `environment` names one; what the run makes
// there it removes, and it makes nothing at the root.
void ReportIntoPdfLeavingNothingBehind(const QString& table, const QStringList& coefficient,
                                       const QString& pdf, const QStringList& environment) {
  const QTemporaryDir temporary;
  QVERIFY(temporary.isValid());
  const QStringList rootBefore = EntriesOf("/");
  const Run run =
      RunProgram(QStringList{"--report", table} + coefficient + QStringList{"--pdf", pdf, "--separator", ","},
                 "C.UTF-8", QStringList{"TMPDIR=" + temporary.path()} + environment);
  QCOMPARE(run.exitCode, 0);
  QVERIFY(run.out.isEmpty());
  QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
  QCOMPARE(EntriesOf(temporary.path()), QStringList());
  QCOMPARE(EntriesOf("/"), rootBefore);
}

void CheckOnePageHoldingTexts(const QString& pdf, const QStringList& texts) {
  QVERIFY(Poppler("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
  const QString text = Poppler("pdftotext", {pdf, "-"});
  for (const QString& part : texts) QVERIFY2(text.contains(part), qPrintable(part + "\n" + text));
}

// The page's faces, embedded, and no other.
void CheckOnlyThePagesFacesEmbedded(const QString& pdf) {
  const QStringList fonts = Poppler("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
  QStringList faces;
  for (const QString& line : fonts) faces << line.section(' ', 0, 0).section('+', -1);
  faces.sort();
  QCOMPARE(faces, (QStringList{"LiberationSerif", "LiberationSerif-Bold", "LiberationSerif-Italic"}));
  for (const QString& line : fonts) QVERIFY2(line.contains(" yes "), qPrintable(line));
}

// The band x̄ ± Δx, the blue points and, for a slip, its red point.
void CheckPlotOnThePage(const QString& pdf, bool slip) {
  Poppler("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, pdf});
  const QImage page(pdf + ".png");
  QVERIFY(!page.isNull());
  QVERIFY(CountColour(page, kPlotBandColour, 6) > 2000);
  QVERIFY(CountColour(page, kPlotPointColour, 30) > 20);
  const int red = CountColour(page, kPlotSlipColour, 40);
  QVERIFY2(slip ? red > 5 : red == 0, qPrintable(QString::number(red)));
}

}  // namespace

class TestReportCommand : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void savedFiles_data();
  void savedFiles();
  void pdfOfOnePageWithItsPlot_data();
  void pdfOfOnePageWithItsPlot();
  void pdfNeverReplacesTheTable_data();
  void pdfNeverReplacesTheTable();
  void sameReportAsTheReportWindow_data();
  void sameReportAsTheReportWindow();
  void classSummary_data();
  void classSummary();
  void summaryCsvBytes();
  void summaryPdfPages();

 private:
  QTemporaryDir folder_;
};

void TestReportCommand::initTestCase() {
  QVERIFY(folder_.isValid());
  QVERIFY2(QFile::exists(kProgram), qPrintable(kProgram));
}

void TestReportCommand::savedFiles_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("out");  // a part of standard output; empty: nothing is written there
  QTest::addColumn<QString>("err");  // standard error's first line, exactly; empty: nothing
  const SavedTables tables{
      SaveTable(folder_, "good.csv", kExample), SaveTable(folder_, "slip.csv", kSlip),
      SaveTable(folder_, "point.csv", WithDecimalPoint(kExample), "0.5", "0.5"),
      SaveTable(folder_, "named.csv", kExample, "0,5", "0,5", {"2,3", "Иванова \"Аня\"; А. П.", "ФИ-21"}),
      SaveTable(folder_, "no-t.csv", kExample, "0,5", "0,5", {"", "Петров", ""})};
  AddStatedResultRows(tables);
  AddUnreadableInputRows(folder_, tables);
  AddCalculationFaultRows(folder_, tables);
  AddUsageErrorRows(tables);
  AddSavedTextRows(tables);
  AddArgumentFormRows(tables);
}

void TestReportCommand::savedFiles() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, locale);
  QFETCH(int, exitCode);
  QFETCH(QString, out);
  QFETCH(QString, err);
  const Run run = RunProgram(arguments, locale);
  QCOMPARE(run.exitCode, exitCode);
  if (out.isEmpty()) {
    QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
  } else {
    QVERIFY2(run.out.contains(out), qPrintable(run.out));
  }
  if (err.isEmpty()) {
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
  } else {
    QCOMPARE(run.err.split('\n').first(), err);
  }
  // A usage error says how the program is called; a failed report does not.
  QCOMPARE(run.err.contains("Использование: vagonetka"), exitCode == 2);
}

void TestReportCommand::pdfOfOnePageWithItsPlot_data() {
  QTest::addColumn<QString>("table");
  QTest::addColumn<QStringList>("coefficient");  // the arguments that give t, if any
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<bool>("slip");
  QTest::addColumn<QStringList>("environment");
  const QStringList machineFonts;
  const QStringList t{"--t", "2,3"};
  // A font configuration with no font folder: the machine offers no face at
  // all, and the page's text must come from the faces built into the program.
  const QString noFontsConfig = folder_.filePath("no-fonts.conf");
  QFile config(noFontsConfig);
  QVERIFY(config.open(QIODevice::WriteOnly));
  config.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  config.close();
  const QStringList noFonts{"FONTCONFIG_FILE=" + noFontsConfig};
  const QStringList exampleTexts{"x = 0,0500 ± 0,0013 (P = 0,95; n = 10)", "0,0530000", "0,0012829000",
                                 "Промахов нет"};
  QTest::newRow("example") << SaveTable(folder_, "pdf_good.csv", kExample) << t << exampleTexts << false
                           << machineFonts;
  QTest::newRow("slip") << SaveTable(folder_, "pdf_slip.csv", kSlip) << t
                        << QStringList{"x = 0,0500 ± 0,0023 (P = 0,95; n = 10)", "0,0410000", "-0,0090000000",
                                       "Повторите измерение опыта 10."}
                        << true << machineFonts;
  // without --t: the file's t, and its name and group in the page's header
  QTest::newRow("example_t_and_names_from_file")
      << SaveTable(folder_, "pdf_named.csv", kExample, "0,5", "0,5", {"2,3", "Иванова А. П.", "ФИ-21"})
      << QStringList{} << exampleTexts + QStringList{"Иванова А. П.", "ФИ-21"} << false << machineFonts;
  QTest::newRow("example_no_machine_fonts")
      << SaveTable(folder_, "pdf_nofonts.csv", kExample) << t << exampleTexts << false << noFonts;
  // TMPDIR naming no folder: Qt's own runtime folder would go to the root.
  QTest::newRow("example_no_temporary_folder")
      << SaveTable(folder_, "pdf_notmp.csv", kExample) << t << exampleTexts << false
      << QStringList{"TMPDIR=" + folder_.filePath("no-such-folder")};
}

void TestReportCommand::pdfOfOnePageWithItsPlot() {
  QFETCH(QString, table);
  QFETCH(QStringList, coefficient);
  QFETCH(QStringList, texts);
  QFETCH(bool, slip);
  QFETCH(QStringList, environment);
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("poppler-utils are not installed");
  const QString pdf = table + ".pdf";
  ReportIntoPdfLeavingNothingBehind(table, coefficient, pdf, environment);
  if (QTest::currentTestFailed()) return;
  CheckOnePageHoldingTexts(pdf, texts);
  if (QTest::currentTestFailed()) return;
  CheckOnlyThePagesFacesEmbedded(pdf);
  if (QTest::currentTestFailed()) return;
  CheckPlotOnThePage(pdf, slip);
}

// The PDF named by any other name of the table itself is refused before
// anything is written: the table keeps its measurements and nothing is left
// beside it.
void TestReportCommand::pdfNeverReplacesTheTable_data() {
  QTest::addColumn<QString>("pdfName");  // how the PDF names the table "t.csv"
  QTest::addColumn<QString>("link");     // "symbolic" or "hard": the PDF's name is such a link to it
  QTest::newRow("same_name") << "t.csv"
                             << "";
  QTest::newRow("another_path") << "./sub/../t.csv"
                                << "";
  QTest::newRow("symbolic_link") << "link.pdf"
                                 << "symbolic";
  QTest::newRow("hard_link") << "hard.pdf"
                             << "hard";
}

void TestReportCommand::pdfNeverReplacesTheTable() {
  QFETCH(QString, pdfName);
  QFETCH(QString, link);
  const QTemporaryDir rowFolder;
  QVERIFY(rowFolder.isValid());
  const QDir folder(rowFolder.path());
  QVERIFY(folder.mkdir("sub"));
  const QString table = SaveTable(rowFolder, "t.csv", kExample);
  QFile tableFile(table);
  QVERIFY(tableFile.open(QIODevice::ReadOnly));
  const QByteArray saved = tableFile.readAll();
  tableFile.close();
  const QString pdf = folder.filePath(pdfName);
  if (link == "symbolic") QVERIFY(QFile::link("t.csv", pdf));
  if (link == "hard")
    QCOMPARE(::link(QFile::encodeName(table).constData(), QFile::encodeName(pdf).constData()), 0);
  const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

  const Run run = RunProgram({"--report", table, "--t", "2,3", "--pdf", pdf, "--separator", ","});
  QCOMPARE(run.exitCode, 1);
  QVERIFY(run.out.isEmpty());
  QCOMPARE(run.err, "Отчёт не записан: «" + pdf + "» — это сам файл измерений «" + table +
                        "», отчёт заменил бы его.\n");
  QVERIFY(tableFile.open(QIODevice::ReadOnly));
  QCOMPARE(tableFile.readAll(), saved);
  QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

// The student's session in the windows: the measurements typed, the input
// window's "Рассчитать" pressed or not, then h of trial 3 changed or not, the
// table saved, and the results window's "Рассчитать" with t 2,3. The command
// line's report of the saved file is the report window's, word for word.
void TestReportCommand::sameReportAsTheReportWindow_data() {
  QTest::addColumn<bool>("calculated");
  QTest::addColumn<QString>("changedHeight");  // h of trial 3 after "Рассчитать"; empty: unchanged
  QTest::addColumn<int>("exitCode");
  QTest::newRow("calculated") << true << "" << 0;
  QTest::newRow("h_changed_after_calculating") << true << "0,058" << 1;
  QTest::newRow("never_calculated") << false << "" << 1;
}

void TestReportCommand::sameReportAsTheReportWindow() {
  QFETCH(bool, calculated);
  QFETCH(QString, changedHeight);
  QFETCH(int, exitCode);
  // A copy: the setting changes below, which the check cannot see.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::string separator = DecimalSeparator();
  SetDecimalSeparator(",");
  const LabWindows windows;
  FillMeasurements(Form1->StringGrid1, [](int row) {
    return Trial{QString::fromStdString(kExample[static_cast<std::size_t>(row - 1)]), "0,5", "0,5"};
  });
  if (calculated) Form1->BitBtn6->click();
  GridCells input(*Form1->StringGrid1);
  if (!changedHeight.isEmpty()) input.setCell(InputTable::kHColumn, 3, changedHeight.toStdString());
  const QString table = folder_.filePath(QStringLiteral("session_%1.csv").arg(QTest::currentDataTag()));
  SaveTableFile(input, table.toStdString());
  Form3->Edit1()->setText("2,3");
  Form3->BitBtn9->click();
  const LabReport windowReport = BuildLabReport(TakeLabSnapshot());
  SetDecimalSeparator(separator);

  const Run run = RunProgram({"--report", table, "--t", "2,3", "--separator", ","});
  QCOMPARE(run.exitCode, exitCode);
  const QString date = run.out.section('\n', 3, 3).section(": ", 1);
  SetDecimalSeparator(",");
  const QString windowText =
      QString::fromStdString(ReportPlainText(windowReport, table.toStdString(), date.toStdString()));
  SetDecimalSeparator(separator);
  QCOMPARE(run.out, windowText);
  if (exitCode == 0) {
    QVERIFY(run.err.isEmpty());
  } else {
    QVERIFY2(run.out.contains(kNotCalculated), qPrintable(run.out));
    QCOMPARE(run.err, "Файл «" + table + "»: " + kNotCalculated + "\n");
  }
}

// Tables of a class: the summary's rows in the order the files are given,
// a folder's .csv files in name order, a table that fails in its row.
void TestReportCommand::classSummary_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QStringList>("rows");  // each row's beginning, in order, after the captions
  const QString good = SaveTable(folder_, "class_good.csv", kExample);
  const QString slip = SaveTable(folder_, "class_slip.csv", kSlip);
  const QString own = SaveTable(folder_, "class_own.csv", kExample, "0,5", "0,5",
                                TableFileTexts{"1,83", "Иванова А. П.", "ФИ-21"});
  const QString missing = folder_.filePath("class_missing.csv");
  const QString stale = folder_.filePath("class_stale.csv");
  CellGrid staleTable = CalculatedTable(kExample, "0,5", "0,5");
  staleTable.setCell(InputTable::kHColumn, 3, "0,058");
  SaveTableFile(staleTable, stale.toStdString());

  // one bad file among good ones stops nothing
  QTest::newRow("files_one_missing") << QStringList{"--report", good,  missing,       slip,
                                                    "--t",      "2,3", "--separator", ","}
                                     << 1 << QStringList{good + "  ", missing + "  ", slip + "  "};
  QTest::newRow("all_good") << QStringList{"--report", good, slip, "--t", "2,3", "--separator", ","} << 0
                            << QStringList{good + "  ", slip + "  "};
  // without --t each table's own t, student and group
  QTest::newRow("own_t") << QStringList{"--report", own, good, "--separator", ","} << 1
                         << QStringList{own + " ", good + " "};
  QTest::newRow("stale") << QStringList{"--report", stale, good, "--t", "2,3", "--separator", ","} << 1
                         << QStringList{stale + " ", good + " "};

  // a folder: its .csv files in any case, in name order; no hidden file, no subfolder
  const QString folder = folder_.filePath("class");
  QVERIFY(QDir().mkpath(folder + "/sub.csv"));
  for (const char* name : {"b.csv", "A.CSV", "Ю.csv", ".hidden.csv", "sub.csv/c.csv"})
    SaveTable(folder_, "class/" + QString::fromUtf8(name), kExample);
  PutFile(folder + "/notes.txt", "не таблица");
  QTest::newRow("folder") << QStringList{"--report", folder, "--t", "2,3", "--separator", ","} << 0
                          << QStringList{folder + "/A.CSV ", folder + "/b.csv ", folder + "/Ю.csv "};
  // a folder is a class even with one table in it
  QVERIFY(QDir().mkpath(folder_.filePath("one")));
  SaveTable(folder_, "one/a.csv", kExample);
  QTest::newRow("folder_of_one") << QStringList{"--report",    folder_.filePath("one/"),
                                                "--t",         "2,3",
                                                "--separator", ","}
                                 << 0 << QStringList{folder_.filePath("one/a.csv") + "  "};
  QVERIFY(QDir().mkpath(folder_.filePath("empty")));
  QTest::newRow("empty_folder_and_file")
      << QStringList{"--report", folder_.filePath("empty"), good, "--t", "2,3", "--separator", ","} << 1
      << QStringList{folder_.filePath("empty") + " ", good + " "};
}

namespace {

// One row of the summary, for `file`: its result or the reason it has none.
void SummaryRowStatesResultOrReason(const QString& line, const QString& file) {
  const bool stated = line.contains(QRegularExpression(" 0,0500 ± 0,00(13|10|23) "));
  QVERIFY2(stated != line.contains("«" + file + "»"), qPrintable(line));
  if (file.contains("own"))
    QVERIFY2(line.contains(QRegularExpression(" Иванова А. П.  ФИ-21 .* 0,0500 ± 0,0010  0,9 ")),
             qPrintable(line));
  if (file.contains("slip")) QVERIFY2(line.contains("опыт 10 (G = 2,846)"), qPrintable(line));
  if (file.contains("missing"))
    QVERIFY2(line.endsWith("Не удалось открыть файл «" + file +
                           "»: " + QString::fromStdString(SystemReason(ENOENT)) + "."),
             qPrintable(line));
  if (file.contains("stale")) QVERIFY2(line.endsWith(kNotCalculated), qPrintable(line));
  if (file.contains("empty"))
    QVERIFY2(line.endsWith("В папке «" + file + "» нет файлов .csv."), qPrintable(line));
}

}  // namespace

void TestReportCommand::classSummary() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QStringList, rows);
  // The text summary starts no window system and loads none of its libraries.
  const Run run = RunWithoutWindowSystem(arguments);
  QCOMPARE(run.exitCode, exitCode);
  QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
  QStringList lines = run.out.split('\n');
  QVERIFY2(lines.size() > 5 && lines[0] == "Сводка по файлам измерений", qPrintable(run.out));
  const qsizetype captions =
      lines.indexOf(QRegularExpression("^Файл +Студент +Группа +x̄ +Δx +Результат +P +Промах +Причина$"));
  QVERIFY2(captions > 0, qPrintable(run.out));
  lines = lines.mid(captions + 1, rows.size() + 1);
  QCOMPARE(lines.last(), QString());  // no row more
  for (qsizetype i = 0; i < rows.size(); ++i) QVERIFY2(lines[i].startsWith(rows[i]), qPrintable(lines[i]));
  // A row with a result shows it; a row without one says why, naming its file.
  for (qsizetype i = 0; i < rows.size(); ++i) {
    SummaryRowStatesResultOrReason(lines[i], rows[i].section(' ', 0, 0));
    if (QTest::currentTestFailed()) return;
  }
  const qsizetype failed =
      std::count_if(lines.begin(), lines.end(), [](const QString& line) { return line.contains("«"); });
  QVERIFY(run.out.endsWith(QStringLiteral("Файлов: %1, с результатом: %2, без результата: %3\n")
                               .arg(rows.size())
                               .arg(rows.size() - failed)
                               .arg(failed)));
}

// The summary's CSV, byte for byte, as the table file is written; nothing on
// standard output, no window system started; written also when a file
// fails, with status 1.
void TestReportCommand::summaryCsvBytes() {
  const QString good = SaveTable(folder_, "csv_good.csv", kExample, "0,5", "0,5",
                                 TableFileTexts{std::nullopt, "Петров; \"Пётр\"", "ФИ-21"});
  const QString missing = folder_.filePath("csv_missing.csv");
  const QString csv = folder_.filePath("class.csv");
  const Run run =
      RunWithoutWindowSystem({"--report", good, missing, "--t", "1,83", "--separator", ",", "--csv", csv});
  QCOMPARE(run.exitCode, 1);
  QVERIFY(run.out.isEmpty());
  QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
  QFile file(csv);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray expected =
      "\xEF\xBB\xBF"
      "Файл;Студент;Группа;x̄;Δx;Результат;P;Промах;Причина\r\n" +
      good.toUtf8() + ";\"Петров; \"\"Пётр\"\"\";ФИ-21;0,0500000;0,0010207000;0,0500 ± 0,0010;0,9;нет;\r\n" +
      missing.toUtf8() + ";;;;;;;;Не удалось открыть файл «" + missing.toUtf8() +
      "»: " + QByteArray::fromStdString(SystemReason(ENOENT)) + ".\r\n";
  QCOMPARE(file.readAll(), expected);
}

// The summary page, then the report page of each table that could be read.
void TestReportCommand::summaryPdfPages() {
  if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) QSKIP("poppler-utils are not installed");
  const QString good = SaveTable(folder_, "pdf_class_good.csv", kExample);
  const QString slip = SaveTable(folder_, "pdf_class_slip.csv", kSlip);
  const QString missing = folder_.filePath("pdf_class_missing.csv");
  const QString pdf = folder_.filePath("class.pdf");
  // Drawing the pages is what loads the window system's libraries.
  const QTemporaryDir trace;
  const Run run =
      RunProgram({"--report", good, missing, slip, "--t", "2,3", "--separator", ",", "--pdf", pdf}, "C.UTF-8",
                 LibraryTrace(trace));
  QVERIFY2(WindowSystemLibraries(trace).join(' ').contains("libQt6Gui"),
           qPrintable(WindowSystemLibraries(trace).join(' ')));
  QCOMPARE(run.exitCode, 1);
  QVERIFY(run.out.isEmpty());
  QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
  QVERIFY2(Poppler("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+3\\n")),
           qPrintable(Poppler("pdfinfo", {pdf})));
  const QString summary = Poppler("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
  QVERIFY2(summary.contains("Сводка по файлам измерений") &&
               summary.contains("Файлов: 3, с результатом: 2, без результата: 1"),
           qPrintable(summary));
  const QString second = Poppler("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
  QVERIFY2(second.contains("x = 0,0500 ± 0,0013 (P = 0,95; n = 10)") && second.contains("pdf_class_good.csv"),
           qPrintable(second));
  const QString third = Poppler("pdftotext", {"-f", "3", "-l", "3", pdf, "-"});
  QVERIFY2(third.contains("Повторите измерение опыта 10.") && third.contains("pdf_class_slip.csv"),
           qPrintable(third));
}

QTEST_MAIN(TestReportCommand)
#include "tst_reportcommand.moc"
