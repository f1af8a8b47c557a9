// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The About and Student table windows: their content, one window each however
// often the menus show it, closing that hides only them, and scrolling over
// their fixed content.
#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "LabWindows.h"
#include "ui/pictures/StaticPicture.h"
#include "ui/pictures/StudentTablePicture.h"
#include "ui/widgets/WindowOps.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"

namespace {

// Drives the two reference windows through the menu actions, buttons and close boxes a user would
// press, then checks visibility, activation, geometry and painted pixels. Each test constructs a
// LabWindows before it reads the global window pointers and keeps it until the test ends. Tests
// that need the results window call GoToResults() first and open the reference windows from Form3.
// Counting top-level widgets by class shows whether a repeated menu choice reused the window or
// made another.
template <class Window>
int CountOf() {
  int count = 0;
  // The cast gives null for other classes, so each match adds 1. Hidden top-level widgets are
  // listed too, so a hidden duplicate would still be counted.
  for (QWidget* widget : QApplication::topLevelWidgets()) count += qobject_cast<Window*>(widget) != nullptr;
  return count;
}

// Activation is asynchronous, hence the wait. A QVERIFY that fails here marks the test failed but
// returns only from this helper; the calling test goes on.
void ActivateAndWait(QWidget* window) {
  window->raise();
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
}

}  // namespace

// Qt Test runs the private slots as tests, in declaration order. A slot ending in _data is not a
// test itself: it supplies the rows for the test whose name it extends.
class TestReferenceWindows : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void bothStartHiddenAsResizableFrames();
  void aboutTextsAndPlaces();
  void aboutIsOneWindowFromEitherMenu();
  void aboutButtonHidesOnlyIt_data();
  void aboutButtonHidesOnlyIt();
  void studentTableIsOneWindowFromTheResultsMenu();
  void studentPictureIsShownWhole();
  void enlargedShowsBackgroundShrunkScrolls_data();
  void enlargedShowsBackgroundShrunkScrolls();
  void closingTheInputWindowEndsTheProgramWithBothOpen();
};

