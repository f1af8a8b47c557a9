// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The report window through the real windows: the working windows' context
// menu, the window built once on first use, what it says before and after
// the calculations, the copy commands, and its print and PDF commands behind
// the platform seams.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "LabWindows.h"
#include "core/lab/LabReport.h"
#include "core/number/Arithmetic.h"
#include "core/number/NumberText.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/printing/PrinterSetting.h"
#include "platform/printing/PrinterSetupDialog.h"
#include "ui/grid/TStringGrid.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportPlot.h"
#include "ui/report/ReportWindow.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/WorkingWindowsSnapshot.h"

namespace {

const QStringList kHeights = {"0,05", "0,052", "0,048", "0,051", "0,049",
                              "0,05", "0,05",  "0,053", "0,047", "0,05"};
const QString kStatement = QStringLiteral("x = 0,0500 ± 0,0013 (P = 0,95; n = 10)");

// The worked example typed in and both "Рассчитать" pressed.
void CalculateExample() {
  FillMeasurements(Form1->StringGrid1, [](int row) { return Trial{kHeights[row - 1], "0,5", "0,5"}; });
  Form1->BitBtn6->click();
  Form3->Edit1()->setText("2,3");
  Form3->BitBtn9->click();
}

// A right-click on `target` as the window system delivers it; the menu it
// brings up, if it is the window's report menu.
QMenu* RightClick(QWidget* target, QMainWindow* window) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(target, &event);
  return window->findChild<QMenu*>("ReportMenu", Qt::FindDirectChildrenOnly);
}

QStringList ItemsOf(QMenu* menu) {
  QStringList captions;
  for (QAction* action : menu->actions()) captions << action->text();
  return captions;
}

void Trigger(QMenu* menu, const char* item) {
  QAction* action = menu->findChild<QAction*>(item);
  QVERIFY2(action, item);
  action->trigger();
  menu->close();
}

int PdfPages(const QString& file) {
  QProcess info;
  info.start("pdfinfo", {file});
  if (!info.waitForFinished(10000) || info.exitCode() != 0) return -1;
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

QString PdfText(const QString& file) {
  QProcess text;
  text.start("pdftotext", {file, "-"});
  text.waitForFinished(10000);
  return QString::fromUtf8(text.readAllStandardOutput());
}

bool HavePoppler() { return !QStandardPaths::findExecutable("pdfinfo").isEmpty(); }

}  // namespace

class TestReportWindow : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void menuOfEachWorkingWindow();
  void tablesOfferTheReport_data();
  void tablesOfferTheReport();
  void builtOnFirstUseAndOnlyOnce();
  void saysWhatToPressFirst();
  void statesTheResultOnceCalculated();
  void copyTableAndResult();
  void savesOnePagePdf();
  void pdfWritesTheQuantitiesAsTheWindowsDo();
  void namesTheTableFile();
  void pdfProposedBesideTheTable_data();
  void pdfProposedBesideTheTable();
  void printsOnePage();
  void helpHasTheReportTopic();
};

void TestReportWindow::initTestCase() {
  Arithmetic::SetUpMode();
  SetDecimalSeparator(",");
}

void TestReportWindow::menuOfEachWorkingWindow() {
  LabWindows windows;
  QMenu* input = RightClick(Form1->GroupBox1, Form1);
  QVERIFY(input);
  QCOMPARE(ItemsOf(input), QStringList({"Отчёт о работе…", "Копировать таблицу"}));
  input->close();
  QMenu* results = RightClick(Form3->Label1, Form3);
  QVERIFY(results);
  QCOMPARE(ItemsOf(results), QStringList({"Отчёт о работе…", "Копировать таблицу", "Копировать результат"}));
  results->close();
  // The designed menu bars stay as they were.
  QCOMPARE(Form1->N1->actions().size(), 4);
  QCOMPARE(Form3->N1->actions().size(), 4);
}

// A right-click on either table brings up its own menu of cell commands,
// the report at its end after a separator; choosing it shows the report.
void TestReportWindow::tablesOfferTheReport_data() {
  QTest::addColumn<bool>("resultsTable");
  QTest::newRow("input table") << false;
  QTest::newRow("results table") << true;
}

