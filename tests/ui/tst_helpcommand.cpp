// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The help command of both working windows: what the help viewer is asked
// for. The command names the input window from either window (F1, which
// names the window it was pressed in, is tried in tst_helpkey).
#include <QAction>
#include <QTest>

#include "LabWindows.h"
#include "platform/help/WinHelp.h"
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

QTEST_MAIN(HelpCommandTest)
#include "tst_helpcommand.moc"
