// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A cell of a megabyte, the most it may hold, pasted as a user pastes it:
// the cell keeps the whole text, while every box and the report window's
// paragraph quote only its first 200 characters and its length, and the
// windows still paint. A longer text is refused whole, by the table and by
// the open editor alike.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "LabWindows.h"
#include "WhenModalOpens.h"
#include "core/number/NumberText.h"
#include "core/table/TableFile.h"
#include "platform/application/LabApplication.h"
#include "ui/grid/TStringGrid.h"
#include "ui/report/ReportWindow.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/WorkingWindowsSnapshot.h"

namespace {

// The longest text a cell holds: a box that laid it out took seconds.
constexpr auto kHugeLength = static_cast<qsizetype>(kMaxCellUnits);
const QString kLongCellRefusal =
    "Вставляемый текст не помещается в ячейку таблицы: в ячейке не больше 1048576 символов. "
    "Таблица не изменена.";
const QString kEllipsis(QChar(0x2026));
const QString kGrinning = QString::fromUtf8("\xF0\x9F\x98\x80");  // a surrogate pair in the cell's text

void PasteIntoCell(TStringGrid* grid, int col, int row, const QString& text) {
  QApplication::clipboard()->setText(text);
  grid->setFocus();
  grid->setCurrentCell(row, col);
  QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
}

QString Quoted(const QString& beginning, qsizetype characters) {
  return "'" + beginning + kEllipsis + "' (всего символов: " + QString::number(characters) + ")";
}

QString ConvertErrorShown(const QString& quoted) { return quoted + " is not a valid floating point value."; }

// How many pixels of `area` in the widget's picture are dark, as text is.
int DarkPixels(QWidget* widget, const QRect& area) {
  const QImage picture = widget->grab().toImage();
  int dark = 0;
  const QRect inside = area.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) dark += qGray(picture.pixel(x, y)) < 128;
  return dark;
}

}  // namespace

class TestHugeCell : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { SetDecimalSeparator(","); }
  void calculateQuotesTheBeginningOfAPastedText_data();
  void calculateQuotesTheBeginningOfAPastedText();
  void realBoxShowsTheBoundedText();
  void resultsWindowAndReportQuoteTheBeginningToo();
  void pasteLongerThanACellHoldsIsRefused_data();
  void pasteLongerThanACellHoldsIsRefused();
};

void TestHugeCell::calculateQuotesTheBeginningOfAPastedText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("quoted");
  QTest::newRow("latin") << QString(kHugeLength, QChar('x')) << Quoted(QString(200, QChar('x')), kHugeLength);
  QTest::newRow("cyrillic") << QString(kHugeLength, QChar(0x0436))
                            << Quoted(QString(200, QChar(0x0436)), kHugeLength);
  // 199 letters, then pairs: the 200th character is the first pair, whole.
  const qsizetype pairs = (kHugeLength - 199) / 2;
  QTest::newRow("surrogate pair at the cut") << QString(199, QChar('a')) + kGrinning.repeated(pairs)
                                             << Quoted(QString(199, QChar('a')) + kGrinning, 199 + pairs);
  QTest::newRow("one past the limit")
      << QString(200, QChar('1')) + "x" << Quoted(QString(200, QChar('1')), 201);
  QTest::newRow("exactly the limit") << QString(199, QChar('1')) + "x"
                                     << "'" + QString(199, QChar('1')) + "x'";
  QTest::newRow("fits: designed message") << QString("0.05") << QString("'0.05'");
}

void TestHugeCell::calculateQuotesTheBeginningOfAPastedText() {
  QFETCH(QString, text);
  QFETCH(QString, quoted);
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  PasteIntoCell(grid, 1, 1, text);
  QCOMPARE(grid->cell(1, 1), text);
  QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
  QTRY_COMPARE(windows.messages.boxes().size(), std::size_t(1));
  QCOMPARE(windows.messages.boxes().front().text, ConvertErrorShown(quoted));
  // What the cell holds is not what the box quotes.
  QCOMPARE(grid->cell(1, 1), text);
  // The table still paints, the cell with the beginning of its text.
  QVERIFY(DarkPixels(grid->viewport(), grid->visualItemRect(grid->item(1, 1))) > 0);
}

