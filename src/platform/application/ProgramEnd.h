// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Ending the program: the message loop comes to its end and start-up's last
// step destroys the four windows. Replaceable so that tests see the request
// instead of losing their own event loop.
#pragma once

#include <functional>

void EndProgram();

using EndProgramHandler = std::function<void()>;

// Replaces what EndProgram does; an empty handler restores the real ending.
// Returns the handler that was in force.
EndProgramHandler SetEndProgramHandler(EndProgramHandler handler);
