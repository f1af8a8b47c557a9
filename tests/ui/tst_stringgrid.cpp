// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The cell table widget: its cells as texts, fixed cells, geometry, and the
// in-place editor driven by real key events.
#include <QAbstractItemModel>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "LabWindows.h"
#include "ui/fonts/Fonts.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/TStringGrid.h"
#include "ui/windows/Unit1.h"

namespace {

// A text as long as a cell read from a file may be: a megabyte of characters.
constexpr qsizetype kMegabyte = qsizetype{1024} * 1024;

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

// Keys as a user presses them, to whatever has the focus: plain characters
// are typed, names in braces are keys ("4,6{Right}3,4", "{F2}{Home}{Left}").
void PressKeys(const QString& keys) {
  static const QHash<QString, Qt::Key> named{
      {"F2", Qt::Key_F2},     {"Home", Qt::Key_Home},          {"End", Qt::Key_End},
      {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},        {"Up", Qt::Key_Up},
      {"Down", Qt::Key_Down}, {"Escape", Qt::Key_Escape},      {"Return", Qt::Key_Return},
      {"Tab", Qt::Key_Tab},   {"Backspace", Qt::Key_Backspace}};
  for (qsizetype at = 0; at < keys.size(); ++at) {
    if (keys[at] == '{') {
      const qsizetype end = keys.indexOf('}', at);
      QTest::keyClick(QApplication::focusWidget(), named.value(keys.mid(at + 1, end - at - 1)));
      at = end;
    } else {
      QTest::keyClick(QApplication::focusWidget(), keys[at].toLatin1());
    }
  }
}

// The picture of one cell, its grid line left out.
QImage CellPicture(const QImage& view, const TStringGrid* grid, int col, int row, int width) {
  const QRect cell = grid->visualItemRect(grid->item(row, col));
  return view.copy(cell.x(), cell.y(), width, cell.height() - 1);
}

// What the mouse resting over the cell does: asks its viewport for a tooltip.
void AskForTooltip(TStringGrid* grid, int col, int row) {
  const QPoint place = grid->visualItemRect(grid->item(row, col)).center();
  QHelpEvent help(QEvent::ToolTip, place, grid->viewport()->mapToGlobal(place));
  QCoreApplication::sendEvent(grid->viewport(), &help);
}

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
  void editorLeavesAnUneditedCellAsItWas_data();
  void editorLeavesAnUneditedCellAsItWas();
  void editorTakesTextBeyondALineEditsLimit();
  void arrowsAndEscapeInTheOpenEditor_data();
  void arrowsAndEscapeInTheOpenEditor();
  void textsTooLongAreClippedAtTheCellsEdge();
  void tooltipShowsTheWholeText();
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

void TestStringGrid::editorLeavesAnUneditedCellAsItWas_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("keys");
  const QString megabyte(kMegabyte, QChar('7'));
  QTest::newRow("1 MB, F2 Return") << megabyte << "{F2}{Return}";
  QTest::newRow("1 MB, F2 Escape") << megabyte << "{F2}{Escape}";
  QTest::newRow("1 MB, F2 Tab") << megabyte << "{F2}{Tab}";
  QTest::newRow("1 MB, F2 Down") << megabyte << "{F2}{Down}";
  QTest::newRow("control characters, F2 Return") << QStringLiteral("1\t2\n3\r\a\0x") << "{F2}{Return}";
  QTest::newRow("direction override, Return Return") << QString::fromUtf8(
                                                            "\u202E"
                                                            "12,5")
                                                     << "{Return}{Return}";
  QTest::newRow("blanks, F2 Right") << QString("   ") << "{F2}{End}{Right}";
}

// Opening and closing the editor without typing is no edit at all: the cell
// keeps its text bit for bit and the table hears of no change.
void TestStringGrid::editorLeavesAnUneditedCellAsItWas() {
  QFETCH(QString, text);
  QFETCH(QString, keys);
  GridWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.grid->setCell(1, 1, text);
  w.grid->setCurrentCell(1, 1);
  QSignalSpy changes(w.grid->model(), &QAbstractItemModel::dataChanged);
  PressKeys(keys);
  QTRY_VERIFY(!w.grid->isEditing());
  QCOMPARE(w.grid->cell(1, 1).size(), text.size());
  QVERIFY(w.grid->cell(1, 1) == text);
  QCOMPARE(changes.count(), 0);
}

void TestStringGrid::editorTakesTextBeyondALineEditsLimit() {
  GridWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  const QString longText(100000, QChar('1'));
  w.grid->setCell(1, 1, longText);
  w.grid->setCurrentCell(1, 1);
  PressKeys("{F2}{End}5{Return}");
  QTRY_VERIFY(!w.grid->isEditing());
  QCOMPARE(w.grid->cell(1, 1), longText + "5");
}

