// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Enter and Escape: the default button "Выход" of each working window, a
// focused button taking Enter itself, and the editable input table keeping
// Enter for its cell editor.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "LabWindows.h"
#include "ui/grid/TStringGrid.h"
#include "ui/widgets/DefaultButton.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"

namespace {

// A window of its own: a line edit, a read-only and an editable table, a
// plain button and the default button.
struct Panel {
  QWidget window;
  QLineEdit* edit = new QLineEdit(&window);
  TStringGrid* readOnly = new TStringGrid(3, 3, TStringGrid::Editing::ReadOnly, &window);
  TStringGrid* editable = new TStringGrid(3, 3, TStringGrid::Editing::Editable, &window);
  QPushButton* other = new QPushButton("other", &window);
  QPushButton* defaultButton = new QPushButton("default", &window);

  Panel() {
    InstallDefaultButton(&window, defaultButton);
    window.show();
    window.activateWindow();
  }

  QWidget* byName(const QString& name) {
    if (name == "edit") return edit;
    if (name == "readOnly") return readOnly;
    if (name == "editable") return editable;
    if (name == "other") return other;
    return defaultButton;
  }
};

}  // namespace

class TestEnterKeys : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void keyPressesTheRightButton_data();
  void keyPressesTheRightButton();
  void enterInTheInputTableOpensAndClosesTheEditor();
  void enterOnFocusedCalculateButtonPressesIt();
  void enterOnOtherInputWindowControls();
  void tabWalksTheInputWindowAndPicturesDoNothing();
  void enterInTheResultsWindowHidesIt();
  void escapePressesNoButton();
  void enterOnAboutsFocusedButtonClosesIt_data();
  void enterOnAboutsFocusedButtonClosesIt();
  void aboutOpensWithItsButtonFocused();
};

void TestEnterKeys::keyPressesTheRightButton_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("pressed");  // "" for none
  QTest::newRow("Return in line edit") << "edit" << int(Qt::Key_Return) << "default";
  QTest::newRow("keypad Enter in line edit") << "edit" << int(Qt::Key_Enter) << "default";
  QTest::newRow("Return in read-only table") << "readOnly" << int(Qt::Key_Return) << "default";
  QTest::newRow("Return in editable table") << "editable" << int(Qt::Key_Return) << "";
  QTest::newRow("Return on other button") << "other" << int(Qt::Key_Return) << "other";
  QTest::newRow("Return on default button") << "default" << int(Qt::Key_Return) << "default";
  QTest::newRow("Escape in line edit") << "edit" << int(Qt::Key_Escape) << "";
  QTest::newRow("Escape on other button") << "other" << int(Qt::Key_Escape) << "";
  QTest::newRow("Space on other button") << "other" << int(Qt::Key_Space) << "other";
}

void TestEnterKeys::keyPressesTheRightButton() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(QString, pressed);
  Panel panel;
  QVERIFY(QTest::qWaitForWindowActive(&panel.window));
  QSignalSpy otherSpy(panel.other, &QPushButton::clicked);
  QSignalSpy defaultSpy(panel.defaultButton, &QPushButton::clicked);
  QWidget* target = panel.byName(focus);
  target->setFocus();
  QCOMPARE(QApplication::focusWidget(), target);
  QTest::keyClick(target, Qt::Key(key));
  QCOMPARE(otherSpy.count(), pressed == "other" ? 1 : 0);
  QCOMPARE(defaultSpy.count(), pressed == "default" ? 1 : 0);
}

void TestEnterKeys::enterInTheInputTableOpensAndClosesTheEditor() {
  LabWindows windows;
  TStringGrid* grid = Form1->StringGrid1;
  grid->setCurrentCell(2, 1);
  QCOMPARE(QApplication::focusWidget(), grid);
  QTest::keyClick(grid, Qt::Key_Return);
  QVERIFY(grid->isEditing());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTRY_VERIFY(!grid->isEditing());
  QCOMPARE(grid->cell(1, 2), QString("5"));
  QTest::keyClick(grid, Qt::Key_Enter);
  QVERIFY(grid->isEditing());
  QVERIFY(Form1->isVisible());
  QCOMPARE(windows.ends.count(), 0);
}

void TestEnterKeys::enterOnFocusedCalculateButtonPressesIt() {
  LabWindows windows;
  QSignalSpy calculate(Form1->BitBtn6, &QPushButton::clicked);
  Form1->BitBtn6->setFocus();
  PressEnterOnFocus();
  QCOMPARE(calculate.count(), 1);
  QCOMPARE(windows.ends.count(), 0);
}

