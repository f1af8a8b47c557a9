// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The error report: its text rule, its caption, and that every way an
// exception leaves a handler (the guard at a control's signal, the
// application's last net) ends in one report while the program goes on.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "LabWindows.h"
#include "core/errors/Errors.h"
#include "platform/application/LabApplication.h"
#include "platform/dialogs/ErrorReport.h"
#include "ui/commands/HandlerGuard.h"

namespace {

// Makes code fail in different ways and checks what the user is then shown. Errors are thrown
// inside RunGuarded, from a slot joined by ConnectHandler, or straight out of an event handler.
// The report is queued, so the tests let the event loop run with QTRY_ macros before they read a
// box. Most of them read it from a MessageBoxRecorder; the last one lets the real box open and
// answers it from a timer. The file has its own main() because the tests need LabApplication as
// the application object.
class Thrower : public QObject {
 public:
  bool event(QEvent* event) override {
    // Only the User event fails; others keep QObject's normal handling. The throw leaves event()
    // itself, with no guard around it.
    if (event->type() == QEvent::User) throw EZeroDivide();
    return QObject::event(event);
  }
};

// The count goes up before the throw, so runs tells how often Click() was entered even though it
// never returns normally.
struct ThrowingHandler : QObject {
  int runs = 0;
  void Click() {
    ++runs;
    throw EConvertError("1.5");
  }
};

// Throws the error kind named, with a message of its own.
void ThrowError(const QString& kind) {
  // EConvertError takes just the offending text and builds the sentence around it: "x" is reported
  // as "'x' is not a valid floating point value." The printer, file and paste errors are given
  // their whole message, while the arithmetic ones take no argument.
  if (kind == "EConvertError") throw EConvertError("x");
  if (kind == "EZeroDivide") throw EZeroDivide();
  if (kind == "EInvalidOp") throw EInvalidOp();
  if (kind == "EOverflow") throw EOverflow();
  if (kind == "EPrinter") throw EPrinter("Printer selected is not valid");
  if (kind == "EFileError") throw EFileError("Файл «t.csv» не найден");
  if (kind == "EPasteError") throw EPasteError("Блок 7 x 2 не помещается в таблицу");
  // A misspelt kind in a data row fails here by name instead of only as a box that never comes.
  QFAIL(qPrintable("no such kind: " + kind));
}

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them in order of declaration. A
// slot with the suffix _data is not a test; it fills the rows for the slot of the same name
// without the suffix, so the two must be renamed together.
class TestErrorReport : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void appendsFullStopByLastCharacter_data();
  void appendsFullStopByLastCharacter();
  void programTitleFromExecutableName_data();
  void programTitleFromExecutableName();
  void reportShowsStopBoxWithTitleAfterTheHandler_data();
  void reportShowsStopBoxWithTitleAfterTheHandler();
  void reportShowsTheWholeMessageReadably_data();
  void reportShowsTheWholeMessageReadably();
  void guardedSignalReportsAndProgramGoesOn();
  void inputBeforeTheBoxStartsNoSecondHandler_data();
  void inputBeforeTheBoxStartsNoSecondHandler();
  void applicationNetCatchesWhatNoGuardCaught();
  void reportCancelsMouseCapture();
  void directCallLetsTheExceptionOut();
  void realBoxHasOneOkAndGivesTheFocusBack();
};

void TestErrorReport::appendsFullStopByLastCharacter_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");
  // Letters and every code above "." get one; ".", blank, "!", ")" and other low codes do not.
  QTest::newRow("ends in letter") << "Floating point division by zero"
                                  << "Floating point division by zero.";
  QTest::newRow("ends in apostrophe") << "'' is not a valid floating point value"
                                      << "'' is not a valid floating point value.";
  QTest::newRow("ends in full stop") << "Done."
                                     << "Done.";
  QTest::newRow("ends in blank") << "Done "
                                 << "Done ";
  QTest::newRow("ends in exclamation") << "Done!"
                                       << "Done!";
  QTest::newRow("ends in parenthesis") << "(x)"
                                       << "(x)";
  // This row and the next probe both sides of ".", which is code 46: "/" is 47 and gets a stop,
  // "-" is 45 and does not.
  QTest::newRow("ends in slash, code 47") << "a/"
                                          << "a/.";
  QTest::newRow("ends in hyphen, code 45") << "a-"
                                           << "a-";
  QTest::newRow("ends in digit") << "code 7"
                                 << "code 7.";
  QTest::newRow("ends in Cyrillic") << "Ошибка"
                                    << "Ошибка.";
  // There is no last character to look at, and the text must stay empty rather than become a lone
  // full stop.
  QTest::newRow("empty") << ""
                         << "";
}

