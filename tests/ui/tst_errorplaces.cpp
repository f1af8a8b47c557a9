// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// After the error box of a calculation the place that failed is where the
// user looks next: the cell of either table made current, alone selected and
// focused, or the Student coefficient's field focused with its text selected.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "LabWindows.h"
#include "WhenModalOpens.h"
#include "core/lab/TrialRows.h"
#include "core/number/Arithmetic.h"
#include "core/number/NumberText.h"
#include "ui/grid/TStringGrid.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"

namespace {

const Trial kGood = kWorkedExampleTrial;
const Trial kEmpty{"", "", ""};

// The first `trials` rows as given, the rest left empty.
void FillRows(const QList<Trial>& trials) {
  FillMeasurements(Form1->StringGrid1,
                   [&](int row) { return row <= trials.size() ? trials[row - 1] : kEmpty; });
}

QPoint CurrentCell(const TStringGrid* grid) { return {grid->currentColumn(), grid->currentRow()}; }

bool AloneSelected(const TStringGrid* grid, QPoint cell) {
  const CellRange range = grid->selectedRange();
  return range.left == cell.x() && range.top == cell.y() && range.columns == 1 && range.rows == 1;
}

// "Рассчитать" clicked as the mouse does, which leaves the focus on the button.
void ClickCalculate(QPushButton* button) {
  button->setFocus();
  button->click();
}

}  // namespace

class TestErrorPlaces : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void inputWindowShowsTheFailedCell_data();
  void inputWindowShowsTheFailedCell();
  void resultsWindowShowsThePlace_data();
  void resultsWindowShowsThePlace();
  void inputCellOfTheResultsCalculationWaitsInTheInputTable();
  void placeIsShownOnceTheRealBoxIsClosed();
};

void TestErrorPlaces::initTestCase() {
  Arithmetic::SetUpMode();
  SetDecimalSeparator(",");
}

// Each step of "Рассчитать" that can fail: the cell made current.
void TestErrorPlaces::inputWindowShowsTheFailedCell_data() {
  QTest::addColumn<QList<Trial>>("trials");
  QTest::addColumn<QPoint>("failed");
  QTest::newRow("empty L1 of trial 3") << QList<Trial>{kGood, kGood, {"1", "", ""}} << QPoint(2, 3);
  QTest::newRow("h not a number in trial 1") << QList<Trial>{{"0.12", "1,5", "1,3"}} << QPoint(1, 1);
  QTest::newRow("L1 + L2 zero in trial 2: its coefficient")
      << QList<Trial>{kGood, {"1", "2", "-2"}} << QPoint(4, 2);
  QTest::newRow("nine trials: the mean stops at coefficient 10")
      << QList<Trial>(kTrialCount - 1, kGood) << QPoint(4, 10);
}

void TestErrorPlaces::inputWindowShowsTheFailedCell() {
  QFETCH(QList<Trial>, trials);
  QFETCH(QPoint, failed);
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  FillRows(trials);
  grid->setCurrentCell(10, 5);
  ClickCalculate(Form1->BitBtn6);
  QTRY_COMPARE(windows.messages.boxes().size(), std::size_t{1});
  QCOMPARE(CurrentCell(grid), failed);
  QVERIFY(AloneSelected(grid, failed));
  QTRY_COMPARE(QApplication::focusWidget(), grid);
}

// The results window's steps: its own cells, and the Student coefficient's field.
void TestErrorPlaces::resultsWindowShowsThePlace_data() {
  QTest::addColumn<QString>("coefficientField");
  // Whether the input table keeps only `coefficients` in column 4 and as its
  // mean, every measurement cleared.
  QTest::addColumn<bool>("onlyCoefficients");
  QTest::addColumn<QString>("coefficients");
  QTest::addColumn<QPoint>("failedCell");  // (-1, -1): the field, not a cell
  QTest::newRow("field empty") << "" << false << QString() << QPoint(-1, -1);
  QTest::newRow("field with a point") << "2.3" << false << QString() << QPoint(-1, -1);
  QTest::newRow("mean zero: the relative error") << "2,3" << true << "0" << QPoint(7, 5);
  QTest::newRow("no row, no mean: read back from (1, 6)") << "2,3" << true << "" << QPoint(1, 6);
}

