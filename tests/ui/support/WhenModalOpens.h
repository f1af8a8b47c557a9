// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Answers a modal dialog as a user would, once it is up: a timer looks for
// the active modal widget of the kind asked for and hands it to `answer`,
// which should end the dialog.
//   WhenModalOpens<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
//   Form1->N4->trigger();
//
// A dialog may let an answer pass: a file dialog whose name field has taken
// the focus ignores selectFile(), and its accept() then only opens the
// folder. So the timer keeps watching until the dialog has really closed,
// and answers it again while it stays the active modal widget. If it is
// still up at the deadline, the test fails with the dialog named and the
// dialog is ended, so the run it belongs to returns and the test stops at
// once instead of hanging until its time-out.
//
// The watch belongs to the test function that set it up: when another test
// function runs before any such dialog came up, it ends without a word (the
// test that expected the dialog fails on its own checks).
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <memory>

namespace when_modal_opens {

// Long enough for a dialog to come up on a loaded machine, short enough that
// a stuck one fails its test in seconds.
constexpr int kDeadlineMs = 15000;
// How long an answered dialog may take to close before it is answered again.
constexpr int kRetryAfterMs = 250;
constexpr int kPollIntervalMs = 10;

inline QByteArray CurrentTest() {
  return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
}

inline void EndDialog(QWidget* dialog) {
  if (auto* asDialog = qobject_cast<QDialog*>(dialog)) {
    asDialog->done(QDialog::Rejected);
  } else {
    dialog->close();
  }
}

}  // namespace when_modal_opens

template <class Dialog = QWidget, class Answer>
void WhenModalOpens(Answer answer, int deadlineMs = when_modal_opens::kDeadlineMs) {
  using namespace when_modal_opens;
  struct Watch {
    QByteArray test = CurrentTest();
    QDeadlineTimer deadline;
    QPointer<QWidget> answered;  // null again once that dialog is gone
    bool hasAnswered = false;
    QDeadlineTimer retry;
    bool answering = false;
  };
  // The timer belongs to the application, so a watch still running when
  // the last test ends goes with it; the watch lives as long as the timer's
  // connection, which holds it.
  auto* timer = new QTimer(QCoreApplication::instance());
  auto watch = std::make_shared<Watch>();
  watch->deadline.setRemainingTime(deadlineMs);
  timer->setInterval(kPollIntervalMs);
  const auto finish = [timer] {
    timer->stop();
    timer->deleteLater();
  };
  QObject::connect(timer, &QTimer::timeout, timer, [watch, answer, finish, deadlineMs]() mutable {
    if (watch->answering) return;  // the answer runs a nested loop of its own
    if (watch->hasAnswered && (watch->answered.isNull() || !watch->answered->isVisible())) return finish();
    if (!watch->hasAnswered && CurrentTest() != watch->test) return finish();
    if (watch->deadline.hasExpired()) {
      QWidget* stuck = watch->answered;
      QTest::qFail(
          stuck ? qPrintable(QStringLiteral("the modal %1 did not close within %2 ms of being answered")
                                 .arg(QString::fromLatin1(stuck->metaObject()->className()))
                                 .arg(deadlineMs))
                : qPrintable(QStringLiteral("no modal %1 came up within %2 ms")
                                 .arg(QString::fromLatin1(Dialog::staticMetaObject.className()))
                                 .arg(deadlineMs)),
          __FILE__, __LINE__);
      finish();
      if (stuck) EndDialog(stuck);
      return;
    }
    auto* modal = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!modal) return;
    if (watch->hasAnswered && (modal != watch->answered || !watch->retry.hasExpired())) return;
    watch->answered = modal;
    watch->hasAnswered = true;
    watch->retry.setRemainingTime(kRetryAfterMs);
    watch->answering = true;
    answer(modal);
    watch->answering = false;
  });
  timer->start();
}
