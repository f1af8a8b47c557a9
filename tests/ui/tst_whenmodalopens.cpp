// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The helper that answers modal dialogs in the window tests: it must answer a
// dialog again while it stays up, and end a stuck one with a failure in
// seconds, so no test can hang on a dialog.
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>

#include "WhenModalOpens.h"

namespace {

// A dialog that lets the first `ignored` answers pass, as a file dialog does
// with a name it has not taken yet.
class StubbornDialog : public QDialog {
  Q_OBJECT

 public:
  explicit StubbornDialog(int ignored) : ignored_(ignored) { setWindowModality(Qt::ApplicationModal); }
  void accept() override {
    if (ignored_-- > 0) return;
    QDialog::accept();
  }

 private:
  int ignored_;
};

}  // namespace

class WhenModalOpensTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void answersAgainUntilTheDialogCloses();
  void endsAStuckDialogWithAFailure();
  void leavesTheNextDialogToTheNextWatch();
};

void WhenModalOpensTest::answersAgainUntilTheDialogCloses() {
  StubbornDialog dialog(2);
  int answers = 0;
  WhenModalOpens<StubbornDialog>([&](StubbornDialog* modal) {
    ++answers;
    modal->accept();
  });
  QCOMPARE(dialog.exec(), int(QDialog::Accepted));
  QCOMPARE(answers, 3);
}

void WhenModalOpensTest::endsAStuckDialogWithAFailure() {
  StubbornDialog dialog(1000000);
  int answers = 0;
  QElapsedTimer clock;
  clock.start();
  QEXPECT_FAIL("", "the dialog never takes the answer", Continue);
  WhenModalOpens<StubbornDialog>(
      [&](StubbornDialog* modal) {
        ++answers;
        modal->accept();
      },
      1000);
  QCOMPARE(dialog.exec(), int(QDialog::Rejected));
  QVERIFY(answers > 1);
  QVERIFY(clock.elapsed() < 10000);
}

// Two dialogs in one test, each with its own answer: the first watch ends
// with its dialog and does not answer the second.
void WhenModalOpensTest::leavesTheNextDialogToTheNextWatch() {
  QStringList answers;
  WhenModalOpens<QDialog>([&](QDialog* modal) {
    answers << "first";
    modal->accept();
  });
  QDialog first;
  first.setWindowModality(Qt::ApplicationModal);
  QCOMPARE(first.exec(), int(QDialog::Accepted));
  WhenModalOpens<QDialog>([&](QDialog* modal) {
    answers << "second";
    modal->reject();
  });
  QDialog second;
  second.setWindowModality(Qt::ApplicationModal);
  QCOMPARE(second.exec(), int(QDialog::Rejected));
  QCOMPARE(answers, QStringList({"first", "second"}));
}

QTEST_MAIN(WhenModalOpensTest)
#include "tst_whenmodalopens.moc"
