// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The four windows after start-up, the way between the two working windows,
// and the closing rule for every way of closing them.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "LabWindows.h"
#include "ui/fonts/Fonts.h"
#include "ui/grid/TStringGrid.h"
#include "ui/pictures/ProgramIcon.h"
#include "ui/pictures/StockPictures.h"
#include "ui/pictures/SymbolPictures.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"

namespace {

// Gives one "objectName=caption" string per action, in the order of the menu, so comparing the
// list checks names, captions and order together. A separator has neither a name nor a text and
// would show up as a bare "=", failing the comparison.
QStringList ItemCaptions(const QList<QAction*>& actions) {
  QStringList captions;
  for (const QAction* action : actions) {
    // The entry that opens a menu is the menu's own action; the name to compare, such as N1 in
    // "N1=Файл", is taken from the QMenu behind it.
    const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
    captions << name + "=" + action->text();
  }
  return captions;
}

// The ways of closing a window that the two closing tests run through, one per data row.
enum class Way { Button, MenuItem, CloseBox };

// The input window: a client area of 635 x 373 below the menu bar, fixed.
void CheckInputWindowFrameIsFixed() {
  // A failing QCOMPARE or QVERIFY returns only from this helper, so the calling test has to look
  // at currentTestFailed() before it goes on.
  QCOMPARE(Form1->centralWidget()->size(), QSize(635, 373));
  // The central widget starts right under the menu bar, so the 373 px of height do not include the
  // bar.
  QCOMPARE(Form1->centralWidget()->y(), Form1->menuBar()->height());
  // Equal minimum and maximum sizes are what keeps the user from resizing the window.
  QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
  QCOMPARE(Form1->pos(), QPoint(198, 171));
  const Qt::WindowFlags flags = Form1->windowFlags();
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

// The results window: resizable, scrolling over 553 x 454 when smaller.
void CheckResultsWindowResizesAndScrolls() {
  QCOMPARE(Form3->pos(), QPoint(415, 336));
  QVERIFY(Form3->minimumSize() != Form3->maximumSize());
  QVERIFY(Form3->windowFlags() & Qt::WindowMaximizeButtonHint);
  Form3->show();
  // Narrower than the 553 px of content, so the horizontal bar must appear; the layout may take a
  // few events, hence the QTRY.
  Form3->resize(500, 300);
  QTRY_VERIFY(Form3->ScrollBox->horizontalScrollBar()->isVisible());
  // The bar's range is the part of the content that does not fit: a viewport 480 px wide would
  // give a maximum of 553 - 480 = 73.
  QCOMPARE(Form3->ScrollBox->horizontalScrollBar()->maximum(), 553 - Form3->ScrollBox->viewport()->width());
  // Larger than 553 x 454 both ways, so neither bar is needed. Waiting for the vertical one to go
  // lets the layout settle before the horizontal one is checked without a wait.
  Form3->resize(760, 600);
  QTRY_VERIFY(!Form3->ScrollBox->verticalScrollBar()->isVisible());
  QVERIFY(!Form3->ScrollBox->horizontalScrollBar()->isVisible());
}

}  // namespace

// Test data columns keep their values in QVariant, which needs Way known as a metatype. The macro
// specializes a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Way)

class TestWindows : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void startsWithOnlyTheInputWindowShown();
  void windowFrames();
  void onlyTheInputWindowShowsNoIcon();
  void resizableWindowsHaveTheirDesignedOuterFrames();
  void menuBarsAsDesigned();
  // Qt Test pairs a slot with its data by name: the function called X_data fills the table, then X
  // runs once per row. Renaming one without the other breaks the pair.
  void buttonsAndInputGroupAsDesigned_data();
  void buttonsAndInputGroupAsDesigned();
  void inputTableAfterStartUp();
  void navigationKeepsEveryWindowsState();
  void closingTheInputWindowEndsTheProgram_data();
  void closingTheInputWindowEndsTheProgram();
  void closingTheResultsWindowBringsTheInputWindowBack_data();
  void closingTheResultsWindowBringsTheInputWindowBack();
};

