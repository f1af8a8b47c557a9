// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The printer-setup dialog's order of events and the printed page: the
// setting in force while the dialog closes, when a confirmed choice takes
// over, and what a PDF page of a window holds.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrintDialog>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

#include "WhenModalOpens.h"
#include "core/errors/Errors.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/printing/PrintWindow.h"
#include "platform/printing/PrinterSetting.h"
#include "platform/printing/PrinterSetupDialog.h"

namespace {

// The setting is read from a temporary printer that writes to a PDF file, so the tests need no
// installed printer. The margins stay at their defaults, which is why pdfPageShowsClientAreaOnly()
// takes the corner from the setting's page layout.
PrinterSetting PdfSetting(const QString& file) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  return ReadPrinterSetting(printer);
}

// Finds the bounding box of pixels far from white.
QRect InkBox(const QImage& image) {
  // Starts as a null rectangle, which the first dark pixel replaces, so an image without ink gives
  // an empty box. The limit of 235 counts the pale kFaceColour as ink: its grey value is (160 * 11
  // + 220 * 16 + 160 * 5) / 32 = 190.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 235) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// Each channel is compared separately and the tolerance is inclusive, which lets slightly altered
// colours in the rendered page still match.
bool Near(QRgb pixel, QColor colour, int tolerance) {
  return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
         std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
         std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

int CountNear(const QImage& image, QColor colour, int tolerance) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += Near(image.pixel(x, y), colour, tolerance);
  }
  return count;
}

// The three colours lie far enough apart that a pixel within the tolerances used below can match
// only one of them, so counting pixels tells menu bar, texts and background apart.
const QColor kMenuColour(255, 0, 0);
const QColor kTextColour(0, 0, 255);
const QColor kFaceColour(160, 220, 160);

// A window like the input window: a menu bar and a table of texts.
struct TestWindow {
  QMainWindow window;
  QTableWidget* table;
  // The table is created without a parent and handed to the central widget below, which the window
  // then owns. The pointer is kept only for access and must not be deleted here.
  TestWindow() : table(new QTableWidget(6, 3)) {
    QPalette menuPalette;
    menuPalette.setColor(QPalette::Window, kMenuColour);
    menuPalette.setColor(QPalette::Button, kMenuColour);
    window.menuBar()->setPalette(menuPalette);
    // A plain widget does not paint its palette's background by itself, so the fill is switched on
    // here and for the central widget. Without it the colour counts would have nothing dependable
    // to find.
    window.menuBar()->setAutoFillBackground(true);
    window.menuBar()->addMenu("Файл");
    auto* central = new QWidget;
    QPalette face;
    face.setColor(QPalette::Window, kFaceColour);
    central->setPalette(face);
    central->setAutoFillBackground(true);
    table->setParent(central);
    table->setGeometry(12, 20, 400, 200);
    QPalette text = table->palette();
    text.setColor(QPalette::Text, kTextColour);
    table->setPalette(text);
    QFont big = table->font();
    big.setPixelSize(18);
    table->setFont(big);
    for (int row = 0; row < 6; ++row) {
      table->setRowHeight(row, 28);
      for (int column = 0; column < 3; ++column) table->setItem(row, column, new QTableWidgetItem("8888,88"));
    }
    window.setCentralWidget(central);
    // The size the page test measures the print against: 635 x 373 pixels without the menu bar.
    // adjustSize() then fits the window around it, and the window is never shown.
    central->setFixedSize(635, 373);
    window.adjustSize();
  }
};

}  // namespace

class PrintingTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void cleanup();
  void noPrinterFailsBeforeAnyDialog();
  void closeEventSeesTheSettingInForceWhenTheDialogOpened_data();
  void closeEventSeesTheSettingInForceWhenTheDialogOpened();
  void defaultPrinterIsLookedUpOnce();
  void systemDialogClosesBeforeItsRunReturns_data();
  void systemDialogClosesBeforeItsRunReturns();
  void fileDialogsAreApplicationModalAndPrefilled_data();
  void fileDialogsAreApplicationModalAndPrefilled();
  void printedAreaFollowsPrinterResolution_data();
  void printedAreaFollowsPrinterResolution();
  void pdfPageShowsClientAreaOnly();
  void unknownPrinterIsNotValid();

 private:
  // One folder serves all tests and data rows, so files and subfolders made by one row are still
  // there for the next. It is removed together with the test object.
  QTemporaryDir folder_;
  int lookups_ = 0;
};

