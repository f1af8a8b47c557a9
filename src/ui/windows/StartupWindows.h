// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The four windows of the program, created once at start-up in their order:
// the input window first, shown at once; then the About, results and Student
// table windows, hidden, right after the input window's first frame, before
// the program handles any input (a key or click that comes sooner waits until
// they exist). The user sees the input window sooner; no command finds a
// window missing.
#pragma once

#include <functional>

// `afterwards` runs once all four exist: what start-up does next that may
// open or need another window.
void CreateStartupWindows(std::function<void()> afterwards);

// In the reverse order of creation; those not created yet are skipped.
void DeleteStartupWindows();
