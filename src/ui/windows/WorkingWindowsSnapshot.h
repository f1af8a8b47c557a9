// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The report's one way into the working windows: a snapshot of the input and
// results windows as they stand, taken by the windows' own side.
#pragma once

#include "ui/report/LabSnapshot.h"

class TForm1;

// Both tables' cell texts, the typed coefficient and the result line of Form1
// and Form3 now, and the file the input window shows in its title.
LabSnapshot TakeLabSnapshot();

// TakeLabSnapshot, tied to `inputWindow`: the report goes when it goes.
LabSnapshotSource WorkingWindowsSource(TForm1& inputWindow);
