// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The program's own colours. Its windows are designed light: black cell texts
// and formulas on white cells, the cream group, blue captions on the window's
// grey. A dark desktop theme would give the controls dark grounds under that
// black drawing, so the program sets its light palette on the application,
// whatever the desktop's theme.
#pragma once

#include <QPalette>

// The light palette the windows were designed with (the one Qt's own style
// shows on a desktop without a theme).
QPalette DesignedPalette();

// Sets it on the application; every role is set, so a later change of the
// desktop's theme leaves it alone. Call before the first window is built.
void UseDesignedPalette();
