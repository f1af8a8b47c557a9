// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The print command of both working windows: the printer-setup dialog's
// order of events, the printer notice, the no-printer case (the window stays
// open) and the printed page of the input window.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <deque>

#include "LabWindows.h"
#include "WhenModalOpens.h"
#include "core/errors/Errors.h"
#include "platform/dialogs/ErrorReport.h"
#include "platform/printing/PrintWindow.h"
#include "platform/printing/PrinterSetting.h"
#include "platform/printing/PrinterSetupDialog.h"
#include "ui/commands/PrintCommand.h"
#include "ui/grid/TStringGrid.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"

namespace {

// Quarter-inch margins put the printable area's corner on a whole dot of the
// page as the tests read it back, so the picture can be compared pixel for pixel.
PrinterSetting PdfSetting(const QString& file) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
  return ReadPrinterSetting(printer);
}

struct Answer {
  bool confirm;
  QString choose;  // another output file picked in the dialog, or empty
  int copies = 0;  // the copies field set in the dialog, or 0 to leave it
};

// The printer-setup dialog as a user answers it: optionally picks another
// printer, then OK or Cancel; the dialog closes before its run returns.
class FakePrinterDialog {
 public:
  FakePrinterDialog() {
    SetPrinterDialogRunner([this](QPrinter& working, QWidget* parent, const std::function<void()>& closed) {
      parents.push_back(parent);
      const Answer answer = answers.empty() ? Answer{false, {}} : answers.front();
      if (!answers.empty()) answers.pop_front();
      if (!answer.choose.isEmpty()) working.setOutputFileName(answer.choose);
      if (answer.copies > 0) working.setCopyCount(answer.copies);
      closed();
      return answer.confirm;
    });
  }
  ~FakePrinterDialog() {
    SetPrinterDialogRunner({});
    SetDefaultPrinterLookup({});
    ForgetSharedPrinterSetting();
  }
  std::deque<Answer> answers;
  std::vector<QWidget*> parents;
};

QMainWindow* WindowNamed(const QString& name) {
  return name == "input" ? static_cast<QMainWindow*>(Form1) : static_cast<QMainWindow*>(Form3);
}

QAction* PrintItem(const QString& name) { return name == "input" ? Form1->N4 : Form3->N4; }

int PdfPages(const QString& pdf) {
  if (!QFile::exists(pdf)) return 0;
  QProcess info;
  info.start("pdfinfo", {pdf});
  info.waitForFinished(30000);
  const QString out = QString::fromUtf8(info.readAllStandardOutput());
  const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(out);
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

double MeanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  }
  return sum / (3.0 * a.width() * a.height());
}

// The page is drawn at five dots per window pixel, and each pixel of the
// printed picture is read in the middle of its 5 x 5 dots: an exact read-back
// of a picture placed and scaled right, and a smeared one otherwise.
constexpr int kDotsPerPixel = 5;
constexpr int kPageDotsPerInch = kWindowPixelsPerInch * kDotsPerPixel;
constexpr int kPaperBand = 10;  // dots around the picture that must stay white

QImage RenderPageArea(const QString& pdf, const QRect& area, const QString& outputBase) {
  QProcess render;
  render.start("pdftoppm", {"-r", QString::number(kPageDotsPerInch), "-x", QString::number(area.x()), "-y",
                            QString::number(area.y()), "-W", QString::number(area.width()), "-H",
                            QString::number(area.height()), "-png", "-singlefile", pdf, outputBase});
  if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
  return QImage(outputBase + ".png").convertToFormat(QImage::Format_RGB32);
}

QImage PixelsOfPicture(const QImage& dots) {
  QImage pixels(dots.width() / kDotsPerPixel, dots.height() / kDotsPerPixel, QImage::Format_RGB32);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x)
      pixels.setPixel(
          x, y, dots.pixel(x * kDotsPerPixel + kDotsPerPixel / 2, y * kDotsPerPixel + kDotsPerPixel / 2));
  }
  return pixels;
}

// Every dot of the page outside `picture` is white. The picture's size in
// dots is not a whole number, so its last column and row end part-way into
// the next dot: that one is allowed to be grey.
bool PaperAroundIsWhite(const QImage& page, const QRect& picture) {
  const QRect covered = picture.adjusted(0, 0, 1, 1);
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (!covered.contains(x, y) && page.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

const RecordedBox kNoticeBox{"", "AntiError Printer Defence Working!!!  :)", MessageIcon::None};

}  // namespace

class PrintCommandTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void cancelStillPrintsOnceWithOneNotice_data();
  void cancelStillPrintsOnceWithOneNotice();
  void confirmedPrinterServesFromTheNextPrintOn();
  void copiesFieldNeverPrintsMoreThanOnePage();
  void noPrinterShowsNoticeThenErrorAndKeepsTheWindow_data();
  void noPrinterShowsNoticeThenErrorAndKeepsTheWindow();
  void failedPrintShowsNoticeThenError();
  void systemDialogEndedAnyWayPrintsOnce_data();
  void systemDialogEndedAnyWayPrintsOnce();
  void printedPageShowsTheClientAreaWithItsCells();

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  QString defaultPdf_;
};

