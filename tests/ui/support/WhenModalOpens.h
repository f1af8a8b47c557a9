// Answers a modal dialog as a user would, once it is up: a timer looks for
// the active modal widget of the kind asked for and hands it to `answer`,
// which must end the dialog, or the run it belongs to never returns.
//   WhenModalOpens<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
//   Form1->N4->trigger();
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

template <class Dialog = QWidget, class Answer>
void WhenModalOpens(Answer answer) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
    if (auto* modal = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      timer->deleteLater();
      timer->stop();
      answer(modal);
    }
  });
  timer->start();
}
