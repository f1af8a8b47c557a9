// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The value axis of the report's plot: round tick steps (1, 2 or 5 times a
// power of ten) that cover the values, and tick labels in the program's
// decimal separator with just the decimals the step needs.
//
//   NiceAxis(0,047, 0,053, 6) -> 0,046 … 0,054 by 0,002, labels "0,046", "0,048", …
#pragma once

#include <string>
#include <vector>

struct AxisScale {
  double low = 0;
  double high = 1;
  double step = 1;
  int decimals = 0;  // of every label
};

// low <= high; equal ends are widened so the axis never has zero length.
AxisScale NiceAxis(double low, double high, int mostTicks);

std::vector<double> TickValues(const AxisScale& axis);
std::string TickText(double value, int decimals);
