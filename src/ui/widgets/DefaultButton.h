// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The default button of a working window. Enter that no control took for
// itself presses the focused button when a button of the window has the
// focus, and the default button otherwise. Controls that keep Enter (an
// editable cell table, an open cell editor) take it before it gets here.
// Escape presses no button.
#pragma once

class QAbstractButton;
class QWidget;

void InstallDefaultButton(QWidget* window, QAbstractButton* button);

// A window without a default button: Enter presses the focused button only.
void InstallFocusedButtonEnter(QWidget* window);
