// F1 routing: any control of a window asks for its context 1, an open menu
// of the window for context 0, and the request names the window and help.hlp.
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "platform/help/WinHelp.h"
#include "ui/commands/HelpKey.h"

namespace {

struct Launch {
  QWidget* window;
  QString file;
  unsigned long context;
  bool operator==(const Launch&) const = default;
};

struct Window {
  QMainWindow window;
  QTableWidget* table = new QTableWidget(3, 3);
  QLineEdit* edit = new QLineEdit;
  QPushButton* button = new QPushButton("Рассчитать");
  QMenu* menu = nullptr;
  Window() {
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

}  // namespace

class HelpKeyTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    launches_.clear();
    SetHelpLauncher([this](const HelpRequest& request) {
      launches_.push_back({request.window, request.helpFile, request.data});
      return true;
    });
  }
  void cleanup() { SetHelpLauncher({}); }

  void anyControlAsksForTheWindowContext_data();
  void anyControlAsksForTheWindowContext();
  void openMenuAsksForContextZero();
  void otherWindowsMenuIsNotOurs();

 private:
  std::vector<Launch> launches_;
};

void HelpKeyTest::anyControlAsksForTheWindowContext_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("table") << "table";
  QTest::newRow("cell editor") << "editor";
  QTest::newRow("edit field") << "edit";
  QTest::newRow("button") << "button";
}

void HelpKeyTest::anyControlAsksForTheWindowContext() {
  QFETCH(QString, control);
  Window w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  QWidget* target = control == "edit"     ? static_cast<QWidget*>(w.edit)
                    : control == "button" ? static_cast<QWidget*>(w.button)
                                          : static_cast<QWidget*>(w.table);
  target->setFocus();
  if (control == "editor") {
    w.table->setItem(1, 1, new QTableWidgetItem("1"));
    w.table->editItem(w.table->item(1, 1));
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) &&
                w.table->isAncestorOf(QApplication::focusWidget()));
    target = QApplication::focusWidget();
  }
  QTest::keyClick(target, Qt::Key_F1);
  QCOMPARE(launches_, (std::vector<Launch>{{&w.window, "help.hlp", 1}}));
}

void HelpKeyTest::openMenuAsksForContextZero() {
  Window w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.menu->popup(w.window.mapToGlobal(QPoint(0, 0)));
  QTRY_VERIFY(w.menu->isVisible());
  QTest::keyClick(w.menu, Qt::Key_F1);
  QCOMPARE(launches_, (std::vector<Launch>{{&w.window, "help.hlp", 0}}));
}

// A menu of another window does not answer for ours, nor twice for its own.
void HelpKeyTest::otherWindowsMenuIsNotOurs() {
  Window ours;
  Window other;
  QVERIFY(QTest::qWaitForWindowActive(&other.window));
  other.menu->popup(other.window.mapToGlobal(QPoint(0, 0)));
  QTRY_VERIFY(other.menu->isVisible());
  QTest::keyClick(other.menu, Qt::Key_F1);
  QCOMPARE(launches_, (std::vector<Launch>{{&other.window, "help.hlp", 0}}));
}

QTEST_MAIN(HelpKeyTest)
#include "tst_helpkey.moc"
