// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/dialogs/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "platform/dialogs/ActiveWindowReturn.h"

namespace {

MessageBoxHandler& CurrentHandler() {
  static MessageBoxHandler handler;
  return handler;
}

void ShowRealMessageBox(const QString& caption, const QString& text, MessageIcon icon) {
  const ActiveWindowReturn activeWindow;
  // Without a parent the box is centred on the screen and, being modal to the
  // application, keeps every window of the program from taking input.
  QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text,
                  QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.setEscapeButton(QMessageBox::Ok);
  // The button says "OK" in every language, as designed, not Qt's translation.
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
}

}  // namespace

void ShowMessageBox(const QString& caption, const QString& text, MessageIcon icon) {
  if (const MessageBoxHandler& handler = CurrentHandler()) {
    handler(caption, text, icon);
    return;
  }
  ShowRealMessageBox(caption, text, icon);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}
