// The help command and F1 in both working windows: what the help viewer is
// asked for. The command names the input window from either window; F1 names
// the window it was pressed in; inside an open menu it asks for context 0.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "LabWindows.h"
#include "platform/help/WinHelp.h"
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

}  // namespace

class HelpCommandTest : public QObject {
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

  void helpCommandAsksForTopicOne_data();
  void helpCommandAsksForTopicOne();
  void f1AsksForTopicOne_data();
  void f1AsksForTopicOne();
  void f1InAnOpenMenuAsksForContextZero_data();
  void f1InAnOpenMenuAsksForContextZero();

 private:
  std::vector<Launch> launches_;
};

void HelpCommandTest::helpCommandAsksForTopicOne_data() {
  QTest::addColumn<bool>("results");
  QTest::newRow("input window") << false;
  QTest::newRow("results window") << true;
}

// Through the menu item; the program shows nothing of its own.
void HelpCommandTest::helpCommandAsksForTopicOne() {
  QFETCH(bool, results);
  LabWindows windows;
  if (results) GoToActiveResultsWindow();
  (results ? Form3->N7 : Form1->N7)->trigger();
  QTest::qWait(0);
  QCOMPARE(launches_, (std::vector<Launch>{{Form1, "help.hlp", HELP_CONTEXT, 1}}));
  QCOMPARE(windows.messages.boxes().size(), size_t(0));
}

void HelpCommandTest::f1AsksForTopicOne_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("input table's cell editor") << "cell editor";
  QTest::newRow("input window's button") << "button";
  QTest::newRow("results window's edit field") << "edit field";
  QTest::newRow("results table") << "results table";
}

void HelpCommandTest::f1AsksForTopicOne() {
  QFETCH(QString, control);
  LabWindows windows;
  QWidget* window = Form1;
  QWidget* target = nullptr;
  if (control == "cell editor") {
    TypeIntoCell(Form1->StringGrid1, 1, 1, "0");
    QTRY_VERIFY(Form1->StringGrid1->isEditing());
    target = QApplication::focusWidget();
  } else if (control == "button") {
    target = Form1->BitBtn6;
  } else {
    GoToActiveResultsWindow();
    window = Form3;
    target = control == "edit field" ? static_cast<QWidget*>(Form3->Edit1) : Form3->StringGrid1;
  }
  target->setFocus();
  QTest::keyClick(target, Qt::Key_F1);
  QCOMPARE(launches_, (std::vector<Launch>{{window, "help.hlp", HELP_CONTEXT, 1}}));
}

void HelpCommandTest::f1InAnOpenMenuAsksForContextZero_data() {
  QTest::addColumn<bool>("results");
  QTest::newRow("input window's Файл") << false;
  QTest::newRow("results window's Справка") << true;
}

void HelpCommandTest::f1InAnOpenMenuAsksForContextZero() {
  QFETCH(bool, results);
  LabWindows windows;
  if (results) GoToActiveResultsWindow();
  QMainWindow* window = results ? static_cast<QMainWindow*>(Form3) : Form1;
  QMenu* menu = results ? Form3->N6 : Form1->N1;
  menu->popup(window->mapToGlobal(QPoint(0, 0)));
  QTRY_VERIFY(menu->isVisible());
  QTest::keyClick(menu, Qt::Key_F1);
  menu->close();
  QCOMPARE(launches_, (std::vector<Launch>{{window, "help.hlp", HELP_CONTEXT, 0}}));
}

QTEST_MAIN(HelpCommandTest)
#include "tst_helpcommand.moc"
