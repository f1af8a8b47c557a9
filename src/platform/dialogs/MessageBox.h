// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The modal message box with one "OK" button, behind a replaceable handler so
// that tests record caption, text and icon instead of showing a box.
#pragma once

#include <QString>
#include <functional>

enum class MessageIcon { None, Stop };

// Shows the box and returns once the user has pressed "OK". While it is shown
// every window of the program is blocked; afterwards the window that was
// active before is active again, with its focus.
void ShowMessageBox(const QString& caption, const QString& text, MessageIcon icon);

using MessageBoxHandler = std::function<void(const QString&, const QString&, MessageIcon)>;

// Replaces what ShowMessageBox does; an empty handler restores the real box.
// Returns the handler that was in force.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
