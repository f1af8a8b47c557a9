// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The icon of a window framed as a dialog, which shows none. A window left
// without an icon of its own shows the application's; this one is an icon
// that is there but draws nothing, so the window system is told of no icon.
#pragma once

#include <QIcon>

QIcon NoWindowIcon();
