// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/lab/CalculationPlace.h"

#include <vector>

#include "core/lab/LabReport.h"
#include "core/lab/TrialCoefficients.h"

// A fault while a measurement was the last cell read is placed at the coefficient of the same row;
// other places pass through unchanged.
TablePlace ArithmeticFaultPlace(const TablePlace& lastRead) {
  const bool measurement =
      lastRead.column >= InputTable::kHColumn && lastRead.column <= InputTable::kL2Column;
  if (!measurement) return lastRead;
  return {InputTable::kCoefficientColumn, lastRead.row};
}

std::string InputPlaceText(const TablePlace& place) {
  const std::vector<std::string> captions = InputTableCaptions();
  // A negative column becomes a huge index, fails the bounds test below and is shown as a number.
  const auto index = static_cast<std::size_t>(place.column);
  std::string column =
      "столбец " + (index < captions.size() ? captions[index] : std::to_string(place.column + 1));
  const bool isMean = place.column == InputTable::kMeanColumn && place.row == InputTable::kMeanRow;
  // The mean is tested apart, as its row may also be a trial's.
  if (isMean || place.row < 1 || place.row > kTrialCount) return column;
  return "опыт " + std::to_string(place.row) + ", " + column;
}