void TestWindows::startsWithOnlyTheInputWindowShown() {
  LabWindows windows;
  QVERIFY(Form1->isVisible());
  QVERIFY(!About->isVisible());
  QVERIFY(!Form3->isVisible());
  QVERIFY(!Form4->isVisible());
  QCOMPARE(Form1->windowTitle(), QString("Исследование сопротивления движения вагонетки"));
  QCOMPARE(Form3->windowTitle(), QString("Обработка результатов"));
  // focusWidget() is null while nothing in the program has the focus, so this also shows that
  // typing can start in the table without a click.
  QCOMPARE(QApplication::focusWidget(), Form1->StringGrid1);
}

void TestWindows::windowFrames() {
  LabWindows windows;
  CheckInputWindowFrameIsFixed();
  // The results window check shows and resizes Form3, so it comes second and is skipped once the
  // first check has failed.
  if (QTest::currentTestFailed()) return;
  CheckResultsWindowResizesAndScrolls();
}

// The program's icon is the application's, as start-up sets it; the input
// window's dialog frame must not take it over.
void TestWindows::onlyTheInputWindowShowsNoIcon() {
  // Set before the windows are made, so that they are built with the program's icon already in
  // place.
  qApp->setWindowIcon(QIcon(QPixmap::fromImage(ProgramIconPicture())));
  LabWindows windows;
  for (const int side : {16, 32, 48}) {
    // A window without an icon of its own reports the application's, so a null pixmap here means
    // that the fallback does not reach the input window.
    QVERIFY(Form1->windowIcon().pixmap(side).isNull());
    const QImage programIcon = qApp->windowIcon().pixmap(side).toImage();
    // Without this, two empty images would compare equal below and the check would prove nothing.
    QVERIFY(!programIcon.isNull());
    for (QWidget* window : std::initializer_list<QWidget*>{About, Form3, Form4})
      QVERIFY2(window->windowIcon().pixmap(side).toImage() == programIcon, qPrintable(window->objectName()));
  }
  // The application object outlives this test, so its icon is cleared for the tests that follow.
  qApp->setWindowIcon(QIcon());
}

// The designed sizes of these are outer sizes: once on screen, the frame that
// the window system gives them is what measures the designed size.
void TestWindows::resizableWindowsHaveTheirDesignedOuterFrames() {
  LabWindows windows;
  const struct {
    QWidget* window;
    // Left, top, width and height of the window including its frame.
    QRect frame;
  } designed[] = {{Form3, {415, 336, 758, 525}}, {About, {288, 181, 426, 285}}, {Form4, {190, 75, 579, 257}}};
  for (const auto& [window, frame] : designed) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Needs a window system that draws frames: with empty margins the outer and the client size
    // are the same, and the test could not tell which of them was designed.
    QVERIFY(!window->windowHandle()->frameMargins().isNull());
    // The frame's size is known only once the window is on screen, so the fitting may come later.
    // With margins of 4 px at the sides and bottom and 24 px on top, Form3's 758 x 525 would leave
    // a client area of 750 x 497.
    QTRY_COMPARE(window->frameGeometry(), frame);
    // Sized once: what the user makes of it afterwards stays, also when hidden and shown again.
    window->resize(500, 200);
    window->hide();
    window->show();
    // size() leaves the frame out, as resize() does. A second fitting on show would bring back the
    // designed size in place of 500 x 200.
    QCOMPARE(window->size(), QSize(500, 200));
  }
}

