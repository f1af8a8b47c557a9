// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The mode of the floating-point unit, which only the system's own calls
// reach. The calculations need the x87 unit's full 64-bit significand (some
// systems start a program at 53 bits) and no trap: their faults are read
// from the flags after each step.
#pragma once

// Sets the x87 unit to a 64-bit significand, round to nearest, every
// exception masked. The flags and the SSE unit are left as they are.
void SetExtendedPrecisionMode();