void TestErrorReport::appendsFullStopByLastCharacter() {
  QFETCH(QString, message);
  QFETCH(QString, shown);
  QCOMPARE(ErrorReportText(message), shown);
}

void TestErrorReport::programTitleFromExecutableName_data() {
  QTest::addColumn<QString>("path");  // empty: this executable, whose title ProgramTitle() gives
  QTest::addColumn<QString>("title");
  // The expected title is the name of the test's own executable, so renaming the build target
  // means changing this row.
  QTest::newRow("this executable") << QString() << "tst_errorreport";
  // The folder goes first, leaving "lab.work.exe", and the cut at the first dot, not the last,
  // leaves "lab".
  QTest::newRow("cut at first dot") << "/opt/lab/lab.work.exe"
                                    << "lab";
  QTest::newRow("rest lower case, first kept") << "PROJECT1.EXE"
                                               << "Project1";
  QTest::newRow("first letter lower stays") << "/usr/bin/vagonetka"
                                            << "vagonetka";
  // The folder has to be removed before the cut at the dot; the other way round, "/a.b/Tool" would
  // be cut inside the folder name.
  QTest::newRow("dots in folder ignored") << "/a.b/Tool"
                                          << "Tool";
  QTest::newRow("Cyrillic lowered") << "/x/ПРОГРАММА.exe"
                                    << "Программа";
}

void TestErrorReport::programTitleFromExecutableName() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  // An empty path stands for the running program. ProgramTitle() is checked first, then the real
  // path goes through the same check as the other rows, so both functions must agree.
  if (path.isEmpty()) {
    QCOMPARE(ProgramTitle(), title);
    path = QCoreApplication::applicationFilePath();
  }
  QCOMPARE(ProgramTitleFromPath(path), title);
}

// Every kind of error reaches the one report with its whole message.
void TestErrorReport::reportShowsStopBoxWithTitleAfterTheHandler_data() {
  // A data row holds values, not exception types, so the kind travels as a string and ThrowError
  // turns it back into a throw.
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("shown");
  QTest::newRow("EConvertError") << "EConvertError"
                                 << "'x' is not a valid floating point value.";
  QTest::newRow("EZeroDivide") << "EZeroDivide"
                               << "Floating point division by zero.";
  QTest::newRow("EInvalidOp") << "EInvalidOp"
                              << "Invalid floating point operation.";
  QTest::newRow("EOverflow") << "EOverflow"
                             << "Floating point overflow.";
  QTest::newRow("EPrinter") << "EPrinter"
                            << "Printer selected is not valid.";
  QTest::newRow("EFileError") << "EFileError"
                              << "Файл «t.csv» не найден.";
  QTest::newRow("EPasteError") << "EPasteError"
                               << "Блок 7 x 2 не помещается в таблицу.";
}

void TestErrorReport::reportShowsStopBoxWithTitleAfterTheHandler() {
  QFETCH(QString, kind);
  QFETCH(QString, shown);
  MessageBoxRecorder recorder;
  RunGuarded([kind] { ThrowError(kind); });
  QVERIFY(recorder.boxes().empty());  // queued: shown once the handler's frames are gone
  QTRY_COMPARE(recorder.boxes().size(), std::size_t(1));
  // A failed QTRY_COMPARE returns from the test, so front() is not reached while the list is
  // empty.
  const RecordedBox& box = recorder.boxes().front();
  QCOMPARE(box.caption, ProgramTitle());
  QCOMPARE(box.text, shown);
  QCOMPARE(box.icon, MessageIcon::Stop);
}