// Each test starts with no shared setting and a counting lookup that yields default.pdf. A test
// needing another answer replaces the lookup before its first Execute().
void PrintingTest::init() {
  ForgetSharedPrinterSetting();
  lookups_ = 0;
  SetDefaultPrinterLookup([this]() -> std::optional<PrinterSetting> {
    ++lookups_;
    return PdfSetting(folder_.filePath("default.pdf"));
  });
}

// The runners installed by the tests capture local variables by reference. QTest calls this even
// after a failed check has left the test early, so no runner outlives the variables it refers to.
void PrintingTest::cleanup() {
  SetDefaultPrinterLookup({});
  SetPrinterDialogRunner({});
  SetFileDialogRunner({});
  ForgetSharedPrinterSetting();
}

// With an empty lookup, Execute() has to throw before it reaches the runner or onClose. The shared
// setting also stays empty, so a failed lookup leaves nothing behind for a later run.
void PrintingTest::noPrinterFailsBeforeAnyDialog() {
  SetDefaultPrinterLookup([] { return std::optional<PrinterSetting>(); });
  bool ran = false;
  // The assignment is also the return value: had the runner been called, it would have recorded
  // that and answered OK.
  SetPrinterDialogRunner([&](QPrinter&, QWidget*, const std::function<void()>&) { return ran = true; });
  PrinterSetupDialog dialog;
  int closes = 0;
  dialog.onClose = [&] { ++closes; };
  try {
    dialog.Execute(nullptr);
    QFAIL("no error");
  } catch (const EPrinter& error) {
    // The exception text has no full stop, whereas the error box checked in tst_printcommand.cpp
    // shows the same sentence with one.
    QCOMPARE(QString(error.what()), QString("There is no default printer currently selected"));
  }
  QVERIFY(!ran);
  QCOMPARE(closes, 0);
  QVERIFY(!SharedPrinterSetting().has_value());
}

// Whatever the answer, the close event comes once, inside the run, with the
// old setting still shared; a confirmed choice is shared only afterwards.
void PrintingTest::closeEventSeesTheSettingInForceWhenTheDialogOpened_data() {
  QTest::addColumn<bool>("confirm");
  QTest::newRow("OK with another printer") << true;
  QTest::newRow("Cancel after choosing another printer") << false;
}

void PrintingTest::closeEventSeesTheSettingInForceWhenTheDialogOpened() {
  QFETCH(bool, confirm);
  const QString before = folder_.filePath("default.pdf");
  const QString chosen = folder_.filePath("chosen.pdf");
  QStringList events;
  // The runner stands in for the dialog and changes only the working printer. While closed() runs,
  // the working printer already names chosen.pdf and the shared setting must still name
  // default.pdf, which shows that the two are separate.
  SetPrinterDialogRunner([&](QPrinter& working, QWidget*, const std::function<void()>& closed) {
    events << "opened on " + working.outputFileName();
    working.setOutputFileName(chosen);  // the user picks another printer
    closed();
    events << "returning";
    return confirm;
  });
  PrinterSetupDialog dialog;
  // Dereferencing the shared setting relies on Execute() having looked up the default printer
  // before it starts the runner.
  dialog.onClose = [&] { events << "closed, shared " + SharedPrinterSetting()->outputFileName; };

  QCOMPARE(dialog.Execute(nullptr), confirm);
  // The list is the same for both answers; OK and Cancel differ only in the shared setting checked
  // next.
  QCOMPARE(events, QStringList({"opened on " + before, "closed, shared " + before, "returning"}));
  QCOMPARE(SharedPrinterSetting()->outputFileName, confirm ? chosen : before);
}

// Three runs on two dialog objects cause a single lookup, so the setting is shared between
// dialogs, and a cancelled run keeps it.
void PrintingTest::defaultPrinterIsLookedUpOnce() {
  SetPrinterDialogRunner([](QPrinter&, QWidget*, const std::function<void()>& closed) {
    closed();
    return false;
  });
  PrinterSetupDialog first, second;
  first.Execute(nullptr);
  second.Execute(nullptr);
  first.Execute(nullptr);
  QCOMPARE(lookups_, 1);
}

// The system's dialog, answered like a user: the close event fires once,
// before the run returns, and only OK changes the shared setting.
void PrintingTest::systemDialogClosesBeforeItsRunReturns_data() {
  QTest::addColumn<bool>("confirm");
  QTest::newRow("Print") << true;
  QTest::newRow("Cancel") << false;
}