void PrintCommandTest::init() {
  ForgetSharedPrinterSetting();
  folder_ = std::make_unique<QTemporaryDir>();
  defaultPdf_ = folder_->filePath("default.pdf");
  SetDefaultPrinterLookup([this] { return std::optional<PrinterSetting>(PdfSetting(defaultPdf_)); });
}

void PrintCommandTest::cancelStillPrintsOnceWithOneNotice_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<bool>("confirm");
  QTest::newRow("input window, Cancel") << "input" << false;
  QTest::newRow("input window, OK") << "input" << true;
  QTest::newRow("results window, Cancel") << "results" << false;
}

// Through the menu item, as the user does: one page, exactly one box (the
// notice, with the program title and no icon), no error, window still there.
void PrintCommandTest::cancelStillPrintsOnceWithOneNotice() {
  QFETCH(QString, window);
  QFETCH(bool, confirm);
  LabWindows windows;
  FakePrinterDialog dialog;
  dialog.answers = {{confirm, {}}};
  QMainWindow* printed = WindowNamed(window);
  if (window == "results") Form1->BitBtn9Click();
  PrintItem(window)->trigger();
  QTest::qWait(0);  // an error report would come queued
  QCOMPARE(dialog.parents, std::vector<QWidget*>{printed});
  QCOMPARE(PdfPages(defaultPdf_), 1);
  QCOMPARE(windows.messages.boxes().size(), size_t(1));
  QCOMPARE(windows.messages.boxes()[0].caption, ProgramTitle());
  QCOMPARE(windows.messages.boxes()[0].text, kNoticeBox.text);
  QCOMPARE(windows.messages.boxes()[0].icon, MessageIcon::None);
  QVERIFY(printed->isVisible());
  QCOMPARE(windows.ends.count(), 0);
}

// OK after choosing another printer: this print still goes to the old one,
// the next, from either window, to the chosen one.
void PrintCommandTest::confirmedPrinterServesFromTheNextPrintOn() {
  LabWindows windows;
  FakePrinterDialog dialog;
  const QString chosen = folder_->filePath("chosen.pdf");
  dialog.answers = {{true, chosen}, {false, {}}};
  Form1->N4Click();
  QCOMPARE(PdfPages(defaultPdf_), 1);
  QVERIFY(!QFile::exists(chosen));
  QFile::remove(defaultPdf_);
  Form3->N4Click();
  QCOMPARE(PdfPages(chosen), 1);
  QVERIFY(!QFile::exists(defaultPdf_));
  QCOMPARE(windows.messages.boxes().size(), size_t(2));
}

// OK with three copies: neither this print nor any later one sends more than
// the one page of its command.
void PrintCommandTest::copiesFieldNeverPrintsMoreThanOnePage() {
  LabWindows windows;
  FakePrinterDialog dialog;
  dialog.answers = {{true, {}, 3}, {false, {}}, {false, {}, 2}};
  for (QAction* print : {Form1->N4, Form1->N4, Form3->N4}) {
    QFile::remove(defaultPdf_);
    print->trigger();
    QCOMPARE(PdfPages(defaultPdf_), 1);
    // A PDF file ignores copies; a spooler's queue would print them all.
    QPrinter next(QPrinter::HighResolution);
    next.setCopyCount(4);
    ApplyPrinterSetting(*SharedPrinterSetting(), next);
    QCOMPARE(next.copyCount(), 1);
  }
  QCOMPARE(windows.messages.boxes().size(), size_t(3));
}

void PrintCommandTest::noPrinterShowsNoticeThenErrorAndKeepsTheWindow_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("input window") << "input";
  QTest::newRow("results window") << "results";
}

// No printer: the notice, then the error report, and nothing closes, so the
// measurements typed stay on screen.
void PrintCommandTest::noPrinterShowsNoticeThenErrorAndKeepsTheWindow() {
  QFETCH(QString, window);
  LabWindows windows;
  FakePrinterDialog dialog;
  SetDefaultPrinterLookup([] { return std::optional<PrinterSetting>(); });
  Form1->StringGrid1->setCell(1, 1, "0,12");
  if (window == "results") Form1->BitBtn9Click();
  PrintItem(window)->trigger();
  QTRY_COMPARE(windows.messages.boxes().size(), size_t(2));
  QCOMPARE(windows.messages.boxes()[0].text, kNoticeBox.text);
  QCOMPARE(windows.messages.boxes()[0].icon, MessageIcon::None);
  QCOMPARE(windows.messages.boxes()[1].caption, ProgramTitle());
  QCOMPARE(windows.messages.boxes()[1].text, QString("There is no default printer currently selected."));
  QCOMPARE(windows.messages.boxes()[1].icon, MessageIcon::Stop);
  QVERIFY(dialog.parents.empty());
  QVERIFY(WindowNamed(window)->isVisible());
  QCOMPARE(windows.ends.count(), 0);
  QCOMPARE(Form1->StringGrid1->cell(1, 1), QString("0,12"));

  // Called directly, the command lets the error out after its notice.
  windows.messages.clear();
  QVERIFY_THROWS_EXCEPTION(EPrinter, Form1->N4Click());
  QCOMPARE(windows.messages.boxes().size(), size_t(1));
}