void TestReportWindow::tablesOfferTheReport() {
  QFETCH(bool, resultsTable);
  LabWindows windows;
  if (resultsTable) GoToActiveResultsWindow();
  TStringGrid* grid = resultsTable ? Form3->StringGrid1 : Form1->StringGrid1;
  const QPoint place = grid->visualItemRect(grid->item(3, 2)).center();
  QContextMenuEvent open(QContextMenuEvent::Mouse, place, grid->viewport()->mapToGlobal(place));
  QApplication::sendEvent(grid->viewport(), &open);
  QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QCOMPARE(menu, grid->contextMenu());
  const QList<QAction*> actions = menu->actions();
  QVERIFY(actions.size() >= 3);
  QCOMPARE(actions.back()->text(), QStringLiteral("Отчёт о работе…"));
  QVERIFY(actions[actions.size() - 2]->isSeparator());
  QVERIFY(!ReportWindowInstance());
  Trigger(menu, "ReportItem");
  QVERIFY(ReportWindowInstance() && ReportWindowInstance()->isVisible());
  // The window's own menu stays as it was: one report item, not two.
  QMainWindow* window = resultsTable ? static_cast<QMainWindow*>(Form3) : Form1;
  QMenu* windowMenu =
      RightClick(resultsTable ? static_cast<QWidget*>(Form3->Label1) : Form1->GroupBox1, window);
  QVERIFY(windowMenu);
  QCOMPARE(ItemsOf(windowMenu).count(QStringLiteral("Отчёт о работе…")), 1);
  windowMenu->close();
}

void TestReportWindow::builtOnFirstUseAndOnlyOnce() {
  LabWindows windows;
  QVERIFY(!ReportWindowInstance());
  for (const QWidget* widget : QApplication::topLevelWidgets())
    QVERIFY(widget->objectName() != "ReportWindow");
  Trigger(RightClick(Form1->GroupBox1, Form1), "ReportItem");
  ReportWindow* first = ReportWindowInstance();
  QVERIFY(first);
  QVERIFY(first->isVisible());
  QCOMPARE(first->windowTitle(), QStringLiteral("Отчёт о лабораторной работе"));
  QVERIFY(!first->isModal());
  Trigger(RightClick(Form3->Label1, Form3), "ReportItem");
  QCOMPARE(ReportWindowInstance(), first);
  int reportWindows = 0;
  for (const QWidget* widget : QApplication::topLevelWidgets())
    reportWindows += widget->objectName() == "ReportWindow";
  QCOMPARE(reportWindows, 1);
  // Closing it only hides it, and the working windows go on.
  first->close();
  QVERIFY(!first->isVisible());
  QCOMPARE(windows.ends.count(), 0);
}

void TestReportWindow::saysWhatToPressFirst() {
  LabWindows windows;
  ShowReportWindow(WorkingWindowsSource(*Form1));
  QCOMPARE(ReportWindowInstance()->report().readiness, LabReport::Readiness::InputNotCalculated);
  CalculateExample();
  // A measurement changed after the calculation: the report no longer states it.
  Form1->StringGrid1->setCell(1, 4, "0,06");
  ReportWindowInstance()->RefreshButton->click();
  QCOMPARE(ReportWindowInstance()->report().readiness, LabReport::Readiness::InputNotCalculated);
  Form1->BitBtn6->click();
  ReportWindowInstance()->RefreshButton->click();
  const LabReport& report = ReportWindowInstance()->report();
  QCOMPARE(report.readiness, LabReport::Readiness::ResultsNotCalculated);
  QVERIFY(QString::fromStdString(ReadinessAdvice(report)).contains("в окне «Обработка результатов»"));
  QVERIFY(windows.messages.boxes().empty());
}

void TestReportWindow::statesTheResultOnceCalculated() {
  LabWindows windows;
  CalculateExample();
  ShowReportWindow(WorkingWindowsSource(*Form1));
  const LabReport& report = ReportWindowInstance()->report();
  QCOMPARE(report.readiness, LabReport::Readiness::Ready);
  QCOMPARE(QString::fromStdString(StatementText(report)), kStatement);
  QCOMPARE(QString::fromStdString(report.line.maximumError), Form3->Label11->text());
  // The page shows it: the window's picture is not blank where the plot goes.
  const QImage page = ReportWindowInstance()->Page->grab().toImage();
  int band = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) band += page.pixelColor(x, y) == kPlotBandColour;
  QVERIFY2(band > 1000, qPrintable(QString::number(band)));
}

