// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The folder where the program keeps what belongs to the user's session and
// must outlive a crash, such as the recovery copies of the input table. It
// is not created here; the first writer makes it.
//   Linux:   $XDG_STATE_HOME/vagonetka, or ~/.local/state/vagonetka when
//            that is unset or not an absolute path (the XDG base directories)
//   Windows: %LOCALAPPDATA%\vagonetka
#pragma once

#include <QString>

QString UserStateFolder();
