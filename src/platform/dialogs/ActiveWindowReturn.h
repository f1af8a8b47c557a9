// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// While a modal dialog or message box runs, every window of the program is
// blocked; once it ends, the window that was active before it is active
// again, with the control that had the focus. Not every platform does the
// second part by itself, so each modal run keeps one of these on its stack.
#pragma once

#include <QPointer>
#include <QWidget>

class ActiveWindowReturn {
 public:
  ActiveWindowReturn();
  ~ActiveWindowReturn();
  ActiveWindowReturn(const ActiveWindowReturn&) = delete;
  ActiveWindowReturn& operator=(const ActiveWindowReturn&) = delete;

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};