void TestReportWindow::copyTableAndResult() {
  LabWindows windows;
  CalculateExample();
  Trigger(RightClick(Form1->GroupBox1, Form1), "CopyTableItem");
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  QCOMPARE(lines.size(), 12);  // eleven rows and the last line end
  QCOMPARE(lines[0], QStringLiteral("Количество опытов\th\tL1\tL2\tx_i\tx̄"));
  QCOMPARE(lines[8], QStringLiteral("8\t0,053\t0,5\t0,5\t0,0530000\t"));
  QCOMPARE(lines[6], QStringLiteral("6\t0,05\t0,5\t0,5\t0,0500000\t0,0500000"));

  Trigger(RightClick(Form3->Label1, Form3), "CopyTableItem");
  const QStringList results = QApplication::clipboard()->text().split('\n');
  QCOMPARE(results[0], QStringLiteral("Количество опытов\tx̄\tΔx_i\tΔx_i²\tS_x\tS_x̄\tΔx\tk_γ"));
  QCOMPARE(results[8].split('\t')[2], QStringLiteral("0,0030000000"));
  QCOMPARE(results[5].split('\t')[6], QStringLiteral("0,0012829000"));

  Trigger(RightClick(Form3->Label1, Form3), "CopyResultItem");
  QCOMPARE(QApplication::clipboard()->text(), kStatement);

  // Stale results are not copied: the report comes up and says what to press.
  Form3->Edit1()->setText("2,262");
  QApplication::clipboard()->setText("kept");
  Trigger(RightClick(Form3->Label1, Form3), "CopyResultItem");
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
  QVERIFY(ReportWindowInstance() && ReportWindowInstance()->isVisible());
}

void TestReportWindow::savesOnePagePdf() {
  LabWindows windows;
  QTemporaryDir folder;
  const QString file = folder.filePath("report.pdf");
  std::optional<FileDialogKind> asked;
  SetFileDialogRunner([&](const FileDialog& dialog, QWidget*) {
    asked = dialog.kind();
    return std::optional<QString>(file);
  });
  CalculateExample();
  ShowReportWindow(WorkingWindowsSource(*Form1));
  ReportWindowInstance()->StudentEdit->setText("Иванов И. И.");
  ReportWindowInstance()->PdfButton->click();
  SetFileDialogRunner({});
  QVERIFY(windows.messages.boxes().empty());
  QCOMPARE(asked, std::optional<FileDialogKind>(FileDialogKind::SaveReport));
  QFile written(file);
  QVERIFY(written.open(QIODevice::ReadOnly));
  QVERIFY(written.read(5) == "%PDF-");
  if (!HavePoppler()) QSKIP("poppler-utils are not installed");
  QCOMPARE(PdfPages(file), 1);
  const QString text = PdfText(file);
  QVERIFY2(text.contains(kStatement), qPrintable(text));
  QVERIFY(text.contains("Иванов И. И."));
  QVERIFY(text.contains("0,0012829000"));
}

// "Сохранить в PDF…" starts beside the table, named as the table with .pdf;
// before any table, in the documents folder under the report's title.
void TestReportWindow::pdfProposedBesideTheTable_data() {
  QTest::addColumn<QString>("table");   // the file last opened or saved; empty for none
  QTest::addColumn<QString>("folder");  // "~" for the test's home
  QTest::addColumn<QString>("name");
  QTest::newRow("no table yet") << ""
                                << "~/Documents"
                                << "Отчёт о лабораторной работе.pdf";
  QTest::newRow("csv") << "/lab/группа 1/опыт.csv"
                       << "/lab/группа 1"
                       << "опыт.pdf";
  QTest::newRow("upper-case suffix") << "/lab/ОПЫТ.CSV"
                                     << "/lab"
                                     << "ОПЫТ.pdf";
  QTest::newRow("no suffix") << "/lab/опыт"
                             << "/lab"
                             << "опыт.pdf";
  QTest::newRow("dots in the name") << "/lab/a.b.csv"
                                    << "/lab"
                                    << "a.b.pdf";
}

void TestReportWindow::pdfProposedBesideTheTable() {
  QFETCH(QString, table);
  QFETCH(QString, folder);
  QFETCH(QString, name);
  QTemporaryDir home;
  QVERIFY(QDir(home.path()).mkpath("Documents"));
  const QByteArray previousHome = qgetenv("HOME");
  const auto restoreHome = qScopeGuard([&] { qputenv("HOME", previousHome); });
  qputenv("HOME", QFile::encodeName(home.path()));
  folder.replace("~", home.path());
  LabWindows windows;
  if (!table.isEmpty()) Form1->setWindowTitle(table);
  std::optional<FileProposal> proposed;
  SetFileDialogRunner([&](const FileDialog& dialog, QWidget*) {
    proposed = dialog.proposal();
    return std::optional<QString>();
  });
  const auto restoreDialogs = qScopeGuard([] { SetFileDialogRunner({}); });
  ShowReportWindow(WorkingWindowsSource(*Form1));
  ReportWindowInstance()->PdfButton->click();
  QVERIFY(proposed);
  QCOMPARE(proposed->folder, folder);
  QCOMPARE(proposed->name, name);
}