void TestEnterKeys::enterOnOtherInputWindowControls() {
  LabWindows windows;
  // "Обработка результатов" focused: Enter goes to the results window.
  Form1->BitBtn9->setFocus();
  PressEnterOnFocus();
  QVERIFY(Form3->isVisible());
  QVERIFY(!Form1->isVisible());
  QCOMPARE(windows.ends.count(), 0);
  // Back, then Enter on "Выход" itself ends the program.
  Form3->BitBtn8Click();
  QVERIFY(QTest::qWaitForWindowActive(Form1));
  Form1->BitBtn8->setFocus();
  PressEnterOnFocus();
  QCOMPARE(windows.ends.count(), 1);
}

// The table, "Рассчитать", the two pictures, then "Выход" and "Обработка
// результатов", and round again. A focused picture takes Enter for itself
// and, having no command, leaves everything as it was.
void TestEnterKeys::tabWalksTheInputWindowAndPicturesDoNothing() {
  LabWindows windows;
  Form1->StringGrid1->setCell(4, 1, "0,5");
  const QWidget* order[] = {Form1->BitBtn6, Form1->BitBtn1, Form1->BitBtn2,
                            Form1->BitBtn8, Form1->BitBtn9, Form1->StringGrid1};
  QCOMPARE(QApplication::focusWidget(), Form1->StringGrid1);
  for (const QWidget* expected : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), expected);
    if (expected == Form1->BitBtn1 || expected == Form1->BitBtn2) {
      QSignalSpy clicked(qobject_cast<const QPushButton*>(expected), &QPushButton::clicked);
      PressEnterOnFocus();
      QCOMPARE(clicked.count(), 1);
    }
  }
  QVERIFY(Form1->isVisible());
  QVERIFY(!Form3->isVisible());
  QCOMPARE(windows.ends.count(), 0);
  QVERIFY(windows.messages.boxes().empty());
  QCOMPARE(Form1->StringGrid1->cell(4, 1), QString("0,5"));
  QVERIFY(Form1->StringGrid1->cell(5, 6).isEmpty());
}

void TestEnterKeys::enterInTheResultsWindowHidesIt() {
  LabWindows windows;
  auto* field = new QLineEdit(Form3->ClientArea);  // stands for a field that lets Enter pass
  Form1->BitBtn9Click();
  QVERIFY(QTest::qWaitForWindowActive(Form3));
  field->setFocus();
  PressEnterOnFocus();
  QVERIFY(!Form3->isVisible());
  QVERIFY(Form1->isVisible());
  QCOMPARE(windows.ends.count(), 0);
  // "Назад" focused takes Enter itself and goes back the same way.
  Form1->BitBtn9Click();
  QVERIFY(QTest::qWaitForWindowActive(Form3));
  Form3->BitBtn8->setFocus();
  PressEnterOnFocus();
  QVERIFY(!Form3->isVisible());
  QVERIFY(Form1->isVisible());
}

void TestEnterKeys::escapePressesNoButton() {
  LabWindows windows;
  QSignalSpy exitSpy(Form1->BitBtn8, &QPushButton::clicked);
  for (QWidget* focus : {static_cast<QWidget*>(Form1->StringGrid1), static_cast<QWidget*>(Form1->BitBtn6)}) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Escape);
  }
  Form1->BitBtn9Click();
  QVERIFY(QTest::qWaitForWindowActive(Form3));
  QTest::keyClick(Form3->BitBtn8, Qt::Key_Escape);
  QCOMPARE(exitSpy.count(), 0);
  QVERIFY(Form3->isVisible());
  QCOMPARE(windows.ends.count(), 0);
}

void TestEnterKeys::enterOnAboutsFocusedButtonClosesIt_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("closes");
  QTest::newRow("Return") << int(Qt::Key_Return) << true;
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
  QTest::newRow("Space") << int(Qt::Key_Space) << true;
  QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

// The About window is a plain window: its "ОК" takes Enter only because it
// has the focus, and closing it leaves the input window as it was.
void TestEnterKeys::enterOnAboutsFocusedButtonClosesIt() {
  QFETCH(int, key);
  QFETCH(bool, closes);
  LabWindows windows;
  Form1->N8Click();
  QVERIFY(QTest::qWaitForWindowActive(About));
  About->Button1->setFocus();
  QCOMPARE(QApplication::focusWidget(), About->Button1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
  QCOMPARE(About->isVisible(), !closes);
  QVERIFY(Form1->isVisible());
  QCOMPARE(windows.ends.count(), 0);
}

// The user's Enter goes to the control that has the focus as About comes up:
// that is "ОК", each time the window is opened, not the scroll box around it.
void TestEnterKeys::aboutOpensWithItsButtonFocused() {
  LabWindows windows;
  for (int opening = 1; opening <= 2; ++opening) {
    Form1->N8Click();
    QVERIFY(QTest::qWaitForWindowActive(About));
    QVERIFY2(QApplication::focusWidget() == About->Button1,
             qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(!About->isVisible(), qPrintable(QString::number(opening)));
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
  }
  QCOMPARE(windows.ends.count(), 0);
}

QTEST_MAIN(TestEnterKeys)
#include "tst_enterkeys.moc"
