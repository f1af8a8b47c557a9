// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// F1 in a working window: from any control (a table, its cell editor, the
// edit field, a button) the search for a help context ends at the window,
// whose context is 1; F1 while one of the window's menus is open finds no
// context on the menu items and asks for context 0.
#pragma once

class QMainWindow;

constexpr unsigned long kWindowHelpContext = 1;
constexpr unsigned long kNoHelpContext = 0;

void InstallHelpKey(QMainWindow& window);