// The PDF's text, as a reader's search finds it: the quantities set with real
// subscripts (no "x_i" left), the plot's axis captions, the place for the
// conclusion and the teacher's signature, and the numbers.
void TestReportWindow::pdfWritesTheQuantitiesAsTheWindowsDo() {
  if (!HavePoppler()) QSKIP("poppler-utils are not installed");
  LabWindows windows;
  CalculateExample();
  ShowReportWindow(WorkingWindowsSource(*Form1));
  QTemporaryDir folder;
  QFile file(folder.filePath("report.pdf"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(ReportPdf(ReportWindowInstance()->report(), ReportWindowInstance()->header()));
  file.close();
  const QString text = PdfText(file.fileName());
  for (const char* words : {"Вывод:", "Преподаватель:", "Подпись:", "коэффициент сопротивления",
                            "номер опыта", "0,0017638000", "0,0005577700", "2,5658000000", "-0,0030000000"})
    QVERIFY2(text.contains(QString::fromUtf8(words)), words);
  QVERIFY2(text.contains(kStatement), qPrintable(text));
  // A subscript is its own run of text, so the reader puts a blank or a line
  // end before it; without them the symbols read as letters in a row.
  QString letters = text;
  letters.remove(QRegularExpression("\\s"));
  for (const char* symbol : {"Δxi", "Sx", "kγ,%", "tγ,n"})
    QVERIFY2(letters.contains(QString::fromUtf8(symbol)), symbol);
  for (const char* written : {"x_i", "S_x", "k_γ", "Δx_i²"})
    QVERIFY2(!text.contains(QString::fromUtf8(written)), written);
  // The value axis's caption runs up the side of the plot: its word's box is
  // far taller than wide.
  QProcess boxes;
  boxes.start("pdftotext", {"-bbox", file.fileName(), "-"});
  QVERIFY(boxes.waitForFinished(10000));
  const QRegularExpression word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">коэффициент</word>");
  const QRegularExpressionMatch caption = word.match(QString::fromUtf8(boxes.readAllStandardOutput()));
  QVERIFY2(caption.hasMatch(), "no caption of the value axis");
  const double width = caption.captured(3).toDouble() - caption.captured(1).toDouble();
  const double height = caption.captured(4).toDouble() - caption.captured(2).toDouble();
  QVERIFY2(height > 3 * width, qPrintable(QStringLiteral("%1 x %2").arg(width).arg(height)));
}

// The page names the measurements' file once the table was saved, here from
// the results window, and names none under the designed title.
void TestReportWindow::namesTheTableFile() {
  LabWindows windows;
  QTemporaryDir folder;
  const QString file = folder.filePath("trials.csv");
  ShowReportWindow(WorkingWindowsSource(*Form1));
  QCOMPARE(ReportWindowInstance()->header().source, QString());
  SetFileDialogRunner([&](const FileDialog&, QWidget*) { return std::optional<QString>(file); });
  Form3->N3Click();
  SetFileDialogRunner({});
  QCOMPARE(Form1->windowTitle(), file);
  ReportWindowInstance()->RefreshButton->click();
  QCOMPARE(ReportWindowInstance()->header().source, file);
}

void TestReportWindow::printsOnePage() {
  LabWindows windows;
  QTemporaryDir folder;
  const QString file = folder.filePath("printed.pdf");
  SetDefaultPrinterLookup([&] {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return std::optional<PrinterSetting>(ReadPrinterSetting(printer));
  });
  int dialogs = 0;
  SetPrinterDialogRunner([&](QPrinter&, QWidget*, const std::function<void()>& closed) {
    ++dialogs;
    closed();
    return true;
  });
  CalculateExample();
  ShowReportWindow(WorkingWindowsSource(*Form1));
  ReportWindowInstance()->PrintButton->click();
  SetPrinterDialogRunner({});
  SetDefaultPrinterLookup({});
  ForgetSharedPrinterSetting();
  QCOMPARE(dialogs, 1);
  QVERIFY(windows.messages.boxes().empty());
  QVERIFY(QFile::exists(file));
  if (!HavePoppler()) QSKIP("poppler-utils are not installed");
  QCOMPARE(PdfPages(file), 1);
  QVERIFY(PdfText(file).contains(kStatement));
}

// The help file beside the program explains the report and both checks.
void TestReportWindow::helpHasTheReportTopic() {
  QFile help(QStringLiteral(LAB_PROGRAM_DIR "/help.hlp"));
  QVERIFY(help.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(help.readAll());
  for (const char* part :
       {"Отчёт о лабораторной работе", "«Отчёт о работе…»", "x = 0,0500 ± 0,0013 (P = 0,95; n = 10)", "1,383",
        "1,833", "2,262", "2,290", "Граббса", "«Копировать таблицу»", "«Копировать результат»", "--report"})
    QVERIFY2(text.contains(QString::fromUtf8(part)), part);
}

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