void PrintingTest::systemDialogClosesBeforeItsRunReturns() {
  QFETCH(bool, confirm);
  const QString chosen = folder_.filePath(confirm ? "print.pdf" : "cancel.pdf");
  // Fills the shared setting before the dialog exists, so that default.pdf is what Cancel has to
  // leave in place.
  LookUpSharedPrinterSetting();
  bool wasApplicationModal = false;
  // The answer is arranged before Execute(), because that call does not return until the dialog
  // has ended. The callback only records the modality, which is checked after the run.
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    QVERIFY(dialog);
    wasApplicationModal = dialog->windowModality() == Qt::ApplicationModal;
    // The user types another output file into the dialog's own field.
    auto* fileField = dialog->findChild<QLineEdit*>("filename");
    QVERIFY(fileField);
    fileField->setText(chosen);
    confirm ? dialog->accept() : dialog->reject();
  });
  PrinterSetupDialog dialog;
  QStringList events;
  dialog.onClose = [&] { events << "closed"; };
  const bool result = dialog.Execute(nullptr);
  events << "returned";
  QCOMPARE(result, confirm);
  QVERIFY(wasApplicationModal);
  QCOMPARE(events, QStringList({"closed", "returned"}));
  // The chosen name was typed in both cases. After Cancel it must be dropped, leaving default.pdf.
  QCOMPARE(SharedPrinterSetting()->outputFileName, confirm ? chosen : folder_.filePath("default.pdf"));
}

// Each run shows the dialog's own name pre-filled and blocks every window;
// the save dialog adds the suffix csv to a bare name.
void PrintingTest::fileDialogsAreApplicationModalAndPrefilled_data() {
  QTest::addColumn<bool>("save");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("result");
  QTest::newRow("open keeps the name") << false << "опыт"
                                       << "опыт";
  QTest::newRow("save adds csv") << true << "опыт"
                                 << "опыт.csv";
  QTest::newRow("save keeps a suffix") << true << "опыт.txt"
                                       << "опыт.txt";
}

void PrintingTest::fileDialogsAreApplicationModalAndPrefilled() {
  QFETCH(bool, save);
  QFETCH(QString, typed);
  QFETCH(QString, result);
  FileDialog dialog(save ? FileDialogKind::Save : FileDialogKind::Open);
  QWidget window;
  window.show();
  QStringList seen;
  QStringList filters;
  bool modal = false;
  WhenModalOpens([&](QWidget* widget) {
    auto* fileDialog = qobject_cast<QFileDialog*>(widget);
    QVERIFY(fileDialog);
    modal = fileDialog->windowModality() == Qt::ApplicationModal;
    filters = fileDialog->nameFilters();
    seen = fileDialog->selectedFiles();
    // Typed into the name field as a user types it: selectFile() leaves a
    // field that has the focus as it is.
    auto* name = fileDialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    // The full path is typed, so the result does not depend on the folder the dialog happens to
    // open in.
    name->setText(folder_.filePath(typed));
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the cast
    // still runs the file dialog's own handling, as its button would.
    static_cast<QDialog*>(fileDialog)->accept();
  });
  QVERIFY(dialog.Execute(&window, {}));
  QVERIFY(modal);
  if (save) QCOMPARE(filters, QStringList({"Таблицы CSV (*.csv)", "Все файлы (*)"}));
  QCOMPARE(dialog.fileName(), folder_.filePath(result));

  // The next run starts at its proposal, folder and name; Cancel keeps the
  // name last confirmed.
  QDir(folder_.path()).mkdir("другая");
  // From the second data row on the folder already exists and mkdir() merely returns false, which
  // is ignored.
  const QString otherFolder = folder_.filePath("другая");
  QString shownFolder;
  WhenModalOpens([&](QWidget* widget) {
    auto* fileDialog = qobject_cast<QFileDialog*>(widget);
    seen = fileDialog->selectedFiles();
    shownFolder = fileDialog->directory().absolutePath();
    fileDialog->reject();
  });
  QVERIFY(!dialog.Execute(&window, {otherFolder, "предложено.csv"}));
  QCOMPARE(shownFolder, otherFolder);
  QCOMPARE(seen, QStringList(otherFolder + "/предложено.csv"));
  // The cancelled run was offered another folder and name, yet fileName() still gives the result
  // of the first run.
  QCOMPARE(dialog.fileName(), folder_.filePath(result));
}

