// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Editing the input table as in a spreadsheet, through the real clipboard
// and real key events: copy from either table, paste blocks and single
// values (the editor open or closed), clear, undo and redo every kind of
// edit, the context menu, and a file dropped on the input window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <optional>

#include "LabWindows.h"
#include "core/lab/TrialRows.h"
#include "core/number/NumberText.h"
#include "core/table/CellTable.h"
#include "core/table/TableFile.h"
#include "platform/dialogs/FileDialog.h"
#include "ui/grid/CellEditHistory.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/RecordedCells.h"
#include "ui/grid/TStringGrid.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"

namespace {

const QString kInputTitle = "Исследование сопротивления движения вагонетки";

QStringList Cells(const TStringGrid* grid) {
  QStringList cells;
  for (int row = 0; row < grid->rowCount(); ++row)
    for (int col = 0; col < grid->columnCount(); ++col) cells << grid->cell(col, row);
  return cells;
}

void Control(QWidget* target, Qt::Key key, Qt::KeyboardModifiers extra = Qt::NoModifier) {
  QTest::keyClick(target, key, Qt::ControlModifier | extra);
}

// Makes (col, row) current with a click, then extends the selection by
// `right` columns and `down` rows with Shift and the arrows.
void SelectWithKeys(TStringGrid* grid, int col, int row, int right = 0, int down = 0) {
  grid->setFocus();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualItemRect(grid->item(row, col)).center());
  for (int i = 0; i < right; ++i) QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
  for (int i = 0; i < down; ++i) QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
}

class FakeOpenDialog {
 public:
  explicit FakeOpenDialog(const QString& answer) {
    SetFileDialogRunner([answer](const FileDialog&, QWidget*) -> std::optional<QString> { return answer; });
  }
  ~FakeOpenDialog() { SetFileDialogRunner({}); }
};

// Drags `data` over the middle of the input table and drops it there, each
// event sent where the window system sends it: to the innermost widget under
// the point that accepts drops. True when the drag was taken.
bool DropOnInputWindow(QMimeData* data) {
  const QPoint place = Form1->StringGrid1->mapTo(Form1, QPoint(100, 100));
  QWidget* target = Form1->childAt(place);
  while (target && !target->acceptDrops()) target = target->parentWidget();
  if (!target) return false;
  const QPoint there = target->mapFrom(Form1, place);
  QDragEnterEvent enter(there, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(there), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

QMimeData* FileDrag(const QString& path) {
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile(path)});
  return data;
}

}  // namespace

class TestCellEdits : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { SetDecimalSeparator(","); }
  void copyPutsTheSelectedRectangleAsTabbedLines_data();
  void copyPutsTheSelectedRectangleAsTabbedLines();
  void pasteWritesTheBlockOrRefusesItWhole_data();
  void pasteWritesTheBlockOrRefusesItWhole();
  void pasteWithTheEditorOpen_data();
  void pasteWithTheEditorOpen();
  void deleteClearsAndBackspaceOpensTheEditorEmpty();
  void everyKindOfEditIsOneStepBackAndForth();
  void cellWrittenTwiceInOneStepGetsItsFirstTextBack();
  void undoReachesBackMoreThanAHundredSteps();
  void historyKeepsToItsByteBudget();
  void calculationStoppedHalfWayIsOneStep();
  void undoKeysFromAnyControlOfTheWindow_data();
  void undoKeysFromAnyControlOfTheWindow();
  void openEditorKeepsItsOwnUndo();
  void contextMenuRunsTheCommands();
  void droppedFileOpensAsFileOpenDoes();
  void helpExplainsTheEditingCommands();
};

void TestCellEdits::copyPutsTheSelectedRectangleAsTabbedLines_data() {
  QTest::addColumn<QString>("table");
  QTest::addColumn<QRect>("selection");  // from the current cell, extended by width - 1, height - 1
  QTest::addColumn<QString>("clipboard");
  QTest::newRow("input, one cell") << "input" << QRect(1, 1, 1, 1) << "0,12\n";
  QTest::newRow("input, 3 x 2 with a label")
      << "input" << QRect(0, 9, 3, 2) << "            9\t0,12\t1,5\n            10\t0,12\t1,5\n";
  QTest::newRow("input, empty cells") << "input" << QRect(4, 1, 2, 2) << "\t\n\t\n";
  QTest::newRow("results, 2 x 2") << "results" << QRect(1, 1, 2, 2) << "x1\ty1\nx2\t\n";
}

