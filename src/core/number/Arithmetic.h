// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The arithmetic model of the calculations: every operation in the x87
// extended format, rounded to nearest at 64 significant bits, and every value
// kept between steps held as a double. Each operation checks its own faults and
// throws at the faulting step (EZeroDivide, EInvalidOp, EOverflow) before
// anything of that step is written; the floating-point state is clean again
// afterwards, so the next calculation starts fresh.
#pragma once

using Extended = long double;

namespace Arithmetic {

// Start-up mode: 64-bit significand, round to nearest, no flag raised.
void SetUpMode();

Extended Add(Extended a, Extended b);
Extended Subtract(Extended a, Extended b);
Extended Multiply(Extended a, Extended b);
Extended Divide(Extended a, Extended b);
Extended SquareRoot(Extended a);

// Rounds to a double, to nearest with ties to even. Above the double range is
// EOverflow; below the smallest normal double becomes a denormal or zero.
double Hold(Extended value);

}  // namespace Arithmetic