void TestWindows::menuBarsAsDesigned() {
  LabWindows windows;
  QCOMPARE(ItemCaptions(Form1->menuBar()->actions()), (QStringList{"N1=Файл", "N6=Справка"}));
  QCOMPARE(ItemCaptions(Form1->N1->actions()),
           (QStringList{"N2=Открыть...", "N3=Сохранить...", "N4=Печатать...", "N5=Выход"}));
  QCOMPARE(ItemCaptions(Form1->N6->actions()), (QStringList{"N7=Вызов справки", "N8=О программе"}));
  QCOMPARE(ItemCaptions(Form3->menuBar()->actions()),
           (QStringList{"N1=Файл", "N6=Справка", "N9=Таблица Стьюдента"}));
  QCOMPARE(ItemCaptions(Form3->N1->actions()),
           (QStringList{"N2=Открыть", "N3=Сохранить", "N4=Печатать", "N5=Выход"}));
  QCOMPARE(ItemCaptions(Form3->N6->actions()), (QStringList{"N7=Вызов справки", "N8=О пргограмме"}));
  // N9 stands in the menu bar as a plain item and opens no menu, so its name in the list above is
  // the action's own.
  QVERIFY(Form3->N9->menu() == nullptr);
  // No item has a shortcut key or an access letter.
  for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form3)}) {
    // findChildren searches the whole tree under the window, so the items inside the menus are
    // covered as well as those of the bar.
    for (const QAction* action : window->findChildren<QAction*>()) {
      QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
      // In a Qt caption "&" marks the next character as the access letter.
      QVERIFY2(!action->text().contains('&'), qPrintable(action->text()));
    }
  }
}

void TestWindows::buttonsAndInputGroupAsDesigned_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QRect>("place");  // in the window's client area
  // Compared for buttons only; the group and the table carry an empty pixmap to fill the column.
  QTest::addColumn<QPixmap>("picture");
  QTest::newRow("input group") << "Form1"
                               << "GroupBox1"
                               << "Исходные данные" << QRect(0, 0, 617, 361) << QPixmap();
  QTest::newRow("input table") << "Form1"
                               << "StringGrid1"
                               << "" << QRect(12, 20, 573, 285) << QPixmap();
  QTest::newRow("input Рассчитать") << "Form1"
                                    << "BitBtn6"
                                    << "Рассчитать" << QRect(290, 314, 129, 33) << DoubleCheckMarkPicture();
  // Lies exactly over the header cell of column 4. The table starts at x = 12 with a 2 px frame,
  // and columns 0 to 3 take 145 + 79 + 79 + 82 = 385 px with their lines: 12 + 2 + 385 = 399.
  // Likewise y is 20 + 2 = 22, and the height is the 24 px of a row. A change to the column widths
  // has to move this button too.
  QTest::newRow("input x_i") << "Form1"
                             << "BitBtn1"
                             << "" << QRect(399, 22, 82, 24) << SubscriptXiPicture();
  // Over the header cell of column 5, which begins 81 px after column 4, at 399 + 81 = 480.
  QTest::newRow("input x bar") << "Form1"
                               << "BitBtn2"
                               << "" << QRect(480, 22, 83, 24) << MeanXPicture();
  QTest::newRow("input Обработка результатов")
      << "Form1"
      << "BitBtn9"
      << "Обработка результатов" << QRect(14, 314, 225, 33) << WalkingFigurePicture();
  QTest::newRow("input Выход") << "Form1"
                               << "BitBtn8"
                               << "Выход" << QRect(459, 314, 129, 33) << CheckMarkPicture();
  QTest::newRow("results Назад") << "Form3"
                                 << "BitBtn8"
                                 << "Назад" << QRect(75, 429, 145, 25) << CircularArrowsPicture();
  QTest::newRow("results Выход") << "Form3"
                                 << "BitBtn10"
                                 << "Выход" << QRect(534, 428, 145, 25) << CheckMarkPicture();
}