void TestCellEdits::copyPutsTheSelectedRectangleAsTabbedLines() {
  QFETCH(QString, table);
  QFETCH(QRect, selection);
  QFETCH(QString, clipboard);
  LabWindows windows;
  FillMeasurements(Form1->StringGrid1);
  TStringGrid* grid = Form1->StringGrid1;
  if (table == "results") {
    grid = Form3->StringGrid1;
    grid->setCell(1, 1, "x1");
    grid->setCell(2, 1, "y1");
    grid->setCell(1, 2, "x2");
    GoToActiveResultsWindow();
  }
  QApplication::clipboard()->setText("before");
  SelectWithKeys(grid, selection.x(), selection.y(), selection.width() - 1, selection.height() - 1);
  Control(grid, Qt::Key_C);
  QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

void TestCellEdits::pasteWritesTheBlockOrRefusesItWhole_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QRect>("selection");
  QTest::addColumn<QStringList>("written");  // "col,row=text" for each cell expected changed
  QTest::addColumn<QString>("error");        // the report's text for a refused paste
  QTest::newRow("spreadsheet block, tabs CRLF")
      << "0,12\t1,5\t1,3\r\n0,13\t1,4\t1,2\r\n"
      << QRect(1, 1, 1, 1) << QStringList{"1,1=0,12", "2,1=1,5", "3,1=1,3", "1,2=0,13", "2,2=1,4", "3,2=1,2"}
      << "";
  QTest::newRow("semicolons, quoted, LF")
      << "\"1;5\";2\n3;\"\"\"q\"\"\"\n"
      << QRect(2, 5, 1, 1) << QStringList{"2,5=1;5", "3,5=2", "2,6=3", "3,6=\"q\""} << "";
  QTest::newRow("CR lines, into a selection's corner")
      << "a\rb\r" << QRect(4, 3, 2, 3) << QStringList{"4,3=a", "4,4=b"} << "";
  QTest::newRow("one value fills the selection")
      << "7,5" << QRect(1, 9, 3, 2)
      << QStringList{"1,9=7,5", "2,9=7,5", "3,9=7,5", "1,10=7,5", "2,10=7,5", "3,10=7,5"} << "";
  QTest::newRow("texts as given") << "1.5\t x \n"
                                  << QRect(1, 1, 1, 1) << QStringList{"1,1=1.5", "2,1= x "} << "";
  QTest::newRow("past the bottom")
      << "1\n2\n3\n"
      << QRect(1, 9, 1, 1) << QStringList{}
      << "Вставляемый блок (строк: 3, столбцов: 1) не помещается в таблицу, начиная со "
         "строки 9, столбца 2: в таблице 10 строк под заголовком и 6 столбцов. Таблица "
         "не изменена.";
  QTest::newRow("past the right")
      << "1\t2\t3\n"
      << QRect(4, 1, 1, 1) << QStringList{}
      << "Вставляемый блок (строк: 1, столбцов: 3) не помещается в таблицу, начиная со "
         "строки 1, столбца 5: в таблице 10 строк под заголовком и 6 столбцов. Таблица "
         "не изменена.";
}