void PrintingTest::printedAreaFollowsPrinterResolution_data() {
  QTest::addColumn<QSize>("pixels");
  QTest::addColumn<int>("dpiX");
  QTest::addColumn<int>("dpiY");
  QTest::addColumn<QRect>("dots");
  // Each side is pixels * dpi / 96, rounded separately: 635 * 600 / 96 = 3968.75 gives 3969, and
  // 373 * 600 / 96 = 2331.25 gives 2331.
  QTest::newRow("input window at 600 dpi") << QSize(635, 373) << 600 << 600 << QRect(0, 0, 3969, 2331);
  // Both sides end in a half, 7937.5 and 4662.5. Rounding halves to even would give 4662 for the
  // height, so this row also fixes the rounding rule.
  QTest::newRow("input window at 1200 dpi") << QSize(635, 373) << 1200 << 1200 << QRect(0, 0, 7938, 4663);
  // Width and height each follow their own resolution: 373 * 300 / 96 = 1165.625 gives 1166, while
  // the width is the same as at 600 dpi.
  QTest::newRow("unequal resolutions") << QSize(635, 373) << 600 << 300 << QRect(0, 0, 3969, 1166);
  QTest::newRow("at 96 dpi unchanged") << QSize(758, 506) << 96 << 96 << QRect(0, 0, 758, 506);
  QTest::newRow("half rounds up") << QSize(1, 1) << 48 << 144 << QRect(0, 0, 1, 2);
  QTest::newRow("below half rounds down") << QSize(3, 3) << 100 << 100 << QRect(0, 0, 3, 3);
}

void PrintingTest::printedAreaFollowsPrinterResolution() {
  QFETCH(QSize, pixels);
  QFETCH(int, dpiX);
  QFETCH(int, dpiY);
  QFETCH(QRect, dots);
  QCOMPARE(PrintedArea(pixels, dpiX, dpiY), dots);
}

// One page; the client area at its size in the printable area's corner, with
// the cell texts and without the menu bar; no document name.
void PrintingTest::pdfPageShowsClientAreaOnly() {
  TestWindow test;
  const QString pdf = folder_.filePath("page.pdf");
  const PrinterSetting setting = PdfSetting(pdf);
  PrintWindow(*test.window.centralWidget(), setting);

  QProcess info;
  info.start("pdfinfo", {pdf});
  QVERIFY(info.waitForFinished(30000));
  const QString details = QString::fromUtf8(info.readAllStandardOutput());
  QVERIFY2(details.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(details));
  // The pattern asks for a visible character after "Title:", so a missing title line and an empty
  // one both pass.
  QVERIFY2(!details.contains(QRegularExpression("Title: *[^ \\n]")), qPrintable(details));

  QProcess render;
  // At 96 dpi one dot of the rendered page equals one window pixel, so sizes can be compared
  // without scaling. With -singlefile the output is page.png, without a page number in the name.
  render.start("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, folder_.filePath("page")});
  QVERIFY(render.waitForFinished(30000));
  const QImage page = QImage(folder_.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
  QVERIFY(!page.isNull());

  const QRectF printable = setting.pageLayout.paintRect(QPageLayout::Inch);
  const QRect ink = InkBox(page);
  // The expected corner is the printable area's, converted from inches to dots. One dot of
  // difference is allowed here and in the size, for rounding and softened edges.
  QVERIFY2(std::abs(ink.left() - qRound(printable.left() * 96)) <= 1,
           qPrintable(QString::number(ink.left())));
  QVERIFY2(std::abs(ink.top() - qRound(printable.top() * 96)) <= 1, qPrintable(QString::number(ink.top())));
  QVERIFY2(std::abs(ink.width() - 635) <= 1 && std::abs(ink.height() - 373) <= 1,
           qPrintable(QString("%1 x %2").arg(ink.width()).arg(ink.height())));

  // Cut from where the ink was found, not from the computed corner, so a permitted shift of one
  // dot does not cut off an edge.
  const QImage printed = page.copy(QRect(ink.topLeft(), QSize(635, 373)));
  // The table covers at most 400 * 200 = 80000 of the 236855 pixels, so the background alone must
  // fill more than half.
  QVERIFY(CountNear(printed, kFaceColour, 12) > 635 * 373 / 2);
  QVERIFY2(CountNear(printed, kTextColour, 60) > 500, "cell texts missing");
  // Counts over the whole page and not just the cut-out, so a menu bar printed anywhere would be
  // noticed.
  QCOMPARE(CountNear(page, kMenuColour, 60), 0);
}

// Only the printer's name is set. PrintWindow() must refuse a name the system does not know by
// throwing EPrinter; returning normally ends in QFAIL.
void PrintingTest::unknownPrinterIsNotValid() {
  TestWindow test;
  PrinterSetting setting;
  setting.printerName = "no-such-printer-anywhere";
  try {
    PrintWindow(*test.window.centralWidget(), setting);
    QFAIL("printed");
  } catch (const EPrinter& error) {
    QCOMPARE(QString(error.what()), QString("Printer selected is not valid"));
  }
}

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
