// The command line report, run as the teacher runs it: the program itself
// over a table of saved files (good ones, and one for each kind of failure),
// with no display at all. Its text, its exit status and its messages, and the
// PDF it writes: one page, the stated result and the numbers in its text,
// and the plot drawn on it.
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <vector>

#include "TestFiles.h"
#include "core/lab/TrialCoefficients.h"
#include "core/system/SystemReason.h"
#include "core/table/CellTable.h"
#include "core/table/TableFile.h"
#include "ui/report/ReportPlot.h"

namespace {

const QString kProgram = QStringLiteral(LAB_PROGRAM_DIR "/vagonetka");

const std::vector<std::string> kExample = {"0,05", "0,052", "0,048", "0,051", "0,049",
                                           "0,05", "0,05",  "0,053", "0,047", "0,05"};
const std::vector<std::string> kSlip = {"0,051", "0,051", "0,051", "0,051", "0,051",
                                        "0,051", "0,051", "0,051", "0,051", "0,041"};

// A table saved as the program saves it: h as given, L1 = L2 = the given texts.
QString SaveTable(const QTemporaryDir& folder, const QString& name, const std::vector<std::string>& heights,
                  const std::string& l1 = "0,5", const std::string& l2 = "0,5") {
  CellGrid table(InputTable::kColumnCount, InputTable::kRowCount);
  WriteInputTableLabels(table);
  for (int row = 1; row <= kTrialCount; ++row) {
    table.setCell(1, row, heights[static_cast<std::size_t>(row - 1)]);
    table.setCell(2, row, l1);
    table.setCell(3, row, l2);
  }
  QString path = folder.filePath(name);
  SaveTableFile(table, path.toStdString());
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
  QTest::newRow("cell_not_a_number") << QStringList{"--report", tables.point,  "--t",
                                                    "2,3",      "--separator", ","}
                                     << "C.UTF-8" << 1 << ""
                                     << "'0.05' is not a valid floating point value.";
  // a long text is quoted by its first 200 characters and its length (a cell
  // as long as a file may hold; t as long as one argument may be, 128 KiB)
  std::vector<std::string> longHeight = kExample;
  longHeight[0] = std::string(1000000, 'x');
  QTest::newRow("cell_of_a_megabyte")
      << QStringList{"--report", SaveTable(folder, "long.csv", longHeight), "--t", "2,3", "--separator", ","}
      << "C.UTF-8" << 1 << ""
      << "'" + QString(200, 'x') + QChar(0x2026) +
             "' (всего символов: 1000000) is not a valid floating point value.";
  QTest::newRow("t_long") << QStringList{"--report",    tables.good, "--t", QString(50000, QChar(0x0436)),
                                         "--separator", ","}
                          << "C.UTF-8" << 1 << ""
                          << "'" + QString(200, QChar(0x0436)) + QChar(0x2026) +
                                 "' (всего символов: 50000) is not a valid floating point value.";
  QTest::newRow("zero_divide") << QStringList{"--report",    SaveTable(folder, "zd.csv", kExample, "1", "-1"),
                                              "--t",         "2,3",
                                              "--separator", ","}
                               << "C.UTF-8" << 1 << ""
                               << "Floating point division by zero.";
  QTest::newRow("invalid_op")
      << QStringList{"--report",    SaveTable(folder, "io.csv", std::vector<std::string>(10, "0"), "1", "-1"),
                     "--t",         "2,3",
                     "--separator", ","}
      << "C.UTF-8" << 1 << ""
      << "Invalid floating point operation.";
  QTest::newRow("overflow") << QStringList{"--report",
                                           SaveTable(folder, "of.csv", std::vector<std::string>(10, "1E400")),
                                           "--t",
                                           "2,3",
                                           "--separator",
                                           ","}
                            << "C.UTF-8" << 1 << ""
                            << "Floating point overflow.";
  // the mean is zero and Δx is not: the results window's k_γ divides by zero
  const std::vector<std::string> aroundZero = {"0,01",  "-0,01", "0,01",  "-0,01", "0,01",
                                               "-0,01", "0,01",  "-0,01", "0,01",  "-0,01"};
  QTest::newRow("zero_mean") << QStringList{"--report",    SaveTable(folder, "zm.csv", aroundZero),
                                            "--t",         "2,3",
                                            "--separator", ","}
                             << "C.UTF-8" << 1 << ""
                             << "Floating point division by zero.";
}

// Rows of a command line the program cannot take: status 2 and the usage.
void AddUsageErrorRows(const SavedTables& tables) {
  // the command line itself: a usage error, status 2
  QTest::newRow("no_t") << QStringList{"--report", tables.good} << "C.UTF-8" << 2 << ""
                        << "не задан коэффициент Стьюдента «--t»";
  QTest::newRow("unknown_argument") << QStringList{"--report", tables.good, "--t", "2,3", "--colour"}
                                    << "C.UTF-8" << 2 << ""
                                    << "неизвестный аргумент «--colour»";
  QTest::newRow("t_twice") << QStringList{"--report", tables.good, "--t", "2,3", "--t", "2,3"} << "C.UTF-8"
                           << 2 << ""
                           << "«--t» задан дважды";
  QTest::newRow("stray_argument") << QStringList{"--report", tables.good, "--t", "2,3", "more.csv"}
                                  << "C.UTF-8" << 2 << ""
                                  << "лишний аргумент «more.csv»";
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
void ReportIntoPdfLeavingNothingBehind(const QString& table, const QString& pdf,
                                       const QStringList& environment) {
  const QTemporaryDir temporary;
  QVERIFY(temporary.isValid());
  const QStringList rootBefore = EntriesOf("/");
  const Run run = RunProgram({"--report", table, "--t", "2,3", "--pdf", pdf, "--separator", ","}, "C.UTF-8",
                             QStringList{"TMPDIR=" + temporary.path()} + environment);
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
  QTest::addColumn<QString>("out");  // a part of standard output
  QTest::addColumn<QString>("err");  // standard error's first line, exactly
  const SavedTables tables{SaveTable(folder_, "good.csv", kExample), SaveTable(folder_, "slip.csv", kSlip),
                           SaveTable(folder_, "point.csv", WithDecimalPoint(kExample), "0.5", "0.5")};
  AddStatedResultRows(tables);
  AddUnreadableInputRows(folder_, tables);
  AddCalculationFaultRows(folder_, tables);
  AddUsageErrorRows(tables);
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
  if (exitCode == 0) {
    QVERIFY2(run.out.contains(out), qPrintable(run.out));
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
  } else {
    QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
    QCOMPARE(run.err.split('\n').first(), err);
    // A usage error says how the program is called; a failed report does not.
    QCOMPARE(run.err.contains("Использование: vagonetka"), exitCode == 2);
  }
}

void TestReportCommand::pdfOfOnePageWithItsPlot_data() {
  QTest::addColumn<QString>("table");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<bool>("slip");
  QTest::addColumn<QStringList>("environment");
  const QStringList machineFonts;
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
  QTest::newRow("example") << SaveTable(folder_, "pdf_good.csv", kExample) << exampleTexts << false
                           << machineFonts;
  QTest::newRow("slip") << SaveTable(folder_, "pdf_slip.csv", kSlip)
                        << QStringList{"x = 0,0500 ± 0,0023 (P = 0,95; n = 10)", "0,0410000", "-0,0090000000",
                                       "Повторите измерение опыта 10."}
                        << true << machineFonts;
  QTest::newRow("example_no_machine_fonts")
      << SaveTable(folder_, "pdf_nofonts.csv", kExample) << exampleTexts << false << noFonts;
  // TMPDIR naming no folder: Qt's own runtime folder would go to the root.
  QTest::newRow("example_no_temporary_folder")
      << SaveTable(folder_, "pdf_notmp.csv", kExample) << exampleTexts << false
      << QStringList{"TMPDIR=" + folder_.filePath("no-such-folder")};
}

void TestReportCommand::pdfOfOnePageWithItsPlot() {
  QFETCH(QString, table);
  QFETCH(QStringList, texts);
  QFETCH(bool, slip);
  QFETCH(QStringList, environment);
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("poppler-utils are not installed");
  const QString pdf = table + ".pdf";
  ReportIntoPdfLeavingNothingBehind(table, pdf, environment);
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

QTEST_MAIN(TestReportCommand)
#include "tst_reportcommand.moc"