void TestCellEdits::pasteWritesTheBlockOrRefusesItWhole() {
  QFETCH(QString, clipboard);
  QFETCH(QRect, selection);
  QFETCH(QStringList, written);
  QFETCH(QString, error);
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  FillMeasurements(grid);
  QStringList expected = Cells(grid);
  for (const QString& write : written) {
    const QStringList place = write.section('=', 0, 0).split(',');
    expected[place[1].toInt() * grid->columnCount() + place[0].toInt()] = write.section('=', 1);
  }
  QApplication::clipboard()->setText(clipboard);
  SelectWithKeys(grid, selection.x(), selection.y(), selection.width() - 1, selection.height() - 1);
  Control(grid, Qt::Key_V);
  QCOMPARE(Cells(grid), expected);
  if (!written.isEmpty()) {
    // The pasted cells are selected, as a spreadsheet shows them.
    QStringList selected;
    for (const QTableWidgetItem* item : grid->selectedItems())
      selected << QString("%1,%2=%3").arg(item->column()).arg(item->row()).arg(item->text());
    selected.sort();
    QStringList sortedWritten = written;
    sortedWritten.sort();
    QCOMPARE(selected, sortedWritten);
  }
  if (error.isEmpty()) {
    QTest::qWait(0);
    QVERIFY(windows.messages.boxes().empty());
    return;
  }
  QTRY_COMPARE(windows.messages.boxes().size(), size_t(1));
  QCOMPARE(windows.messages.boxes()[0].text, error);
  QCOMPARE(windows.messages.boxes()[0].icon, MessageIcon::Stop);
  QVERIFY(!grid->history().canUndo());
}

void TestCellEdits::pasteWithTheEditorOpen_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<bool>("editing");
  QTest::addColumn<QStringList>("cells");  // (1, 1), (2, 1), (1, 2) afterwards
  QTest::newRow("one line goes into the editor") << "5" << true << QStringList{"45", "", ""};
  QTest::newRow("a value with its line end too") << "5\r\n" << true << QStringList{"45", "", ""};
  QTest::newRow("a block closes it and pastes") << "a\tb\nc\n" << false << QStringList{"a", "b", "c"};
}

void TestCellEdits::pasteWithTheEditorOpen() {
  QFETCH(QString, clipboard);
  QFETCH(bool, editing);
  QFETCH(QStringList, cells);
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  QApplication::clipboard()->setText(clipboard);
  TypeIntoCell(grid, 1, 1, "4");
  QVERIFY(grid->isEditing());
  Control(QApplication::focusWidget(), Qt::Key_V);
  QTRY_COMPARE(grid->isEditing(), editing);
  QCOMPARE((QStringList{grid->cell(1, 1), grid->cell(2, 1), grid->cell(1, 2)}), cells);
  if (!editing) {
    // The typed "4" and the block are two steps.
    Control(grid, Qt::Key_Z);
    QCOMPARE((QStringList{grid->cell(1, 1), grid->cell(2, 1), grid->cell(1, 2)}), QStringList({"4", "", ""}));
  }
  QTest::qWait(0);
  QVERIFY(windows.messages.boxes().empty());
}

void TestCellEdits::deleteClearsAndBackspaceOpensTheEditorEmpty() {
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  FillMeasurements(grid);
  const QStringList header = Cells(grid).mid(0, grid->columnCount());
  grid->setCell(0, 2, "");
  SelectWithKeys(grid, 0, 1, 2, 1);
  QTest::keyClick(grid, Qt::Key_Delete);
  QCOMPARE(grid->selectedItems().size(), 6);  // the selection as it was, empty cells and all
  for (int row = 1; row <= 2; ++row)
    for (int col = 0; col <= 2; ++col) QVERIFY(grid->cell(col, row).isEmpty());
  QCOMPARE(grid->cell(3, 1), QString("1,3"));
  QCOMPARE(Cells(grid).mid(0, grid->columnCount()), header);
  // Ctrl+X: the cells go to the clipboard and are cleared, one step.
  SelectWithKeys(grid, 2, 3, 1, 0);
  Control(grid, Qt::Key_X);
  QCOMPARE(QApplication::clipboard()->text(), QString("1,5\t1,3\n"));
  QVERIFY(grid->cell(2, 3).isEmpty() && grid->cell(3, 3).isEmpty());
  Control(grid, Qt::Key_Z);
  QCOMPARE(grid->cell(3, 3), QString("1,3"));
  // Backspace: the editor opens on an empty text; Escape brings the text back.
  grid->setCurrentCell(5, 2);
  QTest::keyClick(grid, Qt::Key_Backspace);
  QVERIFY(grid->isEditing());
  QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QString());
  QCOMPARE(grid->cell(2, 5), QString());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTRY_VERIFY(!grid->isEditing());
  QCOMPARE(grid->cell(2, 5), QString("1,5"));
  QTest::keyClick(grid, Qt::Key_Backspace);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(grid->cell(2, 5), QString("7"));
}

