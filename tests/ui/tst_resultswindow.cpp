// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The results window: its content at start, "Рассчитать" over the input
// window's table, what a failed calculation leaves, Enter in its controls,
// and a whole lab session through both windows with real keys and clicks.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "LabWindows.h"
#include "core/number/Arithmetic.h"
#include "core/number/NumberText.h"
#include "ui/grid/TStringGrid.h"
#include "ui/pictures/FormulaPictures.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"

namespace {

using Snapshot = QList<QStringList>;  // rows of cell texts

Snapshot CellsOf(const TStringGrid* grid) {
  Snapshot rows;
  for (int row = 0; row < grid->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < grid->columnCount(); ++column) cells << grid->cell(column, row);
    rows << cells;
  }
  return rows;
}

// The laboratory's worked example as the input window shows it.
const QStringList kCoefficients = {"0,0500000", "0,0520000", "0,0480000", "0,0510000", "0,0490000",
                                   "0,0500000", "0,0500000", "0,0530000", "0,0470000", "0,0500000"};
const QString kMean = "0,0500000";

// Fills the input table with the worked example's coefficients in column 4
// and its mean in (5, 6), as a user may type them there. The measurements
// beside them give other coefficients (1 / (2 + 3)), so results that match the
// example can only come from column 4 and (5, 6).
void FillInputTable() {
  for (int row = 1; row <= 10; ++row) {
    Form1->StringGrid1->setCell(1, row, "1");
    Form1->StringGrid1->setCell(2, row, "2");
    Form1->StringGrid1->setCell(3, row, "3");
    Form1->StringGrid1->setCell(4, row, kCoefficients[row - 1]);
  }
  Form1->StringGrid1->setCell(5, 6, kMean);
}

// Dark pixels of a widget's picture as it is seen, in its parent's coordinates.
QRect InkInParent(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
  return ink.translated(widget->pos());
}

// The captions beside the formulas, in client coordinates, and the field for t.
void CheckCaptionsPlacedAsDesigned() {
  QWidget* client = Form3->ClientArea;
  const QList<std::pair<QLabel*, QPoint>> labels = {{Form3->Label1, {0, 10}},   {Form3->Label2, {1, 45}},
                                                    {Form3->Label3, {0, 81}},   {Form3->Label4, {0, 106}},
                                                    {Form3->Label5, {290, 3}},  {Form3->Label6, {293, 47}},
                                                    {Form3->Label7, {294, 80}}, {Form3->Label9, {291, 115}}};
  for (const auto& [label, place] : labels) {
    QCOMPARE(label->parentWidget(), client);
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->font().pixelSize(), 11);
  }
  // The two long captions wrap onto two lines within a box 26 high.
  for (QLabel* wrapped : {Form3->Label4, Form3->Label5}) {
    QVERIFY(wrapped->wordWrap());
    QCOMPARE(wrapped->height(), 26);
    QVERIFY(wrapped->fontMetrics().horizontalAdvance(wrapped->text()) > wrapped->width());
  }
  QCOMPARE(Form3->Edit1()->geometry(), QRect(474, 44, 58, 21));
}

