// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/widgets/DefaultButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {

bool IsEnterKey(const QKeyEvent* event) {
  const int key = event->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool CanPress(const QAbstractButton* button) { return button && button->isVisible() && button->isEnabled(); }

// Watches the window itself: a key event reaches the window only when the
// focused control and every control between it and the window ignored it.
class DefaultButtonFilter final : public QObject {
 public:
  DefaultButtonFilter(QWidget* window, QAbstractButton* button)
      : QObject(window), window_(window), button_(button) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!IsEnterKey(key)) return false;
    QAbstractButton* target = qobject_cast<QAbstractButton*>(window_->focusWidget());
    if (!target || !window_->isAncestorOf(target)) target = button_;
    if (!CanPress(target)) return false;
    target->click();
    return true;
  }

 private:
  QWidget* window_;
  QPointer<QAbstractButton> button_;
};

}  // namespace

void InstallDefaultButton(QWidget* window, QAbstractButton* button) {
  window->installEventFilter(new DefaultButtonFilter(window, button));
}

void InstallFocusedButtonEnter(QWidget* window) { InstallDefaultButton(window, nullptr); }
