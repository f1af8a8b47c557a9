// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Start-up's order: the input window is shown first, the About, results and
// Student table windows are built hidden after its first frame, and an input
// event that comes sooner is handled only once they exist.
#include <QPushButton>
#include <QTest>
#include <functional>

#include "LabWindows.h"
#include "ui/fonts/Fonts.h"
#include "ui/grid/TStringGrid.h"
#include "ui/widgets/AfterFirstFrame.h"
#include "ui/windows/StartupWindows.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"

namespace {

bool HiddenWindowsExist() { return About != nullptr && Form3 != nullptr && Form4 != nullptr; }

// Records, for the first event of a kind that reaches an object, whether
// the hidden windows existed at that moment.
class ArrivalRecorder final : public QObject {
 public:
  explicit ArrivalRecorder(QEvent::Type type) : type_(type) {}
  bool arrived() const { return arrived_; }
  bool windowsExistedOnArrival() const { return windowsExisted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_ && !arrived_ && accepts(watched)) {
      arrived_ = true;
      windowsExisted_ = HiddenWindowsExist();
    }
    return false;
  }

 public:
  std::function<bool(QObject*)> accepts = [](QObject*) { return true; };

 private:
  QEvent::Type type_;
  bool arrived_ = false;
  bool windowsExisted_ = false;
};

}  // namespace

class TestStartupWindows : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { InstallFontSubstitutes(); }
  void cleanup() { DeleteStartupWindows(); }
  void hiddenWindowsAreBuiltAfterTheFirstFrame();
  void inputBeforeTheHiddenWindowsWaitsForThem_data();
  void inputBeforeTheHiddenWindowsWaitsForThem();
  void windowNeverPaintedStillGetsTheWork();
};

void TestStartupWindows::hiddenWindowsAreBuiltAfterTheFirstFrame() {
  // Installed before the input window exists, so that no paint of it is missed.
  ArrivalRecorder firstPaint(QEvent::Paint);
  firstPaint.accepts = [](QObject* watched) {
    return Form1 != nullptr && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == Form1;
  };
  qApp->installEventFilter(&firstPaint);
  int afterwardsRuns = 0;
  bool allExistedAfterwards = false;
  CreateStartupWindows([&] {
    ++afterwardsRuns;
    allExistedAfterwards = Form1 != nullptr && HiddenWindowsExist();
  });
  QVERIFY(Form1 != nullptr);
  QVERIFY(Form1->isVisible());
  QVERIFY(!HiddenWindowsExist());

  QVERIFY(QTest::qWaitFor(HiddenWindowsExist));
  qApp->removeEventFilter(&firstPaint);
  QVERIFY(firstPaint.arrived());
  QVERIFY2(!firstPaint.windowsExistedOnArrival(), "the hidden windows were built before the first frame");
  QVERIFY(allExistedAfterwards);
  QVERIFY(!About->isVisible());
  QVERIFY(!Form3->isVisible());
  QVERIFY(!Form4->isVisible());

  // Once: more frames and input build nothing again.
  const TForm3* results = Form3;
  Form1->update();
  QTest::keyClick(Form1->StringGrid1, Qt::Key_Down);
  QTest::qWait(0);
  QCOMPARE(Form3, results);
  QCOMPARE(afterwardsRuns, 1);
}

using Target = std::function<QObject*()>;
using Input = std::function<void()>;
using Effect = std::function<bool()>;
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Effect)
Q_DECLARE_METATYPE(QEvent::Type)

void TestStartupWindows::inputBeforeTheHiddenWindowsWaitsForThem_data() {
  QTest::addColumn<QEvent::Type>("type");
  QTest::addColumn<Target>("target");
  QTest::addColumn<Input>("input");
  QTest::addColumn<Effect>("effect");
  // A command that opens a hidden window, a key for the table, the close box.
  QTest::newRow("click on Обработка результатов")
      << QEvent::MouseButtonPress << Target([]() -> QObject* { return Form1->BitBtn9; })
      << Input([] { QTest::mouseClick(Form1->BitBtn9, Qt::LeftButton); })
      << Effect([] { return Form3->isVisible() && !Form1->isVisible(); });
  QTest::newRow("key typed into the table")
      << QEvent::KeyPress << Target([]() -> QObject* { return Form1->StringGrid1; }) << Input([] {
           Form1->StringGrid1->setCurrentCell(1, 1);
           QTest::keyClick(Form1->StringGrid1, Qt::Key_Down);
         })
      << Effect([] { return Form1->StringGrid1->currentRow() == 2; });
  QTest::newRow("close box") << QEvent::Close << Target([]() -> QObject* { return Form1; })
                             << Input([] { PressCloseBox(Form1); })
                             << Effect([] { return !Form1->isVisible(); });
}

void TestStartupWindows::inputBeforeTheHiddenWindowsWaitsForThem() {
  QFETCH(QEvent::Type, type);
  QFETCH(Target, target);
  QFETCH(Input, input);
  QFETCH(Effect, effect);
  EndProgramRecorder ends;
  QuestionRecorder questions;
  CreateStartupWindows({});
  // On the receiver itself: it sees the event after the application's filters.
  ArrivalRecorder arrival(type);
  target()->installEventFilter(&arrival);
  QVERIFY(!HiddenWindowsExist());
  input();
  target()->removeEventFilter(&arrival);
  QVERIFY(arrival.arrived());
  QVERIFY2(arrival.windowsExistedOnArrival(), "the input was handled before the hidden windows existed");
  QTRY_VERIFY(effect());
}

// A window that is never painted, as one started minimised: the work runs
// all the same, once.
void TestStartupWindows::windowNeverPaintedStillGetsTheWork() {
  QWidget window;
  int runs = 0;
  RunAfterFirstFrame(window, [&runs] { ++runs; });
  QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 30000);  // the latest start is five seconds away
  QCoreApplication::processEvents();
  QCOMPARE(runs, 1);
}

QTEST_MAIN(TestStartupWindows)
#include "tst_startupwindows.moc"
