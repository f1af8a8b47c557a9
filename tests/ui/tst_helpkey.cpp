// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// F1 routing: any control of a window asks for its context 1, an open menu
// of the window for context 0, and the request names the window and help.hlp.
// Each rule is tried on a plain window that only installs the help key and on
// the program's two working windows.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <optional>

#include "LabWindows.h"
#include "platform/help/WinHelp.h"
#include "ui/commands/HelpKey.h"
#include "ui/grid/TStringGrid.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"

namespace {

struct Launch {
  QWidget* window;
  QString file;
  HelpCommand command;
  unsigned long context;
  bool operator==(const Launch&) const = default;
};

struct PlainWindow {
  QMainWindow window;
  QTableWidget* table = new QTableWidget(3, 3);
  QLineEdit* edit = new QLineEdit;
  QPushButton* button = new QPushButton("Рассчитать");
  QMenu* menu = nullptr;
  PlainWindow() {
    menu = window.menuBar()->addMenu("Справка");
    menu->addAction("Вызов справки");
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(table);
    layout->addWidget(edit);
    layout->addWidget(button);
    window.setCentralWidget(central);
    InstallHelpKey(window);
    window.show();
    window.activateWindow();
  }
};

// The window a row names, made and active: "plain", or the program's
// "input" or "results" window with the other windows built as at start-up.
struct WindowUnderTest {
  std::optional<PlainWindow> plain;
  std::optional<LabWindows> program;
  QMainWindow* window = nullptr;

  explicit WindowUnderTest(const QString& name) {
    if (name == "plain") {
      plain.emplace();
      window = &plain->window;
      return;
    }
    program.emplace();
    window = Form1;
    if (name == "results") {
      GoToActiveResultsWindow();
      window = Form3;
    }
  }
};

// Opens the cell editor of the window's table as its user does; true once
// it has the focus.
bool OpenCellEditor(WindowUnderTest& under) {
  if (under.plain) {
    QTableWidget* table = under.plain->table;
    table->setFocus();
    table->setItem(1, 1, new QTableWidgetItem("1"));
    table->editItem(table->item(1, 1));
    return QTest::qWaitFor([table] {
      return qobject_cast<QLineEdit*>(QApplication::focusWidget()) &&
             table->isAncestorOf(QApplication::focusWidget());
    });
  }
  TypeIntoCell(Form1->StringGrid1, 1, 1, "0");
  return QTest::qWaitFor([] { return Form1->StringGrid1->isEditing(); });
}

// The control a row names; the cell editor must be open.
QWidget* ControlNamed(WindowUnderTest& under, const QString& control) {
  if (control == "cell editor") return QApplication::focusWidget();
  if (under.plain) {
    if (control == "table") return under.plain->table;
    if (control == "edit field") return under.plain->edit;
    if (control == "button") return under.plain->button;
  } else if (under.window == Form1) {
    if (control == "button") return Form1->BitBtn6;
  } else {
    if (control == "table") return Form3->StringGrid1;
    if (control == "edit field") return Form3->Edit1();
  }
  return nullptr;
}

}  // namespace

class HelpKeyTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    launches_.clear();
    SetHelpLauncher([this](const HelpRequest& request) {
      launches_.push_back({request.window, request.helpFile, request.command, request.data});
      return true;
    });
  }
  void cleanup() { SetHelpLauncher({}); }

  void anyControlAsksForTheWindowContext_data();
  void anyControlAsksForTheWindowContext();
  void openMenuAsksForContextZero_data();
  void openMenuAsksForContextZero();
  void otherWindowsMenuIsNotOurs();

 private:
  std::vector<Launch> launches_;
};

void HelpKeyTest::anyControlAsksForTheWindowContext_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::newRow("plain window's table") << "plain"
                                        << "table";
  QTest::newRow("plain window's cell editor") << "plain"
                                              << "cell editor";
  QTest::newRow("plain window's edit field") << "plain"
                                             << "edit field";
  QTest::newRow("plain window's button") << "plain"
                                         << "button";
  QTest::newRow("input table's cell editor") << "input"
                                             << "cell editor";
  QTest::newRow("input window's button") << "input"
                                         << "button";
  QTest::newRow("results window's edit field") << "results"
                                               << "edit field";
  QTest::newRow("results table") << "results"
                                 << "table";
}

void HelpKeyTest::anyControlAsksForTheWindowContext() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  WindowUnderTest under(window);
  QVERIFY(QTest::qWaitForWindowActive(under.window));
  if (control == "cell editor") QVERIFY(OpenCellEditor(under));
  QWidget* target = ControlNamed(under, control);
  QVERIFY2(target, qPrintable(control));
  target->setFocus();
  QTest::keyClick(target, Qt::Key_F1);
  QCOMPARE(launches_, (std::vector<Launch>{{under.window, "help.hlp", HELP_CONTEXT, 1}}));
}

void HelpKeyTest::openMenuAsksForContextZero_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("plain window's Справка") << "plain";
  QTest::newRow("input window's Файл") << "input";
  QTest::newRow("results window's Справка") << "results";
}

void HelpKeyTest::openMenuAsksForContextZero() {
  QFETCH(QString, window);
  WindowUnderTest under(window);
  QVERIFY(QTest::qWaitForWindowActive(under.window));
  QMenu* menu = under.plain ? under.plain->menu : under.window == Form3 ? Form3->N6 : Form1->N1;
  menu->popup(under.window->mapToGlobal(QPoint(0, 0)));
  QTRY_VERIFY(menu->isVisible());
  QTest::keyClick(menu, Qt::Key_F1);
  menu->close();
  QCOMPARE(launches_, (std::vector<Launch>{{under.window, "help.hlp", HELP_CONTEXT, 0}}));
}

// A menu of another window does not answer for ours, nor twice for its own.
void HelpKeyTest::otherWindowsMenuIsNotOurs() {
  PlainWindow ours;
  PlainWindow other;
  QVERIFY(QTest::qWaitForWindowActive(&other.window));
  other.menu->popup(other.window.mapToGlobal(QPoint(0, 0)));
  QTRY_VERIFY(other.menu->isVisible());
  QTest::keyClick(other.menu, Qt::Key_F1);
  QCOMPARE(launches_, (std::vector<Launch>{{&other.window, "help.hlp", HELP_CONTEXT, 0}}));
}

QTEST_MAIN(HelpKeyTest)
#include "tst_helpkey.moc"