// The real box comes up over the windows with the bounded text.
void TestHugeCell::realBoxShowsTheBoundedText() {
  LabWindows windows;
  const MessageBoxHandler recorder = SetMessageBoxHandler({});
  PasteIntoCell(Form1->StringGrid1, 1, 1, QString(kHugeLength, QChar('x')));
  QString shown;
  WhenModalOpens<QMessageBox>([&shown](QMessageBox* box) {
    shown = box->text();
    box->done(QMessageBox::Ok);
  });
  QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
  QTRY_VERIFY(!shown.isEmpty());
  SetMessageBoxHandler(recorder);
  QCOMPARE(shown, ConvertErrorShown(Quoted(QString(200, QChar('x')), kHugeLength)));
}

void TestHugeCell::resultsWindowAndReportQuoteTheBeginningToo() {
  LabWindows windows;
  TStringGrid* input = Form1->StringGrid1;
  input->setCell(5, 6, "1");
  PasteIntoCell(input, 4, 1, QString(kHugeLength, QChar(0x0436)));
  GoToActiveResultsWindow();
  Form3->Edit1()->setText("2,3");
  QTest::mouseClick(Form3->BitBtn9, Qt::LeftButton);
  QTRY_COMPARE(windows.messages.boxes().size(), std::size_t(1));
  const QString quoted = Quoted(QString(200, QChar(0x0436)), kHugeLength);
  QCOMPARE(windows.messages.boxes().front().text, ConvertErrorShown(quoted));

  // The report's advice names the same message, and its page paints.
  ShowReportWindow(WorkingWindowsSource(*Form1));
  const LabReport& report = ReportWindowInstance()->report();
  QCOMPARE(report.readiness, LabReport::Readiness::InputNotCalculated);
  QVERIFY2(QString::fromStdString(ReadinessAdvice(report))
               .endsWith("с сообщением «" + quoted + " is not a valid floating point value»."),
           ReadinessAdvice(report).substr(0, 500).c_str());
  QVERIFY(DarkPixels(ReportWindowInstance()->Page, ReportWindowInstance()->Page->rect()) > 0);
}

// Into the table, and into the open editor holding the typed "4", where a
// text that fits a cell alone may not fit beside what was typed.
void TestHugeCell::pasteLongerThanACellHoldsIsRefused_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<bool>("editorOpen");
  const QString pastTheLimit(kHugeLength + 1, QChar('x'));
  QTest::newRow("table: one unit past") << pastTheLimit << false;
  QTest::newRow("table: a block's second cell one unit past") << "1\t" + pastTheLimit + "\n" << false;
  QTest::newRow("table: one pair past") << QString(kHugeLength - 1, QChar('x')) + kGrinning << false;
  QTest::newRow("editor: one unit past") << pastTheLimit << true;
  QTest::newRow("editor: at the limit beside the typed text") << QString(kHugeLength, QChar('x')) << true;
  QTest::newRow("editor: a value with its line end, beside it") << QString(kHugeLength, QChar('x')) + "\r\n"
                                                                << true;
}

void TestHugeCell::pasteLongerThanACellHoldsIsRefused() {
  QFETCH(QString, clipboard);
  QFETCH(bool, editorOpen);
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  grid->setCell(2, 1, "5");
  QApplication::clipboard()->setText(clipboard);
  if (editorOpen) {
    TypeIntoCell(grid, 1, 1, "4");
    QVERIFY(grid->isEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  } else {
    PasteIntoCell(grid, 1, 1, clipboard);
  }
  QTRY_COMPARE(windows.messages.boxes().size(), std::size_t(1));
  QCOMPARE(windows.messages.boxes().front().text, kLongCellRefusal);
  QCOMPARE(grid->isEditing(), editorOpen);
  if (editorOpen) QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QString("4"));
  QCOMPARE(grid->cell(1, 1), QString(editorOpen ? "4" : ""));
  QCOMPARE(grid->cell(2, 1), QString("5"));
}

int main(int argc, char** argv) {
  LabApplication application(argc, argv);
  TestHugeCell test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_hugecell.moc"