// Captions, places, pictures and faces: a caption is "MS Sans Serif" 13 px
// bold italic, black on a button and blue on the group; the table's cells
// are "Times New Roman" 16 px, black.
void TestWindows::buttonsAndInputGroupAsDesigned() {
  QFETCH(QString, window);
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QRect, place);
  QFETCH(QPixmap, picture);
  LabWindows windows;
  // Places in Form3 are measured within its ClientArea, not the window, so the menu bar does not
  // shift them.
  QWidget* client = window == "Form1" ? Form1->centralWidget() : Form3->ClientArea;
  auto* control = client->findChild<QWidget*>(name);
  QVERIFY2(control, qPrintable(name));
  // A control may sit inside another one, where its own pos() counts from that parent; mapTo turns
  // its corner into coordinates of the client area.
  QCOMPARE(QRect(control->mapTo(client, QPoint(0, 0)), control->size()), place);
  const QFont captionFont = DesignedFont(kSansSerifFace, 13, true, true);
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    QCOMPARE(button->text(), caption);
    // Asking the icon for the picture's own size avoids scaling, so the images can be compared
    // pixel for pixel.
    QCOMPARE(button->icon().pixmap(picture.size()).toImage(), picture.toImage());
    // The x_i and x̄ buttons show a picture alone, so there is no caption whose font or colour
    // could matter.
    if (!caption.isEmpty()) {
      QCOMPARE(button->font(), captionFont);
      QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }
  } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
    QCOMPARE(group->title(), caption);
    QCOMPARE(group->font(), captionFont);
    QCOMPARE(group->palette().color(QPalette::WindowText), QColor(Qt::blue));
  } else {
    auto* grid = qobject_cast<TStringGrid*>(control);
    // Whatever is neither a button nor a group has to be the table; any other type of control
    // fails here.
    QVERIFY(grid);
    QCOMPARE(grid->font(), DesignedFont(kSerifFace, 16));
    QCOMPARE(grid->frameWidth(), 2);
    // Each cell and the 1 px line after it.
    const int widths[] = {144, 78, 78, 81, 80, 83};
    // columnWidth() counts the grid line, so column 0 is 144 + 1 = 145.
    for (int col = 0; col < 6; ++col) QCOMPARE(grid->columnWidth(col), widths[col] + 1);
    for (int row = 0; row < 11; ++row) QCOMPARE(grid->rowHeight(row), 23 + 1);
    // The points are (column, row) while item() takes the row first, hence y before x. They sample
    // two header cells and one computed cell.
    for (const QPoint cell : {QPoint(0, 0), QPoint(3, 0), QPoint(4, 7)})
      QCOMPARE(grid->item(cell.y(), cell.x())->foreground().color(), QColor(Qt::black));
  }
}

void TestWindows::inputTableAfterStartUp() {
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  QCOMPARE(grid->columnCount(), 6);
  QCOMPARE(grid->rowCount(), 11);
  const QStringList header{"Количество опытов", "      h", "      L1", "       L2", "", ""};
  // The leading spaces are part of the header texts and are compared too. The last two texts are
  // empty because the x_i and x̄ buttons cover those cells.
  for (int col = 0; col < 6; ++col) QCOMPARE(grid->cell(col, 0), header[col]);
  QCOMPARE(grid->cell(0, 1), QString("            1"));
  QCOMPARE(grid->cell(0, 10), QString("            10"));
  for (int row = 1; row <= 10; ++row) {
    // Twelve spaces stand before every number, so "10" is one character longer than "1" and not
    // lined up with it on the right.
    QCOMPARE(grid->cell(0, row), QString(12, ' ') + QString::number(row));
    for (int col = 1; col < 6; ++col) QVERIFY(grid->cell(col, row).isEmpty());
  }
  // Every cell below the header takes typing, the labels and computed cells too.
  for (int row = 0; row <= 10; ++row)
    for (int col = 0; col < 6; ++col)
      QCOMPARE(grid->item(row, col)->flags().testFlag(Qt::ItemIsEditable), row > 0);
}

