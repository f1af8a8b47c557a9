// The cell table widget: its cells as texts, fixed cells, geometry, and the
// in-place editor driven by real key events.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "GridCells.h"
#include "LabWindows.h"
#include "TStringGrid.h"
#include "Unit1.h"

namespace {

// An editable 4 x 4 grid with a fixed first row, and a button after it in the tab order.
struct GridWindow {
  QWidget window;
  TStringGrid* grid = new TStringGrid(4, 4, TStringGrid::Editing::Editable, &window);
  QPushButton* next = new QPushButton("next", &window);

  explicit GridWindow(TStringGrid::Editing editing = TStringGrid::Editing::Editable) {
    if (editing == TStringGrid::Editing::ReadOnly) {
      delete grid;
      grid = new TStringGrid(4, 4, editing, &window);
    }
    grid->setFixedFirstRow(true);
    grid->setGeometry(0, 0, 300, 150);
    next->setGeometry(0, 160, 80, 25);
    QWidget::setTabOrder(grid, next);
    window.show();
    window.activateWindow();
    grid->setFocus();
  }
};

QPoint CurrentCell(const TStringGrid* grid) { return {grid->currentColumn(), grid->currentRow()}; }

}  // namespace

class TestStringGrid : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void cellsAreAddressedColumnFirst();
  void gridCellsCarryUtf8BothWays();
  void columnWidthsAndRowHeightsExcludeTheGridLine();
  void fixedRowTakesNeitherCursorNorEditing();
  void cellTextFollowsEveryKeystroke();
  void f2OpensTheEditorAndTabLeavesTheTable();
  void enterClosesTheEditorBeforeTheNextKey();
  void arrowsMoveAndShiftArrowsSelectARectangle();
  void readOnlyGridTakesNoTyping();
  void inputTablePicturesLieOverTheirHeaderCells();
};

void TestStringGrid::cellsAreAddressedColumnFirst() {
  TStringGrid grid(6, 11, TStringGrid::Editing::Editable);
  grid.setCell(4, 1, "x");
  grid.setCell(1, 4, "y");
  QCOMPARE(grid.cell(4, 1), QString("x"));
  QCOMPARE(grid.cell(1, 4), QString("y"));
  QCOMPARE(grid.item(1, 4)->text(), QString("x"));  // the widget's own (row, column)
  QCOMPARE(grid.cell(5, 10), QString());
}

void TestStringGrid::gridCellsCarryUtf8BothWays() {
  TStringGrid grid(2, 2, TStringGrid::Editing::ReadOnly);
  GridCells cells(grid);
  QCOMPARE(cells.columnCount(), 2);
  QCOMPARE(cells.rowCount(), 2);
  cells.setCell(1, 0,
                "0\xD9\xAB"
                "5 х");  // Arabic decimal separator, Cyrillic х
  QCOMPARE(grid.cell(1, 0), QString::fromUtf8("0٫5 х"));
  grid.setCell(0, 1, QString::fromUtf8("Опыт  1"));
  QCOMPARE(cells.cell(0, 1), std::string("Опыт  1"));
}

void TestStringGrid::columnWidthsAndRowHeightsExcludeTheGridLine() {
  TStringGrid grid(6, 11, TStringGrid::Editing::Editable);
  grid.setColumnWidths({144, 78, 78, 81, 80, 83});
  grid.setUniformRowHeight(23);
  // Each cell is followed by its 1 px line: column 4 starts at 144+78+78+81 + 4.
  QCOMPARE(grid.columnViewportPosition(4), 385);
  QCOMPARE(grid.columnViewportPosition(5), 466);
  QCOMPARE(grid.rowViewportPosition(1), 24);
  QCOMPARE(grid.rowViewportPosition(10), 240);
  grid.setRowHeights({25, 16, 15});
  QCOMPARE(grid.rowViewportPosition(3), 26 + 17 + 16);
}

void TestStringGrid::fixedRowTakesNeitherCursorNorEditing() {
  GridWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  QCOMPARE(CurrentCell(w.grid), QPoint(0, 1));
  QTest::keyClick(w.grid, Qt::Key_Up);
  QCOMPARE(CurrentCell(w.grid), QPoint(0, 1));
  QVERIFY(!(w.grid->item(0, 2)->flags() & (Qt::ItemIsEditable | Qt::ItemIsSelectable)));
  QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {},
                    w.grid->visualItemRect(w.grid->item(0, 2)).center());
  QCOMPARE(CurrentCell(w.grid), QPoint(0, 1));
  QVERIFY(!w.grid->isEditing());
  // A fixed first column is passed by the same way.
  w.grid->setFixedFirstColumn(true);
  QCOMPARE(CurrentCell(w.grid), QPoint(1, 1));
  QTest::keyClick(w.grid, Qt::Key_Left);
  QCOMPARE(CurrentCell(w.grid), QPoint(1, 1));
}