namespace {

// The input table with no measurement left, each coefficient and the mean
// of the coefficients (5, 6) being `coefficients`.
void LeaveOnlyCoefficients(const QString& coefficients) {
  for (int row = 1; row <= kTrialCount; ++row) {
    for (int col = 1; col <= 3; ++col) Form1->StringGrid1->setCell(col, row, QString());
    Form1->StringGrid1->setCell(4, row, coefficients);
  }
  Form1->StringGrid1->setCell(5, 6, coefficients);
}

// The results window after its error box: the failed cell current, alone
// selected and focused, or for (-1, -1) the coefficient's field focused
// with its text `coefficientField` selected.
void ResultsWindowShows(QPoint failedCell, const QString& coefficientField) {
  if (failedCell == QPoint(-1, -1)) {
    QTRY_COMPARE(QApplication::focusWidget(), Form3->Edit1());
    QCOMPARE(Form3->Edit1()->selectedText(), coefficientField);
  } else {
    QCOMPARE(CurrentCell(Form3->StringGrid1), failedCell);
    QVERIFY(AloneSelected(Form3->StringGrid1, failedCell));
    QTRY_COMPARE(QApplication::focusWidget(), Form3->StringGrid1);
  }
}

}  // namespace

void TestErrorPlaces::resultsWindowShowsThePlace() {
  QFETCH(QString, coefficientField);
  QFETCH(bool, onlyCoefficients);
  QFETCH(QString, coefficients);
  QFETCH(QPoint, failedCell);
  LabWindows windows;
  FillRows(QList<Trial>(kTrialCount, kGood));
  Form1->BitBtn6Click();
  if (onlyCoefficients) LeaveOnlyCoefficients(coefficients);
  GoToActiveResultsWindow();
  Form3->Edit1()->setText(coefficientField);
  Form3->StringGrid1->setCurrentCell(1, 1);
  ClickCalculate(Form3->BitBtn9);
  QTRY_COMPARE(windows.messages.boxes().size(), std::size_t{1});
  ResultsWindowShows(failedCell, coefficientField);
}

// A coefficient the results calculation cannot read is mended in the input
// table: that cell is current there when the user goes back.
void TestErrorPlaces::inputCellOfTheResultsCalculationWaitsInTheInputTable() {
  LabWindows windows;
  FillRows(QList<Trial>(kTrialCount, kGood));
  Form1->BitBtn6Click();
  Form1->StringGrid1->setCell(4, 7, "x");
  GoToActiveResultsWindow();
  Form3->Edit1()->setText("2,3");
  ClickCalculate(Form3->BitBtn9);
  QTRY_COMPARE(windows.messages.boxes().size(), std::size_t{1});
  QVERIFY(Form3->isVisible());
  QCOMPARE(CurrentCell(Form1->StringGrid1), QPoint(4, 7));
  Form3->BitBtn8->click();  // "Назад"
  QVERIFY(QTest::qWaitForWindowExposed(Form1));
  Form1->activateWindow();
  QTRY_COMPARE(QApplication::focusWidget(), Form1->StringGrid1);
}

// With the real box: while it is up the cell is still where it was; once OK
// closed it, the failed cell is current and has the focus back from the box.
void TestErrorPlaces::placeIsShownOnceTheRealBoxIsClosed() {
  LabWindows windows;
  SetMessageBoxHandler({});
  TStringGrid* grid = Form1->StringGrid1;
  FillRows({kGood, {"1", "", ""}});
  grid->setCurrentCell(10, 5);
  QPoint currentWhileUp;
  WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
    currentWhileUp = CurrentCell(grid);
    box->button(QMessageBox::Ok)->click();
  });
  ClickCalculate(Form1->BitBtn6);
  QTRY_COMPARE(CurrentCell(grid), QPoint(2, 2));
  QCOMPARE(currentWhileUp, QPoint(5, 10));
  QTRY_VERIFY(!QApplication::activeModalWidget());
  QTRY_COMPARE(QApplication::focusWidget(), grid);
}

QTEST_MAIN(TestErrorPlaces)
#include "tst_errorplaces.moc"
