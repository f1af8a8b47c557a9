// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Holds back the user's presses while an error report waits to be shown.
// The report's box comes a moment after its error (a queued call), and a
// second click or key arriving in between would start another handler, and
// a second box over the first, although no window of the program is to take
// input from the error until its box has been answered. Holds nest.
#pragma once

// From now until the matching ReleaseUserInput: mouse presses, double
// clicks, wheel turns, key presses and shortcuts reach no object of the
// application. Releases still pass, so nothing stays pressed down.
void HoldUserInput();
void ReleaseUserInput();