void TestStringGrid::cellTextFollowsEveryKeystroke() {
  GridWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  const QString typed = "-0,15";
  TypeIntoCell(w.grid, 2, 1, typed.left(1));
  QVERIFY(w.grid->isEditing());
  for (int length = 2; length <= typed.size(); ++length) {
    QTest::keyClick(QApplication::focusWidget(), typed[length - 1].toLatin1());
    QCOMPARE(w.grid->cell(2, 1), typed.left(length));
  }
  // Typing into a cell that holds text replaces it.
  w.grid->setCell(3, 2, "old");
  TypeIntoCell(w.grid, 3, 2, "7");
  QCOMPARE(w.grid->cell(3, 2), QString("7"));
}

void TestStringGrid::f2OpensTheEditorAndTabLeavesTheTable() {
  GridWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.grid->setCell(1, 2, "12");
  w.grid->setCurrentCell(2, 1);
  QTest::keyClick(w.grid, Qt::Key_F2);
  QVERIFY(w.grid->isEditing());
  QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(),
           QString("12"));  // F2 keeps the text
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
  QCOMPARE(w.grid->cell(1, 2), QString("123"));
  // The caret stays where the typing goes on, also in front of the text.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
  QCOMPARE(w.grid->cell(1, 2), QString("45123"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTRY_COMPARE(QApplication::focusWidget(), w.next);
  QTRY_VERIFY(!w.grid->isEditing());
  QCOMPARE(w.grid->cell(1, 2), QString("45123"));
  // Tab from the table itself, not editing, leaves it too.
  w.grid->setFocus();
  QTest::keyClick(w.grid, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), w.next);
}

// Keys typed ahead, as a fast hand or a key-sending tool gives them: Enter,
// then an arrow key delivered before any other event is processed. The arrow
// must already find the editor closed and move on, not move the caret.
void TestStringGrid::enterClosesTheEditorBeforeTheNextKey() {
  GridWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  TypeIntoCell(w.grid, 1, 1, "12");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QVERIFY(!w.grid->isEditing());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QCOMPARE(CurrentCell(w.grid), QPoint(2, 1));
  TypeIntoCell(w.grid, 2, 1, "3");
  QCOMPARE(w.grid->cell(1, 1), QString("12"));
  QCOMPARE(w.grid->cell(2, 1), QString("3"));
}

void TestStringGrid::arrowsMoveAndShiftArrowsSelectARectangle() {
  GridWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.grid->setCurrentCell(1, 1);
  QTest::keyClick(w.grid, Qt::Key_Right);
  QTest::keyClick(w.grid, Qt::Key_Down);
  QCOMPARE(CurrentCell(w.grid), QPoint(2, 2));
  QTest::keyClick(w.grid, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(w.grid, Qt::Key_Down, Qt::ShiftModifier);
  const QList<QTableWidgetSelectionRange> ranges = w.grid->selectedRanges();
  QCOMPARE(ranges.size(), 1);
  QCOMPARE(ranges[0].leftColumn(), 2);
  QCOMPARE(ranges[0].rightColumn(), 3);
  QCOMPARE(ranges[0].topRow(), 2);
  QCOMPARE(ranges[0].bottomRow(), 3);
}

void TestStringGrid::readOnlyGridTakesNoTyping() {
  GridWindow w(TStringGrid::Editing::ReadOnly);
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.grid->setCell(1, 1, "0,5");
  w.grid->setCurrentCell(1, 1);
  for (const Qt::Key key : {Qt::Key_7, Qt::Key_F2, Qt::Key_Return}) QTest::keyClick(w.grid, key);
  QVERIFY(!w.grid->isEditing());
  QCOMPARE(w.grid->cell(1, 1), QString("0,5"));
}

void TestStringGrid::inputTablePicturesLieOverTheirHeaderCells() {
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  for (QPushButton* picture : {Form1->BitBtn1, Form1->BitBtn2}) {
    const int column = picture == Form1->BitBtn1 ? 4 : 5;
    const QRect cellInGroup(
        grid->viewport()->mapTo(Form1->GroupBox1, grid->visualItemRect(grid->item(0, column)).topLeft()),
        grid->visualItemRect(grid->item(0, column)).size());
    QCOMPARE(picture->pos(), cellInGroup.topLeft());
    QCOMPARE(picture->height(), cellInGroup.height() + 1);  // the header cell and its line
  }
  // The table fits its box: no scroll bars.
  QVERIFY(!grid->horizontalScrollBar()->isVisible());
  QVERIFY(!grid->verticalScrollBar()->isVisible());
}

QTEST_MAIN(TestStringGrid)
#include "tst_stringgrid.moc"