// Each formula's box, in its parent's coordinates.
void CheckPicturesPlacedAsDesigned() {
  QWidget* client = Form3->ClientArea;
  struct PictureBox {
    QWidget* parent;
    Formula formula;
    QRect box;
  };
  const QList<PictureBox> boxes = {{client, Formula::MeanDefinition, {184, -5, 89, 49}},
                                   {client, Formula::DeviationDefinition, {176, 48, 97, 17}},
                                   {client, Formula::SquaredDeviation, {181, 71, 41, 25}},
                                   {client, Formula::ObservationDeviationDefinition, {128, 102, 161, 33}},
                                   {client, Formula::MeanDeviationDefinition, {474, 4, 81, 26}},
                                   {client, Formula::MaximumErrorDefinition, {456, 84, 89, 25}},
                                   {client, Formula::RelativeErrorDefinition, {449, 109, 120, 23}},
                                   {Form3->GroupBox1, Formula::MeanSymbol, {137, 32, 10, 13}},
                                   {Form3->GroupBox1, Formula::DeviationSymbol, {215, 30, 28, 16}},
                                   {Form3->GroupBox1, Formula::SquaredDeviation, {306, 26, 25, 23}},
                                   {Form3->GroupBox1, Formula::ObservationDeviationSymbol, {391, 31, 25, 16}},
                                   {Form3->GroupBox1, Formula::MeanDeviationSymbol, {487, 29, 22, 17}},
                                   {Form3->GroupBox1, Formula::MaximumErrorSymbol, {573, 30, 23, 16}},
                                   {Form3->GroupBox1, Formula::RelativeErrorSymbol, {653, 29, 19, 16}},
                                   {Form3->GroupBox2, Formula::ResultLineTitle, {37, 25, 81, 17}},
                                   {Form3->GroupBox2, Formula::PlusMinus, {74, 74, 8, 16}}};
  for (const PictureBox& expected : boxes) {
    const QList<FormulaPicture*> inParent =
        expected.parent->findChildren<FormulaPicture*>(Qt::FindDirectChildrenOnly);
    const auto found = std::find_if(inParent.begin(), inParent.end(), [&](const FormulaPicture* picture) {
      return picture->formula() == expected.formula;
    });
    QVERIFY2(found != inParent.end(), qPrintable(FormulaText(expected.formula)));
    QCOMPARE((*found)->geometry(), expected.box);
  }
}

// "Сводная таблица": cream, its caption blue, bold and italic; the table in
// the window's face, black.
void CheckSummaryTableAsDesigned() {
  QGroupBox* summary = Form3->GroupBox1;
  QCOMPARE(summary->geometry(), QRect(3, 139, 726, 270));
  QVERIFY(summary->autoFillBackground());
  QCOMPARE(summary->palette().color(QPalette::Window), QColor(255, 251, 240));
  QCOMPARE(summary->palette().color(QPalette::WindowText), QColor(Qt::blue));
  QCOMPARE(summary->font().pixelSize(), 13);
  QVERIFY(summary->font().bold() && summary->font().italic());
  TStringGrid* grid = Form3->StringGrid1;
  QCOMPARE(grid->parentWidget(), summary);
  QCOMPARE(grid->geometry(), QRect(5, 23, 716, 226));
  QCOMPARE(grid->font().pixelSize(), 11);
  QVERIFY(!grid->font().bold() && !grid->font().italic());
  QCOMPARE(grid->palette().color(QPalette::Text), QColor(Qt::black));
  // Each cell's own size, its 1 px grid line apart.
  const QList<int> widths = {108, 62, 89, 91, 84, 92, 86, 79};
  const QList<int> heights = {25, 16, 15, 17, 16, 17, 18, 17, 18, 17, 17};
  for (int column = 0; column < widths.size(); ++column)
    QCOMPARE(grid->columnWidth(column) - 1, widths[column]);
  for (int row = 0; row < heights.size(); ++row) QCOMPARE(grid->rowHeight(row) - 1, heights[row]);
}

// The result line "х= x̄ ± Δx" and the buttons below the table.
void CheckResultLineAndButtonsAsDesigned() {
  QCOMPARE(Form3->GroupBox2->geometry(), QRect(580, 0, 157, 129));
  QCOMPARE(Form3->Label8->parentWidget(), Form3->GroupBox2);
  QCOMPARE(Form3->Label8->pos(), QPoint(4, 73));
  QCOMPARE(Form3->Label8->font().pixelSize(), 13);
  QVERIFY(Form3->Label8->font().bold() && !Form3->Label8->font().italic());
  QCOMPARE(Form3->Label10->parentWidget(), Form3->GroupBox2);
  QCOMPARE(Form3->Label10->pos(), QPoint(25, 76));
  QCOMPARE(Form3->Label11->parentWidget(), Form3->GroupBox2);
  QCOMPARE(Form3->Label11->pos(), QPoint(91, 75));

  QCOMPARE(Form3->BitBtn8->geometry(), QRect(75, 429, 145, 25));
  QCOMPARE(Form3->BitBtn9->geometry(), QRect(306, 429, 145, 25));
  QCOMPARE(Form3->BitBtn10->geometry(), QRect(534, 428, 145, 25));
  QCOMPARE(Form3->BitBtn9->font().pixelSize(), 13);
  QVERIFY(Form3->BitBtn9->font().bold() && Form3->BitBtn9->font().italic());
}