void TestErrorReport::reportShowsTheWholeMessageReadably_data() {
  QTest::addColumn<QByteArray>("text");  // the offending text, UTF-8
  QTest::addColumn<QString>("shown");
  // A NUL would cut the message, controls would break or hide it, a direction
  // mark would turn the rest round: each is shown as its code instead.
  QTest::newRow("ordinary") << QByteArray("1.5") << "'1.5' is not a valid floating point value.";
  // The length is given because a plain C string would end at the NUL: "1", "0", NUL and "5" make
  // 4 bytes. The literal is split because "\05" would be read as a single octal escape.
  QTest::newRow("NUL inside") << QByteArray(
                                     "10\0"
                                     "5",
                                     4)
                              << "'10<U+0000>5' is not a valid floating point value.";
  // The 3 counts the written NUL but not the terminator the compiler adds after it.
  QTest::newRow("NUL at the end") << QByteArray("10\0", 3)
                                  << "'10<U+0000>' is not a valid floating point value.";
  QTest::newRow("BEL, CR, LF, TAB")
      << QByteArray("1\a2\r3\n4\t5")
      << "'1<U+0007>2<U+000D>3<U+000A>4<U+0009>5' is not a valid floating point value.";
  // The literals are split after a hex escape because it takes in every hex digit that follows:
  // "\x7F2" would be one escape, not DEL and "2". The rows below split theirs for the same reason.
  QTest::newRow("DEL and C1") << QByteArray(
                                     "1\x7F"
                                     "2\xC2\x85"
                                     "3")
                              << "'1<U+007F>2<U+0085>3' is not a valid floating point value.";
  QTest::newRow("right-to-left override") << QByteArray(
                                                 "10\xE2\x80\xAE"
                                                 "5")
                                          << "'10<U+202E>5' is not a valid floating point value.";
  QTest::newRow("isolate and marks")
      << QByteArray(
             "\xE2\x81\xA7"
             "1\xE2\x81\xA9\xE2\x80\x8F\xD8\x9C")
      << "'<U+2067>1<U+2069><U+200F><U+061C>' is not a valid floating point value.";
  // Hebrew first would make the whole line right to left; a leading mark keeps it in order.
  QTest::newRow("Hebrew") << QByteArray("\xD7\xA9\xD7\x9C")
                          << QString(QChar(0x200E)) + "'של' is not a valid floating point value.";
}

void TestErrorReport::reportShowsTheWholeMessageReadably() {
  QFETCH(QByteArray, text);
  QFETCH(QString, shown);
  MessageBoxRecorder recorder;
  // toStdString() copies by length, so a NUL in the text reaches the exception. Capturing by
  // reference is enough because the handler runs before RunGuarded returns.
  RunGuarded([&] { throw EConvertError(text.toStdString()); });
  QTRY_COMPARE(recorder.boxes().size(), std::size_t(1));
  QCOMPARE(recorder.boxes().front().text, shown);
}

void TestErrorReport::guardedSignalReportsAndProgramGoesOn() {
  MessageBoxRecorder recorder;
  QPushButton button;
  ThrowingHandler handler;
  ConnectHandler(&button, &QPushButton::clicked, &handler, &ThrowingHandler::Click);
  // click() emits the signal directly, without any mouse or key event, so both calls run the
  // handler although no box has been shown between them: two runs, two boxes. Real input is
  // treated differently, as the next test shows.
  button.click();
  button.click();
  QTRY_COMPARE(recorder.boxes().size(), std::size_t(2));
  QCOMPARE(handler.runs, 2);
  QCOMPARE(recorder.boxes()[1].text, QString("'1.5' is not a valid floating point value."));
  QVERIFY(!button.isDown());
}

void TestErrorReport::inputBeforeTheBoxStartsNoSecondHandler_data() {
  QTest::addColumn<bool>("byKey");
  // A fast double click, or a second Space, arrives before the queued box:
  // it must not start the failing handler again and bring up a second box.
  QTest::newRow("second click") << false;
  QTest::newRow("second key") << true;
}

void TestErrorReport::inputBeforeTheBoxStartsNoSecondHandler() {
  QFETCH(bool, byKey);
  MessageBoxRecorder recorder;
  QPushButton button(QStringLiteral("Рассчитать"));
  ThrowingHandler handler;
  ConnectHandler(&button, &QPushButton::clicked, &handler, &ThrowingHandler::Click);
  button.show();
  // The window must be on screen before simulated input is sent to it.
  QVERIFY(QTest::qWaitForWindowExposed(&button));
  // Unlike click(), these presses are delivered as input events and can therefore be held back
  // while a report is waiting.
  const auto press = [&] {
    if (byKey)
      QTest::keyClick(&button, Qt::Key_Space);
    else
      QTest::mouseClick(&button, Qt::LeftButton);
  };
  press();
  press();  // before the event loop has shown the first report
  QTRY_COMPARE(recorder.boxes().size(), std::size_t(1));
  // The handler runs inside the press itself, so a second run would already have been counted
  // here. A count of 1 means the second press was dropped, not merely late.
  QCOMPARE(handler.runs, 1);
  QVERIFY(!button.isDown());
  // Once the box has been answered the button takes input again.
  press();
  QTRY_COMPARE(recorder.boxes().size(), std::size_t(2));
  QCOMPARE(handler.runs, 2);
}