void TestStringGrid::arrowsAndEscapeInTheOpenEditor_data() {
  QTest::addColumn<QString>("before");  // the text of cell (1, 2), where the keys start
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QPoint>("current");
  QTest::addColumn<QString>("startCell");
  QTest::addColumn<QString>("currentCell");
  QTest::addColumn<bool>("editing");
  // Right at the end and Left at the start leave the cell with its edit.
  QTest::newRow("typed, Right at the end") << ""
                                           << "4,6{Right}3,4" << QPoint(2, 2) << "4,6"
                                           << "3,4" << true;
  QTest::newRow("F2, Home, Left at the start") << "12"
                                               << "{F2}{Home}{Left}" << QPoint(0, 2) << "12"
                                               << "" << false;
  QTest::newRow("typed, Home, Left at the start") << ""
                                                  << "9{Home}{Left}" << QPoint(0, 2) << "9"
                                                  << "" << false;
  // Anywhere else Left and Right move the caret inside the text.
  QTest::newRow("typed, Left inside") << ""
                                      << "46{Left}," << QPoint(1, 2) << "4,6"
                                      << "4,6" << true;
  QTest::newRow("F2, Home, Right inside") << "12"
                                          << "{F2}{Home}{Right}9" << QPoint(1, 2) << "192"
                                          << "192" << true;
  // Up and Down leave from anywhere in the text.
  QTest::newRow("typed, Up") << ""
                             << "5{Up}" << QPoint(1, 1) << "5"
                             << "" << false;
  QTest::newRow("F2, Home, Down") << "12"
                                  << "{F2}{Home}{Down}" << QPoint(1, 3) << "12"
                                  << "" << false;
  QTest::newRow("typed, Down, typed") << ""
                                      << "5{Down}6" << QPoint(1, 3) << "5"
                                      << "6" << true;
  // Escape brings back the text the cell had when its editor opened.
  QTest::newRow("typed over, Escape") << "old"
                                      << "7{Escape}" << QPoint(1, 2) << "old"
                                      << "old" << false;
  QTest::newRow("F2, typed, Escape") << "12"
                                     << "{F2}{End}34{Escape}" << QPoint(1, 2) << "12"
                                     << "12" << false;
  QTest::newRow("emptied, Escape") << "12"
                                   << "{F2}{Backspace}{Backspace}{Escape}" << QPoint(1, 2) << "12"
                                   << "12" << false;
  QTest::newRow("moved on, Escape there") << ""
                                          << "5{Right}6{Escape}" << QPoint(2, 2) << "5"
                                          << "" << false;
}

void TestStringGrid::arrowsAndEscapeInTheOpenEditor() {
  QFETCH(QString, before);
  QFETCH(QString, keys);
  QFETCH(QPoint, current);
  QFETCH(QString, startCell);
  QFETCH(QString, currentCell);
  QFETCH(bool, editing);
  GridWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.grid->setCell(1, 2, before);
  w.grid->setCurrentCell(2, 1);
  PressKeys(keys);
  QCOMPARE(CurrentCell(w.grid), current);
  QTRY_COMPARE(w.grid->isEditing(), editing);
  QCOMPARE(w.grid->cell(1, 2), startCell);
  QCOMPARE(w.grid->cell(current.x(), current.y()), currentCell);
}

// A narrow cell shows the start of its text exactly as a wide cell shows it,
// up to its edge: no "…" takes the place of the last digits.
void TestStringGrid::textsTooLongAreClippedAtTheCellsEdge() {
  TStringGrid grid(2, 2, TStringGrid::Editing::ReadOnly);
  grid.setFont(DesignedFont(kSerifFace, 16));
  grid.setColumnWidths({60, 300});
  grid.setUniformRowHeight(23);
  grid.resize(400, 80);
  const QString fromAFile = "21,039" + QString(kMegabyte, QChar('0'));
  for (const QString& text : {QString("12500,0000000"), QString("21,0390000"), fromAFile}) {
    grid.setCell(0, 1, text);
    grid.setCell(1, 1, text);
    grid.clearSelection();
    grid.setCurrentItem(nullptr);
    const QImage view = grid.viewport()->grab().toImage();
    const QImage narrow = CellPicture(view, &grid, 0, 1, 60);
    QCOMPARE(narrow, CellPicture(view, &grid, 1, 1, 60));
    // The text reaches the narrow cell's edge: its last columns hold ink.
    int inkAtTheEdge = 0;
    for (int y = 0; y < narrow.height(); ++y)
      for (int x = narrow.width() - 8; x < narrow.width(); ++x)
        inkAtTheEdge += narrow.pixel(x, y) != narrow.pixel(0, 0);
    QVERIFY(inkAtTheEdge > 0);
  }
}

void TestStringGrid::tooltipShowsTheWholeText() {
  GridWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  const QString text = "12500,0000000 " + QString(2000, QChar('9'));
  // A megabyte from a file: its first ten thousand characters and "…".
  const QString fromAFile(kMegabyte, QChar('7'));
  // A surrogate pair across the ten-thousandth unit is left out whole, not cut in half.
  const QString pairs = QString(9999, QChar('7')) + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(100);
  const struct {
    QString text;
    QString shown;
  } cells[] = {{text, text},
               {fromAFile, fromAFile.left(10000) + QChar(0x2026)},
               {pairs, pairs.left(9999) + QChar(0x2026)}};
  for (const auto& [cellText, shown] : cells) {
    w.grid->setCell(2, 2, cellText);
    AskForTooltip(w.grid, 2, 2);
    QTRY_VERIFY(QToolTip::isVisible());
    QTRY_COMPARE(QToolTip::text(), shown);
  }
  // An empty cell has nothing to show.
  AskForTooltip(w.grid, 3, 3);
  QTRY_VERIFY(!QToolTip::isVisible());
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