// A printer that cannot be opened: the notice, then the report; the dialog's
// run itself completes, so there is no second notice.
void PrintCommandTest::failedPrintShowsNoticeThenError() {
  LabWindows windows;
  FakePrinterDialog dialog;
  SetDefaultPrinterLookup([] {
    PrinterSetting gone;
    gone.printerName = "removed-printer";
    return std::optional<PrinterSetting>(gone);
  });
  Form1->N4->trigger();
  QTRY_COMPARE(windows.messages.boxes().size(), size_t(2));
  QCOMPARE(windows.messages.boxes()[0].text, kNoticeBox.text);
  QCOMPARE(windows.messages.boxes()[1].text, QString("Printer selected is not valid."));
  QCOMPARE(windows.messages.boxes()[1].icon, MessageIcon::Stop);
  QTest::qWait(0);
  QCOMPARE(windows.messages.boxes().size(), size_t(2));
  QVERIFY(Form1->isVisible());
}

void PrintCommandTest::systemDialogEndedAnyWayPrintsOnce_data() {
  QTest::addColumn<QString>("end");
  QTest::newRow("Cancel") << "cancel";
  QTest::newRow("Esc") << "escape";
  QTest::newRow("close box") << "close";
  QTest::newRow("OK") << "ok";
}

// The system's own printer-setup dialog from the results window's menu: while
// it is open no window of the program takes a click; however it ends, the
// window is printed once with the notice, and the window is active again.
void PrintCommandTest::systemDialogEndedAnyWayPrintsOnce() {
  QFETCH(QString, end);
  LabWindows windows;
  About->show();  // a window the dialog does not belong to
  GoToActiveResultsWindow();
  bool modalOverForm3 = false;
  bool clickReached = true;
  WhenModalOpens<QPrintDialog>([&](QPrintDialog* dialog) {
    modalOverForm3 = dialog->windowModality() == Qt::ApplicationModal && dialog->parentWidget() == Form3;
    clickReached = ClickReachesButton(Form3->BitBtn8) || ClickReachesButton(About->Button1);
    if (end == "cancel") dialog->reject();
    if (end == "escape") QTest::keyClick(dialog, Qt::Key_Escape);
    if (end == "close") dialog->close();
    if (end == "ok") dialog->accept();
  });
  Form3->N4->trigger();
  QVERIFY(modalOverForm3);
  QVERIFY(!clickReached);
  QCOMPARE(PdfPages(defaultPdf_), 1);
  QCOMPARE(windows.messages.boxes().size(), size_t(1));
  QCOMPARE(windows.messages.boxes()[0].text, kNoticeBox.text);
  QVERIFY(Form3->isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form3));
}

// The page holds the client area as the window paints it now, cell texts
// included, and nothing of the title bar or menu bar: read back from the PDF
// pixel for pixel at the printable area's corner, with white paper around.
void PrintCommandTest::printedPageShowsTheClientAreaWithItsCells() {
  LabWindows windows;
  FakePrinterDialog dialog;
  for (int row = 1; row <= 10; ++row) {
    Form1->StringGrid1->setCell(1, row, "888,888");
    Form1->StringGrid1->setCell(2, row, "444,444");
  }
  Form1->setWindowTitle("/home/student/опыт.csv");
  const QImage client = Form1->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage windowTop = Form1->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, 635, 373);
  Form1->N4Click();

  const QRectF printable = PdfSetting(defaultPdf_).pageLayout.paintRect(QPageLayout::Inch);
  const QPoint corner(qRound(printable.left() * kPageDotsPerInch),
                      qRound(printable.top() * kPageDotsPerInch));
  const QRect area(corner - QPoint(kPaperBand, kPaperBand),
                   QSize(635 * kDotsPerPixel + 2 * kPaperBand, 373 * kDotsPerPixel + 2 * kPaperBand));
  const QImage page = RenderPageArea(defaultPdf_, area, folder_->filePath("page"));
  QCOMPARE(page.size(), area.size());
  const QRect picture(kPaperBand, kPaperBand, 635 * kDotsPerPixel, 373 * kDotsPerPixel);
  const QImage printed = PixelsOfPicture(page.copy(picture));
  QCOMPARE(printed.size(), client.size());
  QVERIFY2(MeanDifference(printed, client) < 0.5,
           qPrintable(QString::number(MeanDifference(printed, client))));
  QVERIFY2(MeanDifference(printed, windowTop) > 5, "the page shows the window's menu bar");
  QVERIFY2(PaperAroundIsWhite(page, picture), "the picture is not where the printable area begins");

  for (int row = 1; row <= 10; ++row) {
    Form1->StringGrid1->setCell(1, row, "");
    Form1->StringGrid1->setCell(2, row, "");
  }
  const QImage withoutTexts = Form1->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QVERIFY2(MeanDifference(printed, withoutTexts) > 1, "the page lacks the cell texts");
}

QTEST_MAIN(PrintCommandTest)
#include "tst_printcommand.moc"