// Types the ten trials into the input table and computes their coefficients.
void TypeMeasurementsAndComputeCoefficients() {
  TStringGrid* input = Form1->StringGrid1;
  // L1 + L2 = 1, so each coefficient is its h.
  const QStringList heights = {"0,05", "0,052", "0,048", "0,051", "0,049",
                               "0,05", "0,05",  "0,053", "0,047", "0,05"};
  for (int row = 1; row <= 10; ++row) {
    TypeIntoCell(input, 1, row, heights[row - 1]);
    PressEnterOnFocus();
    TypeIntoCell(input, 2, row, "0,6");
    PressEnterOnFocus();
    TypeIntoCell(input, 3, row, "0,4");
    PressEnterOnFocus();
  }
  QTRY_COMPARE(input->cell(3, 10), "0,4");
  QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
  QCOMPARE(input->cell(4, 8), "0,0530000");
  QCOMPARE(input->cell(5, 6), kMean);
}

// Goes on to the results, looks t up in the Student table, types it and computes.
void LookUpTAndComputeResults(const MessageBoxRecorder& messages) {
  QVERIFY(GoToResults());
  QMenuBar* bar = Form3->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Form3->N9).center());
  QTRY_VERIFY(Form4->isVisible());
  Form3->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Form3));
  QTest::mouseClick(Form3->Edit1(), Qt::LeftButton);
  QTest::keyClicks(Form3->Edit1(), "2,3");
  QTest::mouseClick(Form3->BitBtn9, Qt::LeftButton);
  QVERIFY(messages.boxes().empty());
  QCOMPARE(Form3->StringGrid1->cell(6, 5), "0,0012829000");
  QCOMPARE(Form3->Label10->text(), "0,05");
  QCOMPARE(Form3->Label11->text(), "0,0012829");
}

// An empty coefficient field is reported and changes nothing.
void EmptyCoefficientIsReportedAndChangesNothing(const MessageBoxRecorder& messages,
                                                 const Snapshot& results) {
  QTest::mouseDClick(Form3->Edit1(), Qt::LeftButton);
  QTest::keyClick(Form3->Edit1(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Form3->Edit1(), Qt::Key_Delete);
  QCOMPARE(Form3->Edit1()->text(), QString());
  QTest::mouseClick(Form3->BitBtn9, Qt::LeftButton);
  QTRY_COMPARE(messages.boxes().size(), std::size_t(1));
  QCOMPARE(messages.boxes().front().text, "'' is not a valid floating point value.");
  QCOMPARE(CellsOf(Form3->StringGrid1), results);
  QCOMPARE(Form3->Label11->text(), "0,0012829");
}

// "Назад" and "Обработка результатов" keep both tables as they were.
void BackAndForthKeepsBothTables(const Snapshot& results) {
  TStringGrid* input = Form1->StringGrid1;
  const Snapshot typed = CellsOf(input);
  QTest::mouseClick(Form3->BitBtn8, Qt::LeftButton);  // "Назад"
  QVERIFY(Form1->isVisible() && !Form3->isVisible());
  QCOMPARE(CellsOf(input), typed);
  QVERIFY(GoToResults());
  QCOMPARE(CellsOf(Form3->StringGrid1), results);
  QTest::mouseClick(Form3->BitBtn8, Qt::LeftButton);
}

}  // namespace

class TestResultsWindow : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void startsWithItsLabelsAndCaptions_data();
  void startsWithItsLabelsAndCaptions();
  void placesItsControlsAsDesigned();
  void tableTakesNoTyping();
  void headerPicturesLieOverTheirColumns();
  void picturesDrawInsideTheirBoxesWhereSeen();
  void readsTheInputTableByPositionWithoutWritingIt();
  void failedCalculationKeepsTheResultLineAndIsReported();
  void keepsItsContentWhileHidden();
  void enterHidesTheWindowWithoutComputing_data();
  void enterHidesTheWindowWithoutComputing();
  void wholeLabSession();
};