namespace {

// A saved table of ten trials, the first coefficient row by row different,
// for "Открыть" to read.
void SaveTenTrials(const TStringGrid* grid, const QString& file) {
  CellGrid saved(grid->columnCount(), grid->rowCount());
  for (int col = 0; col < grid->columnCount(); ++col) saved.setCell(col, 0, grid->cell(col, 0).toStdString());
  for (int row = 1; row <= 10; ++row) {
    saved.setCell(0, row, TrialLabel(row));
    saved.setCell(1, row, "0,2" + std::to_string(row - 1));
    saved.setCell(2, row, "1,5");
    saved.setCell(3, row, "1,3");
  }
  SaveTableFile(saved, file.toStdString());
}

// Opens `file` (the open dialog answers it), types a cell, pastes a block,
// clears empty cells (no step), calculates and clears cells, keeping the
// input table after each step in `states` after the table it started from.
void MakeEveryKindOfEdit(TStringGrid* grid, const QString& file, std::vector<QStringList>& states) {
  states = {Cells(grid)};
  FakeOpenDialog dialog(file);
  Form1->N2->trigger();
  states.push_back(Cells(grid));
  TypeIntoCell(grid, 1, 1, "0,5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  states.push_back(Cells(grid));
  QApplication::clipboard()->setText("1,6\t1,4\n1,7\t1,2\n");
  SelectWithKeys(grid, 2, 3);
  Control(grid, Qt::Key_V);
  states.push_back(Cells(grid));
  SelectWithKeys(grid, 4, 1, 1, 9);
  QTest::keyClick(grid, Qt::Key_Delete);  // nothing to clear yet: no step
  QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
  states.push_back(Cells(grid));
  QVERIFY(!grid->cell(5, 6).isEmpty());
  SelectWithKeys(grid, 1, 9, 2, 1);
  QTest::keyClick(grid, Qt::Key_Delete);
  states.push_back(Cells(grid));
  for (std::size_t i = 1; i < states.size(); ++i) QVERIFY(states[i] != states[i - 1]);
}

// Goes to the results window, calculates there with a typed coefficient and
// comes back, keeping the results table in `results`.
void CalculateResultsAndComeBack(QStringList& results) {
  Form1->BitBtn9Click();
  Form3->Edit1()->setText("2,3");
  Form3->BitBtn9Click();
  results = Cells(Form3->StringGrid1);
  Form3->BitBtn8Click();
  QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// Ctrl+Z back through every step in `states` and once more with nothing left;
// the undone step shows its cells, the first current, and Shift and the
// arrows go on from there.
void UndoEveryStep(TStringGrid* grid, const std::vector<QStringList>& states) {
  grid->setFocus();
  for (std::size_t step = states.size() - 1; step > 0; --step) {
    Control(grid, Qt::Key_Z);
    QCOMPARE(Cells(grid), states[step - 1]);
  }
  Control(grid, Qt::Key_Z);  // nothing more to undo
  QCOMPARE(Cells(grid), states.front());
  QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(1, 1));
  QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
  QCOMPARE(grid->selectedRanges().size(), 1);
  QCOMPARE(grid->selectedRanges()[0].leftColumn(), 1);
  QCOMPARE(grid->selectedRanges()[0].topRow(), 1);
  QCOMPARE(grid->selectedRanges()[0].rightColumn(), 2);
  QCOMPARE(grid->selectedRanges()[0].bottomRow(), 1);
}

// Every step in `states` again, Ctrl+Shift+Z and Ctrl+Y in turn.
void RedoEveryStep(TStringGrid* grid, const std::vector<QStringList>& states) {
  for (std::size_t step = 1; step < states.size(); ++step) {
    if (step % 2)
      Control(grid, Qt::Key_Z, Qt::ShiftModifier);
    else
      Control(grid, Qt::Key_Y);
    QCOMPARE(Cells(grid), states[step]);
  }
}

}  // namespace

// A cell typed, a block pasted, cells cleared, a file opened and the
// writes of "Рассчитать": each one step of Ctrl+Z, and Ctrl+Shift+Z and
// Ctrl+Y bring them back; the results table keeps what it showed.
void TestCellEdits::everyKindOfEditIsOneStepBackAndForth() {
  LabWindows windows;
  QTemporaryDir folder;
  TStringGrid* grid = Form1->StringGrid1;
  const QString file = folder.filePath("saved.csv");
  SaveTenTrials(grid, file);
  std::vector<QStringList> states;
  MakeEveryKindOfEdit(grid, file, states);
  if (QTest::currentTestFailed()) return;
  QStringList results;
  CalculateResultsAndComeBack(results);
  if (QTest::currentTestFailed()) return;
  UndoEveryStep(grid, states);
  if (QTest::currentTestFailed()) return;
  RedoEveryStep(grid, states);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(Cells(Form3->StringGrid1), results);
  QVERIFY(windows.messages.boxes().empty());
}

// A calculation may write a cell more than once in its one step: Undo gives
// back the text from before the first write, Redo the last one written.
void TestCellEdits::cellWrittenTwiceInOneStepGetsItsFirstTextBack() {
  TStringGrid grid(3, 3, TStringGrid::Editing::Editable);
  grid.setCell(1, 1, "x");
  {
    RecordedCells cells(grid);
    cells.setCell(1, 1, "a");
    cells.setCell(2, 1, "c");
    cells.setCell(1, 1, "b");
  }
  Control(&grid, Qt::Key_Z);
  QCOMPARE(Cells(&grid), QStringList({"", "", "", "", "x", "", "", "", ""}));
  Control(&grid, Qt::Key_Y);
  QCOMPARE(Cells(&grid), QStringList({"", "", "", "", "b", "c", "", "", ""}));
}

void TestCellEdits::undoReachesBackMoreThanAHundredSteps() {
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  const QStringList start = Cells(grid);
  constexpr int kSteps = 120;
  for (int step = 0; step < kSteps; ++step) {
    TypeIntoCell(grid, 1 + step % 3, 1 + step % 10, QString::number(step));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  for (int step = 0; step < kSteps; ++step) Control(grid, Qt::Key_Z);
  QCOMPARE(Cells(grid), start);
}

// Large pastes push the oldest steps out of the history once the text they
// keep passes its byte budget; the recent ones still undo and redo. A step
// larger than the whole budget stays, alone, so it can still be undone.
void TestCellEdits::historyKeepsToItsByteBudget() {
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  constexpr int kCharacters = 1000;
  // Each paste over the previous one keeps both texts: 4 bytes a character.
  constexpr std::size_t kStepBytes = std::size_t{4} * kCharacters;
  grid->history().setByteBudget(3 * kStepBytes + kStepBytes / 2);
  QStringList pasted{grid->cell(1, 1)};
  for (char letter = 'a'; letter <= 'e'; ++letter) {
    pasted << QString(kCharacters, QLatin1Char(letter));
    QGuiApplication::clipboard()->setText(pasted.back());
    SelectWithKeys(grid, 1, 1);
    Control(grid, Qt::Key_V);
    QCOMPARE(grid->cell(1, 1), pasted.back());
  }
  QCOMPARE(grid->history().count(), std::size_t(3));
  QVERIFY(grid->history().bytes() <= 3 * kStepBytes + kStepBytes / 2);
  for (int step = 0; step < 4; ++step) Control(grid, Qt::Key_Z);  // the fourth finds nothing
  QCOMPARE(grid->cell(1, 1), pasted[2]);
  QVERIFY(!grid->history().canUndo());
  for (int step = 0; step < 3; ++step) Control(grid, Qt::Key_Y);
  QCOMPARE(grid->cell(1, 1), pasted[5]);

  grid->history().setByteBudget(kStepBytes / 2);
  QCOMPARE(grid->history().count(), std::size_t(1));
  Control(grid, Qt::Key_Z);
  QCOMPARE(grid->cell(1, 1), pasted[4]);
  QVERIFY(windows.messages.boxes().empty());
}

// "Рассчитать" stopped by a bad row keeps what it wrote before the row, as
// always; those writes are one step, undone together.
void TestCellEdits::calculationStoppedHalfWayIsOneStep() {
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  FillMeasurements(grid);
  grid->setCell(2, 4, "x");
  const QStringList before = Cells(grid);
  QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
  QTRY_COMPARE(windows.messages.boxes().size(), size_t(1));
  QCOMPARE(windows.messages.boxes()[0].text, QString("'x' is not a valid floating point value."));
  for (int row = 1; row <= 3; ++row) QCOMPARE(grid->cell(4, row), QString("0,0428570"));
  QVERIFY(grid->cell(4, 4).isEmpty());
  grid->setFocus();
  Control(grid, Qt::Key_Z);
  QCOMPARE(Cells(grid), before);
  QVERIFY(!grid->history().canUndo());
}

// The keys act on the table's history from whichever control of the input
// window has the focus, as after "Рассчитать" its button has it.
void TestCellEdits::undoKeysFromAnyControlOfTheWindow_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<bool>("redoWithY");  // Ctrl+Y, else Ctrl+Shift+Z
  QTest::newRow("Рассчитать, Ctrl+Y") << "BitBtn6" << true;
  QTest::newRow("Выход, Ctrl+Shift+Z") << "BitBtn8" << false;
  QTest::newRow("Обработка результатов, Ctrl+Y") << "BitBtn9" << true;
  QTest::newRow("picture x_i, Ctrl+Shift+Z") << "BitBtn1" << false;
}

void TestCellEdits::undoKeysFromAnyControlOfTheWindow() {
  QFETCH(QString, control);
  QFETCH(bool, redoWithY);
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  FillMeasurements(grid);
  QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
  const QString coefficient = grid->cell(4, 1);
  QCOMPARE(coefficient, QString("0,0428570"));
  auto* focused = Form1->findChild<QWidget*>(control);
  focused->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), focused);
  Control(focused, Qt::Key_Z);
  QCOMPARE(grid->cell(4, 1), QString());
  QCOMPARE(grid->cell(5, 6), QString());
  if (redoWithY)
    Control(focused, Qt::Key_Y);
  else
    Control(focused, Qt::Key_Z, Qt::ShiftModifier);
  QCOMPARE(grid->cell(4, 1), coefficient);
  QCOMPARE(QApplication::focusWidget(), focused);
}

