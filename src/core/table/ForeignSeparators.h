// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A table opened on a desktop with the other decimal separator: its numbers
// rewritten with this desktop's (core/number/ForeignSeparator.h says which
// texts count as numbers), every other text left exactly as it was.
#pragma once

#include "core/table/CellTable.h"

// Rewrites each cell of rows 1 ... last that WithProgramSeparator converts;
// the header row is the program's own and stays. Returns how many cells
// changed: 0 leaves the table untouched.
int ConvertForeignSeparators(CellTable& table);
