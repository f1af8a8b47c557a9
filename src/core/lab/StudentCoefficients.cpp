// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/lab/StudentCoefficients.h"

#include <stdexcept>
#include <string>

namespace {

// Sizes the table, nine rows for 2 to 10 trials. If the range grows without new rows, the missing
// ones are silently filled with zeros.
constexpr int kTrialCounts = kMostTrials - kFewestTrials + 1;

// Rows n = 2 ... 10, columns 0,8 / 0,9 / 0,95, in tenths.
constexpr std::array<std::array<int, 3>, kTrialCounts> kCoefficientTenths = {{
    {31, 63, 127},
    {19, 29, 43},
    {16, 24, 32},
    {15, 21, 28},
    {15, 20, 26},
    {14, 19, 24},
    {14, 19, 24},
    {14, 19, 23},
    {14, 18, 23},
}};

// The single mapping from level to column. The coefficient table and the hundredths below are both
// indexed by it, so their order must change together.
std::size_t ColumnOf(ConfidenceLevel level) {
  switch (level) {
    case ConfidenceLevel::Percent80:
      return 0;
    case ConfidenceLevel::Percent90:
      return 1;
    case ConfidenceLevel::Percent95:
      return 2;
  }
  // Reached only by a value cast from outside the enumerators.
  throw std::out_of_range("unknown confidence level");
}

}  // namespace

int ConfidenceHundredths(ConfidenceLevel level) {
  constexpr std::array<int, 3> kHundredths = {80, 90, 95};
  return kHundredths[ColumnOf(level)];
}

int StudentCoefficientTenths(int trialCount, ConfidenceLevel level) {
  // Checked before the subtraction is cast to an unsigned index, where a negative difference would
  // become huge. Ten trials give row index 8.
  if (trialCount < kFewestTrials || trialCount > kMostTrials) {
    throw std::out_of_range("the Student table has no row for " + std::to_string(trialCount) + " trials");
  }
  return kCoefficientTenths[static_cast<std::size_t>(trialCount - kFewestTrials)][ColumnOf(level)];
}
