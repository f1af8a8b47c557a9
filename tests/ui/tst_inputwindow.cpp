// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The input window as the student uses it: measurements typed into the table
// with real key events, "Рассчитать" pressed with the mouse or Enter, and
// what the error report shows when a calculation fails.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "LabWindows.h"
#include "core/number/NumberText.h"
#include "ui/grid/TStringGrid.h"
#include "ui/windows/Unit1.h"

namespace {

// Goes through the cell editor with key events instead of setCell(), so the grid's own input
// handling takes part in the test. The editor of the last cell is still open on return, and a test
// that needs it closed has to end the editing itself. Form1 is used directly, so each test creates
// its LabWindows first.
void TypeRow(int row, const QString& h, const QString& l1, const QString& l2) {
  TStringGrid* grid = Form1->StringGrid1;
  TypeIntoCell(grid, 1, row, h);
  TypeIntoCell(grid, 2, row, l1);
  TypeIntoCell(grid, 3, row, l2);
}

void ClickCalculate() { QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton); }

}  // namespace

class TestInputWindow : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // QTest runs this before each test function and each data row. The "point under comma" row fails
  // only because the comma is in force.
  void init() { SetDecimalSeparator(","); }
  void typedMeasurementsGiveCoefficientsAndMean();
  void valueStillInTheEditorCounts();
  void enterOnFocusedCalculateRunsTheCalculation();
  void failureIsReportedAndEarlierRowsStay_data();
  void failureIsReportedAndEarlierRowsStay();
};

void TestInputWindow::typedMeasurementsGiveCoefficientsAndMean() {
  LabWindows windows;
  for (int row = 1; row <= 10; ++row) TypeRow(row, "0,12", "1,5", "1,3");
  // Return goes to the widget that has the focus, here the editor left open in row 10, and the
  // wait lets it close before the click.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTRY_VERIFY(!Form1->StringGrid1->isEditing());
  ClickCalculate();
  // 0,12 / (1,5 + 1,3) is 0,04285714..., yet the seventh decimal expected here is 0, not the 1 of
  // plain rounding.
  for (int row = 1; row <= 10; ++row) QCOMPARE(Form1->StringGrid1->cell(4, row), QString("0,0428570"));
  QCOMPARE(Form1->StringGrid1->cell(5, 6), QString("0,0428570"));
  QVERIFY(windows.messages.boxes().empty());
  QCOMPARE(windows.ends.count(), 0);
}

void TestInputWindow::valueStillInTheEditorCounts() {
  LabWindows windows;
  for (int row = 1; row <= 10; ++row) TypeRow(row, "1", "1", "1");
  TypeIntoCell(Form1->StringGrid1, 1, 10, "3");  // editor left open
  QVERIFY(Form1->StringGrid1->isEditing());
  ClickCalculate();
  // Row 10 gives 3 / (1 + 1) = 1,5 and the other nine rows 0,5, so the mean is (9 * 0,5 + 1,5) /
  // 10 = 0,6. With the open editor ignored, both cells would show 0,5.
  QCOMPARE(Form1->StringGrid1->cell(4, 10), QString("1,5000000"));
  QCOMPARE(Form1->StringGrid1->cell(5, 6), QString("0,6000000"));
}

void TestInputWindow::enterOnFocusedCalculateRunsTheCalculation() {
  LabWindows windows;
  for (int row = 1; row <= 10; ++row) TypeRow(row, "1", "3", "1");
  Form1->BitBtn6->setFocus();
  PressEnterOnFocus();
  QCOMPARE(Form1->StringGrid1->cell(5, 6), QString("0,2500000"));
  QCOMPARE(windows.ends.count(), 0);
}

// These values go into row 3 only. In the last two rows the divisor is 2 + (-2) = 0, and the
// numerator decides which error is reported.
void TestInputWindow::failureIsReportedAndEarlierRowsStay_data() {
  QTest::addColumn<QString>("h");
  QTest::addColumn<QString>("l1");
  QTest::addColumn<QString>("l2");
  QTest::addColumn<QString>("shown");
  QTest::newRow("empty L1") << "1"
                            << ""
                            << ""
                            << "'' is not a valid floating point value.";
  QTest::newRow("point under comma") << "1.5"
                                     << "1"
                                     << "1"
                                     << "'1.5' is not a valid floating point value.";
  QTest::newRow("sum zero") << "1"
                            << "2"
                            << "-2"
                            << "Floating point division by zero.";
  QTest::newRow("zero by zero") << "0"
                                << "2"
                                << "-2"
                                << "Invalid floating point operation.";
}

void TestInputWindow::failureIsReportedAndEarlierRowsStay() {
  QFETCH(QString, h);
  QFETCH(QString, l1);
  QFETCH(QString, l2);
  QFETCH(QString, shown);
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  // Marker texts: if the failing row or the mean were written after all, they would be gone.
  grid->setCell(4, 3, "old");
  grid->setCell(5, 6, "old mean");
  TypeRow(1, "1", "1", "0");
  TypeRow(2, "1", "4", "0");
  TypeRow(3, h, l1, l2);
  ClickCalculate();
  QTRY_COMPARE(windows.messages.boxes().size(), std::size_t(1));
  const RecordedBox& box = windows.messages.boxes().front();
  QCOMPARE(box.text, shown);
  QCOMPARE(box.caption, QString("tst_inputwindow"));
  QCOMPARE(box.icon, MessageIcon::Stop);
  // Rows 1 and 2 were finished before row 3 failed: 1 / (1 + 0) = 1 and 1 / (4 + 0) = 0,25.
  QCOMPARE(grid->cell(4, 1), QString("1,0000000"));
  QCOMPARE(grid->cell(4, 2), QString("0,2500000"));
  QCOMPARE(grid->cell(4, 3), QString("old"));
  QCOMPARE(grid->cell(5, 6), QString("old mean"));
  // The program goes on: corrected, the same command now succeeds.
  grid->setCell(1, 3, "1");
  grid->setCell(2, 3, "1");
  grid->setCell(3, 3, "0");
  // Rows 4 to 10 get no measurements, only a coefficient of 0, so the mean is (1 + 0,25 + 1 + 7 *
  // 0) / 10 = 0,225.
  for (int row = 4; row <= 10; ++row) grid->setCell(4, row, "0");
  ClickCalculate();
  QCOMPARE(grid->cell(5, 6), QString("0,2250000"));
  QCOMPARE(windows.messages.boxes().size(), std::size_t(1));
}

QTEST_MAIN(TestInputWindow)
#include "tst_inputwindow.moc"