void TestErrorReport::applicationNetCatchesWhatNoGuardCaught() {
  MessageBoxRecorder recorder;
  Thrower thrower;
  QEvent event(QEvent::User);
  // sendEvent() delivers at once, so the exception travels from Thrower::event() into the
  // application's event delivery. If it were not caught there, it would come out of this call and
  // the test would fail.
  QCoreApplication::sendEvent(&thrower, &event);
  QTRY_COMPARE(recorder.boxes().size(), std::size_t(1));
  QCOMPARE(recorder.boxes().front().text, QString("Floating point division by zero."));
}

void TestErrorReport::reportCancelsMouseCapture() {
  MessageBoxRecorder recorder;
  QWidget widget;
  widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&widget));
  widget.grabMouse();
  // Confirms that the capture was really taken; otherwise the null check below would pass without
  // proving anything.
  QCOMPARE(QWidget::mouseGrabber(), &widget);
  RunGuarded([] { throw EInvalidOp(); });
  // Checked before the event loop runs again: the capture must end when the error is caught, not
  // when the queued box appears. A widget still holding the mouse would keep clicks from reaching
  // the box.
  QCOMPARE(QWidget::mouseGrabber(), nullptr);
  QTRY_COMPARE(recorder.boxes().size(), std::size_t(1));
}

void TestErrorReport::directCallLetsTheExceptionOut() {
  ThrowingHandler handler;
  // With neither RunGuarded nor ConnectHandler in between, the caller gets the exception.
  // Reporting belongs to the guard, not to the handler.
  QVERIFY_THROWS_EXCEPTION(EConvertError, handler.Click());
}

namespace {

// What the real box showed when it came up, before OK answered it.
struct SeenBox {
  QString caption;
  QString text;
  // The defaults differ from what the test expects, so a box that was never seen cannot pass.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool otherWindowsBlocked = false;
};

// The box comes up from a queued call after the handler: this watches for
// it, reads it and answers it with OK once it is there.
class RealBoxAnswer {
 public:
  // Looks for the box every 10 ms. The timer goes on firing inside the box's own modal event loop,
  // which is how it can answer a box that is waiting for the user. Create the object before the
  // failing call.
  RealBoxAnswer() {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
      // Null while no modal window is up, and also when the active one is not a message box;
      // polling then simply goes on.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      // Stopped before the click, so that no later tick reads or answers a box again.
      poll_.stop();
      seen_.caption = box->windowTitle();
      seen_.text = box->text();
      seen_.icon = box->icon();
      for (const QAbstractButton* button : box->buttons()) seen_.buttons << button->text();
      seen_.otherWindowsBlocked = box->windowModality() == Qt::ApplicationModal;
      // Comes last because it closes the box; everything to be checked has been copied by now.
      box->button(QMessageBox::Ok)->click();
    });
    poll_.start();
  }

  const SeenBox& seen() const { return seen_; }

 private:
  QTimer poll_;
  SeenBox seen_;
};

}  // namespace

void TestErrorReport::realBoxHasOneOkAndGivesTheFocusBack() {
  QWidget window;
  new QLineEdit(&window);  // would take the focus if nothing gave it back
  auto* second = new QLineEdit(&window);
  second->move(0, 30);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  // Has to wait until the window is active, since the application's focus widget lies in the
  // active window.
  second->setFocus();

  const RealBoxAnswer answer;
  RunGuarded([] { throw EZeroDivide(); });
  // An empty caption means that the box has not been seen yet. All fields are filled in one timer
  // call, so once the caption matches, the others can be compared without waiting.
  QTRY_COMPARE(answer.seen().caption, ProgramTitle());
  QCOMPARE(answer.seen().text, QString("Floating point division by zero."));
  QCOMPARE(answer.seen().icon, QMessageBox::Critical);
  QCOMPARE(answer.seen().buttons, QStringList{"OK"});
  QVERIFY(answer.seen().otherWindowsBlocked);
  // The window system may hand activation back some time after the box closes, so this waits; only
  // then does the focus widget tell whether the right field got the focus back.
  QTRY_COMPARE(QApplication::activeWindow(), &window);
  QCOMPARE(QApplication::focusWidget(), second);
}

// Replaces QTEST_MAIN, which would create a plain QApplication without the catching that
// applicationNetCatchesWhatNoGuardCaught() relies on. The application object must exist before any
// widget is made. qExec() returns the number of failed tests, so the exit code is zero only if all
// of them passed.
int main(int argc, char** argv) {
  LabApplication application(argc, argv);
  TestErrorReport test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_errorreport.moc"