void TestReferenceWindows::bothStartHiddenAsResizableFrames() {
  LabWindows windows;
  struct Expected {
    QWidget* window;
    QString caption;
    QPoint place;
  };
  for (const Expected& expected :
       {Expected{About, "О программе", {288, 181}}, Expected{Form4, "Таблица Стьюдента", {190, 75}}}) {
    QWidget* window = expected.window;
    QVERIFY(!window->isVisible());
    QCOMPARE(window->windowTitle(), expected.caption);
    QCOMPARE(window->pos(), expected.place);
    // A fixed-size window has equal minimum and maximum sizes; a difference leaves room to resize.
    QVERIFY(window->minimumSize() != window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
  }
}

void TestReferenceWindows::aboutTextsAndPlaces() {
  LabWindows windows;
  QCOMPARE(About->Panel1->geometry(), QRect(8, 8, 401, 201));
  QCOMPARE(About->Panel1->frameShadow(), QFrame::Raised);
  // Positions are relative to the parent, so the expected places hold only while Panel1 is the
  // parent.
  QCOMPARE(About->ProgramIcon->parentWidget(), About->Panel1);
  QCOMPARE(About->ProgramIcon->geometry(), QRect(8, 8, 65, 57));
  // The 32 by 32 picture has to be scaled to fill the 65 by 57 control.
  QVERIFY(About->ProgramIcon->hasScaledContents());
  QCOMPARE(About->ProgramIcon->picture().size(), QSize(32, 32));

  struct Expected {
    QLabel* label;
    QString text;
    QPoint place;
    bool italic;
  };
  for (const Expected& expected : {
           Expected{About->Label1, "Исследование сопротивления", {144, 16}, false},
           Expected{About->Label2, "движения вагонетки", {173, 36}, false},
           Expected{About->Label3, "Разработчик:", {23, 98}, false},
           Expected{About->Label4, "Тавремин", {19, 120}, true},
       }) {
    QLabel* label = expected.label;
    QCOMPARE(label->parentWidget(), About->Panel1);
    QCOMPARE(label->text(), expected.text);
    QCOMPARE(label->pos(), expected.place);
    QVERIFY2(label->font().bold(), qPrintable(expected.text));
    QCOMPARE(label->font().italic(), expected.italic);
    // pixelSize() is -1 for a font set in points, so this also requires a size given in pixels.
    QCOMPARE(label->font().pixelSize(), 11);
  }
  QCOMPARE(About->Label2->size(), QSize(132, 26));
  QVERIFY(About->Label2->wordWrap());

  // "ОК" in Cyrillic letters, not the Latin look-alikes.
  QCOMPARE(About->Button1->text(), QString(QChar(0x041E)) + QChar(0x041A));
  QCOMPARE(About->Button1->geometry(), QRect(160, 216, 65, 25));
}

void TestReferenceWindows::aboutIsOneWindowFromEitherMenu() {
  LabWindows windows;
  Form1->N8->trigger();
  QVERIFY(About->isVisible());
  QVERIFY(QTest::qWaitForWindowActive(About));
  // Takes activation away from About. Without this the next wait would succeed at once, even if
  // the second trigger did nothing.
  ActivateAndWait(Form1);
  Form1->N8->trigger();
  QVERIFY(QTest::qWaitForWindowActive(About));

  QVERIFY(GoToResults());
  ActivateAndWait(Form3);
  Form3->N8->trigger();
  QVERIFY(QTest::qWaitForWindowActive(About));
  QVERIFY(Form3->isVisible());
  QCOMPARE(CountOf<TAbout>(), 1);
}

void TestReferenceWindows::aboutButtonHidesOnlyIt_data() {
  QTest::addColumn<bool>("byCloseBox");
  QTest::newRow("button ОК") << false;
  QTest::newRow("close box") << true;
}

// In the results window with the input window hidden: only the About window goes.
void TestReferenceWindows::aboutButtonHidesOnlyIt() {
  QFETCH(bool, byCloseBox);
  LabWindows windows;
  QVERIFY(GoToResults());
  Form3->N8->trigger();
  QVERIFY(About->isVisible());
  if (byCloseBox) {
    PressCloseBox(About);
  } else {
    QTest::mouseClick(About->Button1, Qt::LeftButton);
  }
  QVERIFY(!About->isVisible());
  QVERIFY(Form3->isVisible());
  // Hiding About must not bring back the input window, which GoToResults() left hidden.
  QVERIFY(!Form1->isVisible());
  QCOMPARE(windows.ends.count(), 0);
  // Reopening through the same pointer shows that the window was hidden and not destroyed.
  Form3->N8->trigger();
  QVERIFY(About->isVisible());
  QCOMPARE(CountOf<TAbout>(), 1);
}

void TestReferenceWindows::studentTableIsOneWindowFromTheResultsMenu() {
  LabWindows windows;
  QVERIFY(GoToResults());
  Form3->N9->trigger();
  QVERIFY(Form4->isVisible());
  QVERIFY(QTest::qWaitForWindowActive(Form4));
  ActivateAndWait(Form3);
  Form3->N9->trigger();
  QVERIFY(QTest::qWaitForWindowActive(Form4));
  QCOMPARE(CountOf<TForm4>(), 1);

  // Closed, it is hidden with its size kept; the results window stays.
  Form4->resize(400, 150);
  PressCloseBox(Form4);
  QVERIFY(!Form4->isVisible());
  QVERIFY(Form3->isVisible());
  QCOMPARE(windows.ends.count(), 0);
  Form3->N9->trigger();
  QVERIFY(Form4->isVisible());
  // A window rebuilt or reset on showing would have lost the size set before closing.
  QCOMPARE(Form4->size(), QSize(400, 150));
  QCOMPARE(CountOf<TForm4>(), 1);
}

// At the designed size the whole picture shows, at its natural size, and
// there is ink where every number of the table is drawn.
void TestReferenceWindows::studentPictureIsShownWhole() {
  LabWindows windows;
  ShowWindow(Form4);
  QVERIFY(QTest::qWaitForWindowExposed(Form4));
  QCOMPARE(Form4->Image1->geometry(), QRect(0, 0, 561, 217));
  QCOMPARE(Form4->Image1->picture().size(), kStudentTablePictureSize);
  // isVisible() is false for a child of any hidden window, so the scroll bar checks mean something
  // only after Form4 is shown.
  QVERIFY(!Form4->ScrollBox->horizontalScrollBar()->isVisible());
  QVERIFY(!Form4->ScrollBox->verticalScrollBar()->isVisible());

  const QImage shown = Form4->grab().toImage();
  for (int row = 0; row < kStudentTableRows; ++row) {
    for (int column = 0; column < kStudentTableColumns; ++column) {
      // The cell's picture coordinates serve directly as window coordinates, because the control
      // starts at 0, 0 and the picture is not scaled.
      const QRect cell = StudentTableCellRect(column, row);
      int ink = 0;
      // QRect's bottom() and right() are the last pixels inside, so both loops include them: top
      // 10 with height 5 ends at 14.
      for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) ink += qGray(shown.pixel(x, y)) < 128;
      }
      QVERIFY2(ink >= 10,
               qPrintable(QStringLiteral("cell %1, %2: %3 ink pixels").arg(column).arg(row).arg(ink)));
    }
  }
  // Neither stretched nor centred: the picture's last column and row are its
  // outer rules, and past them lies the window's background.
  QCOMPARE(qGray(shown.pixel(558, 100)), 0);
  QCOMPARE(qGray(shown.pixel(100, 212)), 0);
  // With its last column at 558 and last row at 212, the picture is 559 by 213 in a control of 561
  // by 217. That leaves two columns and four rows of background to sample.
  QCOMPARE(shown.pixelColor(559, 100), Form4->palette().color(QPalette::Window));
  QCOMPARE(shown.pixelColor(100, 213), Form4->palette().color(QPalette::Window));
}