void TestWindows::navigationKeepsEveryWindowsState() {
  LabWindows windows;
  Form1->StringGrid1->setCell(1, 3, "0,12");
  QVERIFY(GoToResults());
  QVERIFY(Form3->isVisible());
  QVERIFY(!Form1->isVisible());
  QVERIFY(QTest::qWaitForWindowActive(Form3));
  // A size other than the designed one, so that finding it again below can only mean the window
  // kept it.
  Form3->resize(600, 480);
  QTest::mouseClick(Form3->BitBtn8, Qt::LeftButton);
  QVERIFY(Form1->isVisible());
  QVERIFY(!Form3->isVisible());
  // cell() and setCell() take the column first: this is column 1, row 3, as set before leaving.
  QCOMPARE(Form1->StringGrid1->cell(1, 3), QString("0,12"));
  QVERIFY(GoToResults());
  QCOMPARE(Form3->size(), QSize(600, 480));
  // Going back and forth hides one of the two windows each time, and none of it may count as the
  // program's end.
  QCOMPARE(windows.ends.count(), 0);
}

void TestWindows::closingTheInputWindowEndsTheProgram_data() {
  QTest::addColumn<Way>("way");
  // With About and Form4 left open, the end must still come from closing the input window, not
  // from the last window going away.
  QTest::addColumn<bool>("othersOpen");
  QTest::newRow("button Выход") << Way::Button << false;
  QTest::newRow("menu item Выход") << Way::MenuItem << false;
  QTest::newRow("close box") << Way::CloseBox << false;
  QTest::newRow("button Выход, About and Student open") << Way::Button << true;
  QTest::newRow("close box, About and Student open") << Way::CloseBox << true;
}

void TestWindows::closingTheInputWindowEndsTheProgram() {
  QFETCH(Way, way);
  QFETCH(bool, othersOpen);
  LabWindows windows;
  if (othersOpen) {
    About->show();
    Form4->show();
    // Showing the other two may have taken the activation, so the input window is made active
    // again before it is closed.
    Form1->activateWindow();
  }
  switch (way) {
    case Way::Button:
      QTest::mouseClick(Form1->BitBtn8, Qt::LeftButton);
      break;
    case Way::MenuItem:
      Form1->N5->trigger();
      break;
    case Way::CloseBox:
      PressCloseBox(Form1);
      break;
  }
  // Exactly one request: a way of closing that asked for the end twice would fail as well. The
  // table is untouched here, so no question about saving stands in between.
  QCOMPARE(windows.ends.count(), 1);
  QVERIFY(!Form1->isVisible());
}

void TestWindows::closingTheResultsWindowBringsTheInputWindowBack_data() {
  QTest::addColumn<Way>("way");
  QTest::newRow("button Выход") << Way::Button;
  QTest::newRow("menu item Выход") << Way::MenuItem;
  QTest::newRow("close box") << Way::CloseBox;
}

void TestWindows::closingTheResultsWindowBringsTheInputWindowBack() {
  QFETCH(Way, way);
  LabWindows windows;
  // A typed value, to see below that closing the results window leaves the input table as it was.
  Form1->StringGrid1->setCell(2, 5, "1,5");
  QVERIFY(GoToResults());
  QVERIFY(QTest::qWaitForWindowActive(Form3));
  switch (way) {
    case Way::Button:
      QTest::mouseClick(Form3->BitBtn10, Qt::LeftButton);
      break;
    case Way::MenuItem:
      Form3->N5->trigger();
      break;
    case Way::CloseBox:
      PressCloseBox(Form3);
      break;
  }
  QVERIFY(!Form3->isVisible());
  QVERIFY(Form1->isVisible());
  QCOMPARE(Form1->StringGrid1->cell(2, 5), QString("1,5"));
  // The same three ways that end the program from the input window only lead back from this one.
  QCOMPARE(windows.ends.count(), 0);
  // The results window was only hidden: it comes back as it was.
  QVERIFY(GoToResults());
  QVERIFY(Form3->isVisible());
}

// The Q_OBJECT class is defined in this source file, so the moc output is included below, after
// the class.
QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