void TestResultsWindow::initTestCase() {
  Arithmetic::SetUpMode();
  SetDecimalSeparator(",");
}

void TestResultsWindow::startsWithItsLabelsAndCaptions_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::newRow("Label1") << "Label1"
                          << "Среднее арифметическое выборки:";
  QTest::newRow("Label2") << "Label2"
                          << "Отклонения:";
  QTest::newRow("Label3") << "Label3"
                          << "Квадраты отклонений";
  QTest::newRow("Label4") << "Label4"
                          << "Среднеквадратическое отклонение наблюдений";
  QTest::newRow("Label5") << "Label5"
                          << "Среднеквадратическое отклонение результатов измерений";
  QTest::newRow("Label6 two blanks") << "Label6"
                                     << "Ввод коэффициента  Стьюдента";
  QTest::newRow("Label7") << "Label7"
                          << "Максимальная погрешность";
  QTest::newRow("Label9") << "Label9"
                          << "Относительная погрешность";
  QTest::newRow("Label8 Cyrillic ha") << "Label8"
                                      << "\u0445=";
  QTest::newRow("Label10 empty") << "Label10"
                                 << "";
  QTest::newRow("Label11 empty") << "Label11"
                                 << "";
  QTest::newRow("GroupBox1") << "GroupBox1"
                             << "Сводная таблица";
  QTest::newRow("GroupBox2") << "GroupBox2"
                             << "Результаты измерения";
  QTest::newRow("BitBtn9") << "BitBtn9"
                           << "Рассчитать";
  QTest::newRow("Edit1 empty") << "Edit1"
                               << "";
}

void TestResultsWindow::startsWithItsLabelsAndCaptions() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  LabWindows windows;
  // The field is built as the window first shows, or when asked for.
  QObject* control = name == "Edit1" ? Form3->Edit1() : Form3->findChild<QObject*>(name);
  QVERIFY2(control, qPrintable(name));
  QCOMPARE(control->objectName(), name);
  if (auto* label = qobject_cast<QLabel*>(control))
    QCOMPARE(label->text(), caption);
  else if (auto* group = qobject_cast<QGroupBox*>(control))
    QCOMPARE(group->title(), caption);
  else if (auto* button = qobject_cast<QPushButton*>(control))
    QCOMPARE(button->text(), caption);
  else if (auto* edit = qobject_cast<QLineEdit*>(control))
    QCOMPARE(edit->text(), caption);
  else
    QFAIL("not a control with a caption");

  // The table holds only its labels: column 0 as the input table's.
  Snapshot expected;
  for (int row = 0; row <= 10; ++row) expected << QStringList(8, QString());
  expected[0][0] = "Количество опытов";
  for (int row = 1; row <= 10; ++row) expected[row][0] = QString(12, ' ') + QString::number(row);
  QCOMPARE(CellsOf(Form3->StringGrid1), expected);
}

// Places, sizes and faces of the window's content as the window was
// designed, in client coordinates (inside a group, in the group's).
void TestResultsWindow::placesItsControlsAsDesigned() {
  LabWindows windows;
  CheckCaptionsPlacedAsDesigned();
  if (QTest::currentTestFailed()) return;
  CheckPicturesPlacedAsDesigned();
  if (QTest::currentTestFailed()) return;
  CheckSummaryTableAsDesigned();
  if (QTest::currentTestFailed()) return;
  CheckResultLineAndButtonsAsDesigned();
}

void TestResultsWindow::tableTakesNoTyping() {
  LabWindows windows;
  QVERIFY(GoToResults());
  TStringGrid* grid = Form3->StringGrid1;
  QVERIFY(grid->isFixedCell(0, 4) && grid->isFixedCell(3, 0) && !grid->isFixedCell(1, 1));
  // A click selects a cell; typing, F2 and a double click open no editor.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(3, 2)).center());
  QCOMPARE(grid->currentRow(), 3);
  QCOMPARE(grid->currentColumn(), 2);
  QVERIFY(grid->item(3, 2)->isSelected());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(3, 2)).center());
  QVERIFY(!grid->isEditing());
  TypeIntoCell(grid, 2, 3, "5");
  QTest::keyClick(grid, Qt::Key_F2);
  QVERIFY(!grid->isEditing());
  QCOMPARE(grid->cell(2, 3), QString());
  QVERIFY(Form3->isVisible());
}

