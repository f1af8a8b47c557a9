// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/lab/PlotScale.h"

#include <algorithm>
#include <cmath>

#include "core/number/NumberText.h"

namespace {
// Labels carry at most this many significant digits; ticks never need more.
constexpr int kLabelPrecision = 15;
// A tick a rounding error away from its place still counts as on the axis.
constexpr double kTickSlack = 1e-9;
}  // namespace

AxisScale NiceAxis(double low, double high, int mostTicks) {
  if (high - low <= std::fabs(high) * 1e-12) {
    // One value: a band a tenth of it wide (or of one unit, around zero).
    const double half = low != 0 ? std::fabs(low) * 0.05 : 0.5;
    low -= half;
    high += half;
  }
  const double rough = (high - low) / std::max(1, mostTicks - 1);
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  const double fraction = rough / magnitude - kTickSlack;
  const double nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
  AxisScale axis;
  axis.step = nice * magnitude;
  axis.low = std::floor(low / axis.step + kTickSlack) * axis.step;
  axis.high = std::ceil(high / axis.step - kTickSlack) * axis.step;
  if (axis.high <= axis.low) axis.high = axis.low + axis.step;
  axis.decimals = std::max(0, -static_cast<int>(std::floor(std::log10(axis.step) + kTickSlack)));
  return axis;
}

std::vector<double> TickValues(const AxisScale& axis) {
  std::vector<double> ticks;
  const auto count = static_cast<int>(std::lround((axis.high - axis.low) / axis.step));
  for (int i = 0; i <= count; ++i) ticks.push_back(axis.low + i * axis.step);
  return ticks;
}

std::string TickText(double value, int decimals) {
  return NumberToFixedText(value, kLabelPrecision, decimals);
}