// An open cell editor keeps Ctrl+Z for its own text: the table's last step
// (the calculation) stays.
void TestCellEdits::openEditorKeepsItsOwnUndo() {
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  FillMeasurements(grid);
  Form1->BitBtn6Click();
  TypeIntoCell(grid, 1, 2, "77");
  QVERIFY(grid->isEditing());
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor);
  Control(editor, Qt::Key_Z);
  QVERIFY(grid->isEditing());
  QVERIFY(editor->text() != "77");
  QCOMPARE(grid->cell(4, 1), QString("0,0428570"));
  QVERIFY(grid->history().canUndo());
}

// The menu of a right click, answered with the keys: its items, then
// "Вставить" chosen.
void TestCellEdits::contextMenuRunsTheCommands() {
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  QApplication::clipboard()->setText("9\t8\n");
  SelectWithKeys(grid, 1, 4);
  const QPoint place = grid->visualItemRect(grid->item(4, 1)).center();
  QStringList items;
  QContextMenuEvent open(QContextMenuEvent::Mouse, place, grid->viewport()->mapToGlobal(place));
  QCoreApplication::sendEvent(grid->viewport(), &open);
  QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) items << action->text();
  QCOMPARE(items, QStringList({"Отменить", "Повторить", "Копировать", "Копировать с заголовком", "Вырезать",
                               "Вставить", "Очистить", "Отчёт о работе…"}));
  QAction* paste = menu->findChild<QAction*>("PasteCells");
  menu->setActiveAction(paste);
  QTest::keyClick(menu, Qt::Key_Return);
  QTRY_COMPARE(grid->cell(1, 4), QString("9"));
  QCOMPARE(grid->cell(2, 4), QString("8"));
  // Copying with the header puts the header texts of the columns on top.
  SelectWithKeys(grid, 1, 4, 1, 0);
  grid->contextMenu()->findChild<QAction*>("CopyCellsWithHeader")->trigger();
  QCOMPARE(QApplication::clipboard()->text(), QString("      h\t      L1\n9\t8\n"));
  // The results table offers copying only, and the report after a separator.
  QStringList resultItems;
  for (QAction* action : Form3->StringGrid1->contextMenu()->actions()) resultItems << action->text();
  QCOMPARE(resultItems, QStringList({"Копировать", "Копировать с заголовком", QString(), "Отчёт о работе…"}));
}