// Each symbol lies inside the header cell of the column it names.
void TestResultsWindow::headerPicturesLieOverTheirColumns() {
  LabWindows windows;
  const QList<std::pair<Formula, int>> columns = {
      {Formula::MeanSymbol, 1},          {Formula::DeviationSymbol, 2},
      {Formula::SquaredDeviation, 3},    {Formula::ObservationDeviationSymbol, 4},
      {Formula::MeanDeviationSymbol, 5}, {Formula::MaximumErrorSymbol, 6},
      {Formula::RelativeErrorSymbol, 7}};
  TStringGrid* grid = Form3->StringGrid1;
  int found = 0;
  for (const FormulaPicture* picture : Form3->GroupBox1->findChildren<FormulaPicture*>()) {
    const auto match = std::find_if(columns.begin(), columns.end(), [picture](const auto& entry) {
      return entry.first == picture->formula();
    });
    QVERIFY2(match != columns.end(), qPrintable(FormulaText(picture->formula())));
    const QRect cell = grid->visualItemRect(grid->item(0, match->second));
    const QRect onGrid(grid->viewport()->mapFrom(Form3->GroupBox1, picture->geometry().topLeft()),
                       picture->size());
    QVERIFY2(cell.contains(onGrid), qPrintable(FormulaText(picture->formula())));
    ++found;
  }
  QCOMPARE(found, columns.size());
}

// Every formula is inked inside the part of its box that is seen, clear of
// its edges, so none is cut off: the mean's definition, whose box starts above
// the client area, shows its whole sum.
void TestResultsWindow::picturesDrawInsideTheirBoxesWhereSeen() {
  LabWindows windows;
  QVERIFY(GoToResults());
  const QList<FormulaPicture*> pictures = Form3->findChildren<FormulaPicture*>();
  QCOMPARE(pictures.size(), 16);
  for (FormulaPicture* picture : pictures) {
    const QRect seen = picture->geometry() & picture->parentWidget()->rect();
    const QRect ink = InkInParent(picture);
    const QString name = FormulaText(picture->formula());
    QVERIFY2(!ink.isEmpty(), qPrintable(name));
    QVERIFY2(seen.adjusted(1, 1, -1, -1).contains(ink), qPrintable(name));
  }
}

void TestResultsWindow::readsTheInputTableByPositionWithoutWritingIt() {
  LabWindows windows;
  FillInputTable();
  QVERIFY(GoToResults());
  const Snapshot input = CellsOf(Form1->StringGrid1);
  Form3->Edit1()->setText("2,3");

  QTest::mouseClick(Form3->BitBtn9, Qt::LeftButton);

  QVERIFY(windows.messages.boxes().empty());
  QCOMPARE(CellsOf(Form1->StringGrid1), input);
  TStringGrid* results = Form3->StringGrid1;
  QCOMPARE(results->cell(1, 6), kMean);
  QCOMPARE(results->cell(2, 8), "0,0030000000");
  QCOMPARE(results->cell(3, 9), "0,0000090000");
  const QStringList summary = {results->cell(4, 5), results->cell(5, 5), results->cell(6, 5),
                               results->cell(7, 5)};
  QCOMPARE(summary, QStringList({"0,0017638000", "0,0005577700", "0,0012829000", "2,5658000000"}));
  QCOMPARE(Form3->Label10->text(), "0,05");
  QCOMPARE(Form3->Label11->text(), "0,0012829");
}

