// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Lets another process of the program bring its window to the front. On
// Windows only the process the user is working in may do that, and a window
// raised by any other only flashes in the taskbar, so the program hands the
// help viewer its permission with each request; on Linux the window manager
// decides, and there is nothing to hand.
#pragma once

#include <QtGlobal>

void LetComeToFront(qint64 processId);
