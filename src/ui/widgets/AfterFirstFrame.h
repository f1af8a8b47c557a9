// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Work that must be done before the user can act, but need not be seen:
// it runs once, right after a window's first frame has been painted, or at
// once when an input event (a key, a click, a wheel turn, a drop, a request
// to close) reaches the application sooner; that event is then handled as
// usual, after the work. A window never painted gets the work five
// seconds after this call.
//
//   RunAfterFirstFrame(*window, [] { BuildHiddenWindows(); });
//   window->show();   // the first frame, then the hidden windows
#pragma once

#include <functional>

class QWidget;

void RunAfterFirstFrame(QWidget& window, std::function<void()> work);