void TestResultsWindow::failedCalculationKeepsTheResultLineAndIsReported() {
  LabWindows windows;
  FillInputTable();
  QVERIFY(GoToResults());
  Form3->Edit1()->setText("2,3");
  QTest::mouseClick(Form3->BitBtn9, Qt::LeftButton);
  // A mean of zero: S_x, S_x̄ and Δx are written, then k_γ divides by zero.
  Form1->StringGrid1->setCell(5, 6, "0");

  QTest::mouseClick(Form3->BitBtn9, Qt::LeftButton);

  QTRY_COMPARE(windows.messages.boxes().size(), std::size_t(1));
  QCOMPARE(windows.messages.boxes().front().text, "Floating point division by zero.");
  QCOMPARE(Form3->StringGrid1->cell(1, 6), "0");
  QCOMPARE(Form3->StringGrid1->cell(2, 2), "0,0520000000");
  QCOMPARE(Form3->StringGrid1->cell(7, 5), "2,5658000000");  // the earlier run's
  QCOMPARE(Form3->Label10->text(), "0,05");
  QCOMPARE(Form3->Label11->text(), "0,0012829");
  QVERIFY(Form3->isVisible());
}

void TestResultsWindow::keepsItsContentWhileHidden() {
  LabWindows windows;
  FillInputTable();
  QVERIFY(GoToResults());
  Form3->Edit1()->setText("2,3");
  QTest::mouseClick(Form3->BitBtn9, Qt::LeftButton);
  const Snapshot results = CellsOf(Form3->StringGrid1);

  QTest::mouseClick(Form3->BitBtn8, Qt::LeftButton);  // "Назад"
  QVERIFY(!Form3->isVisible());
  Form1->StringGrid1->setCell(4, 2, "0,0600000");  // nothing recomputes until "Рассчитать"
  QVERIFY(GoToResults());

  QCOMPARE(CellsOf(Form3->StringGrid1), results);
  QCOMPARE(Form3->Edit1()->text(), "2,3");
  QCOMPARE(Form3->Label10->text(), "0,05");
  QCOMPARE(Form3->Label11->text(), "0,0012829");
}

void TestResultsWindow::enterHidesTheWindowWithoutComputing_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::newRow("Return in Edit1") << "Edit1" << int(Qt::Key_Return);
  QTest::newRow("keypad Enter in Edit1") << "Edit1" << int(Qt::Key_Enter);
  QTest::newRow("Return in the table") << "StringGrid1" << int(Qt::Key_Return);
}

void TestResultsWindow::enterHidesTheWindowWithoutComputing() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  LabWindows windows;
  FillInputTable();
  QVERIFY(GoToResults());
  QVERIFY(QTest::qWaitForWindowActive(Form3));
  const Snapshot before = CellsOf(Form3->StringGrid1);
  auto* target = Form3->findChild<QWidget*>(focus);
  QVERIFY(target);
  QTest::mouseClick(Form3->Edit1(), Qt::LeftButton);
  QTest::keyClicks(Form3->Edit1(), "2,3");
  target->setFocus();
  QCOMPARE(QApplication::focusWidget(), target);

  QTest::keyClick(target, Qt::Key(key));

  QVERIFY(!Form3->isVisible());
  QCOMPARE(CellsOf(Form3->StringGrid1), before);
  QCOMPARE(Form3->Label11->text(), QString());
  QCOMPARE(windows.ends.count(), 0);
  QVERIFY(windows.messages.boxes().empty());
}

// A student's whole session: typing the measurements, computing the
// coefficients, going on to the results, looking t up in the Student table,
// typing it, computing, going back and forth, and leaving the program; every
// key and click a real event.
void TestResultsWindow::wholeLabSession() {
  LabWindows windows;
  TypeMeasurementsAndComputeCoefficients();
  if (QTest::currentTestFailed()) return;
  LookUpTAndComputeResults(windows.messages);
  if (QTest::currentTestFailed()) return;
  const Snapshot results = CellsOf(Form3->StringGrid1);
  EmptyCoefficientIsReportedAndChangesNothing(windows.messages, results);
  if (QTest::currentTestFailed()) return;
  BackAndForthKeepsBothTables(results);
  if (QTest::currentTestFailed()) return;

  // "Выход" ends the program once the typed table is given up.
  windows.questions.answerWith("Не сохранять");
  QTest::mouseClick(Form1->BitBtn8, Qt::LeftButton);
  QCOMPARE(windows.questions.asked().size(), size_t(1));
  QCOMPARE(windows.ends.count(), 1);
}

QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
