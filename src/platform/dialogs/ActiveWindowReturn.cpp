// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/dialogs/ActiveWindowReturn.h"

#include <QApplication>

ActiveWindowReturn::ActiveWindowReturn()
    : window_(QApplication::activeWindow()), focus_(window_ ? window_->focusWidget() : nullptr) {}

ActiveWindowReturn::~ActiveWindowReturn() {
  // A window that went away or was hidden meanwhile is left alone.
  if (!window_ || !window_->isVisible()) return;
  window_->activateWindow();
  if (focus_) focus_->setFocus();
}