void TestReferenceWindows::enlargedShowsBackgroundShrunkScrolls_data() {
  // The window is named by text because the rows are made before the test body constructs
  // LabWindows.
  QTest::addColumn<QString>("window");
  QTest::addColumn<QSize>("extent");
  // The far corner of the content: the panel ends at 8 + 401 = 409 across, the button at 216 + 25
  // = 241 down.
  QTest::newRow("About: the panel and the button") << "About" << QSize(409, 241);
  QTest::newRow("Student table: the picture control") << "Form4" << QSize(561, 217);
}

void TestReferenceWindows::enlargedShowsBackgroundShrunkScrolls() {
  QFETCH(QString, window);
  QFETCH(QSize, extent);
  LabWindows windows;
  // The two classes' pointers need a common type for the conditional expression, hence both casts.
  QWidget* form = window == "About" ? static_cast<QWidget*>(About) : static_cast<QWidget*>(Form4);
  QScrollArea* scrollBox = window == "About" ? About->ScrollBox : Form4->ScrollBox;
  ShowWindow(form);

  form->resize(extent + QSize(200, 150));
  // The layout may follow the resize later, so the first check retries; the second bar is then
  // checked once.
  QTRY_VERIFY(!scrollBox->horizontalScrollBar()->isVisible());
  QVERIFY(!scrollBox->verticalScrollBar()->isVisible());
  const QImage enlarged = form->grab().toImage();
  const QColor background = form->palette().color(QPalette::Window);
  // Samples the middle of the added space: for About, enlarged to 609 by 391, the points are 509,
  // 20 and 20, 316.
  QCOMPARE(enlarged.pixelColor(extent.width() + 100, 20), background);
  QCOMPARE(enlarged.pixelColor(20, extent.height() + 75), background);

  // Dividing a QSize rounds to the nearest integer: 409 by 241 asks for 205 by 121, too small for
  // the content both ways.
  form->resize(extent / 2);
  QTRY_VERIFY(scrollBox->horizontalScrollBar()->isVisible());
  QVERIFY(scrollBox->verticalScrollBar()->isVisible());
  // Each bar reaches exactly the far edge of the content.
  QCOMPARE(scrollBox->horizontalScrollBar()->maximum(), extent.width() - scrollBox->viewport()->width());
  // The viewport is measured, not the window, since the bars take room from it. Content 241 high
  // in a viewport of 100 would give a maximum of 141.
  QCOMPARE(scrollBox->verticalScrollBar()->maximum(), extent.height() - scrollBox->viewport()->height());
}

void TestReferenceWindows::closingTheInputWindowEndsTheProgramWithBothOpen() {
  LabWindows windows;
  Form1->N8->trigger();
  QVERIFY(GoToResults());
  Form3->N9->trigger();
  QTest::mouseClick(Form3->BitBtn8, Qt::LeftButton);
  // The button has brought back the input window while both reference windows stay open, which is
  // the state the ending has to cope with.
  QVERIFY(About->isVisible() && Form4->isVisible() && Form1->isVisible());
  Form1->N5->trigger();
  QCOMPARE(windows.ends.count(), 1);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file, not
// in a header.
QTEST_MAIN(TestReferenceWindows)
#include "tst_referencewindows.moc"