namespace {

// Text, two files or a link to a web page are no table: each drag is refused.
void DragsOfNoTableAreRefused(const QString& file) {
  QMimeData text;
  text.setText("0,12\t1,5");
  QMimeData two;
  two.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)});
  QMimeData web;
  web.setUrls({QUrl("https://example.org/table.csv")});
  for (QMimeData* data : {&text, &two, &web}) QVERIFY(!DropOnInputWindow(data));
}

// A file that is not a table, written at `bad` and dropped: the one box is
// its file error.
void DroppedFileOfNoTableIsReported(const QString& bad, const MessageBoxRecorder& messages) {
  QFile badFile(bad);
  QVERIFY(badFile.open(QIODevice::WriteOnly));
  badFile.write("nothing;of;ours\n");
  badFile.close();
  std::unique_ptr<QMimeData> badDrag(FileDrag(bad));
  QVERIFY(DropOnInputWindow(badDrag.get()));
  QTRY_COMPARE(messages.boxes().size(), size_t(1));
  QVERIFY(messages.boxes()[0].text.contains(bad));
}

}  // namespace

void TestCellEdits::droppedFileOpensAsFileOpenDoes() {
  LabWindows windows;
  QTemporaryDir folder;
  TStringGrid* grid = Form1->StringGrid1;
  FillMeasurements(grid);
  const QString file = folder.filePath("опыты.csv");
  {
    GridCells cells(*grid);
    SaveTableFile(cells, file.toStdString());
  }
  grid->setCell(1, 1, "changed");
  const QStringList changed = Cells(grid);
  DragsOfNoTableAreRefused(file);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(Cells(grid), changed);
  QCOMPARE(Form1->windowTitle(), kInputTitle);
  // A file that is not a table: the table as it was. Each drop first asks
  // about the changed table, which is given up.
  windows.questions.answerWith("Не сохранять");
  windows.questions.answerWith("Не сохранять");
  DroppedFileOfNoTableIsReported(folder.filePath("bad.csv"), windows.messages);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(Cells(grid), changed);
  QCOMPARE(Form1->windowTitle(), kInputTitle);
  // The saved table: read, the title set, one step to undo.
  std::unique_ptr<QMimeData> drag(FileDrag(file));
  QVERIFY(DropOnInputWindow(drag.get()));
  QCOMPARE(grid->cell(1, 1), QString("0,12"));
  QCOMPARE(Form1->windowTitle(), file);
  Control(grid, Qt::Key_Z);
  QCOMPARE(Cells(grid), changed);
  QCOMPARE(windows.messages.boxes().size(), size_t(1));
  QCOMPARE(windows.questions.asked().size(), size_t(2));
}

void TestCellEdits::helpExplainsTheEditingCommands() {
  QFile help(QStringLiteral(LAB_PROGRAM_DIR) + "/help.hlp");
  QVERIFY(help.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(help.readAll());
  for (const char* words : {"Копировать</b> (Ctrl+C)", "Вставить</b> (Ctrl+V)", "Очистить</b> (Delete)",
                            "Отменить</b> (Ctrl+Z)", "Ctrl+Y", "Backspace", "перетаскиванием"})
    QVERIFY2(text.contains(QString::fromUtf8(words)), words);
}

QTEST_MAIN(TestCellEdits)
#include "tst_celledits.moc"
