// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The statistics of the results window over the ten trial coefficients of the
// input table: each trial's deviation from the mean and its square, the
// standard deviation of the observations S_x, that of the mean S_x̄, the
// maximum error Δx for a Student coefficient t, and the relative error k_γ.
//
// The input table is only read, by cell position: (4, r) is trial r's
// coefficient, (5, 6) the mean, and a row counts when any of (1 … 5, r) holds
// text. Every number written into the results table has five significant
// digits and ten decimals; the result line is in general form.
#pragma once

#include <string>

#include "core/lab/TrialRows.h"
#include "core/table/CellTable.h"

namespace ErrorStatistics {

// Where the results table keeps what it shows.
inline constexpr int kMeanColumn = 1;
inline constexpr int kMeanRow = 6;  // the mean sits in the middle row
inline constexpr int kDeviationColumn = 2;
inline constexpr int kSquareColumn = 3;
inline constexpr int kSummaryRow = 5;  // S_x, S_x̄, Δx and k_γ share the middle row
inline constexpr int kObservationDeviationColumn = 4;
inline constexpr int kMeanDeviationColumn = 5;
inline constexpr int kMaximumErrorColumn = 6;
inline constexpr int kRelativeErrorColumn = 7;
inline constexpr int kResultColumns = 8;
inline constexpr int kResultRows = kTrialCount + 1;  // the header row and the trials

}  // namespace ErrorStatistics

// The two numbers of the line x = x̄ ± Δx, as the labels show them.
struct ResultLine {
  std::string mean;
  std::string maximumError;
};

// Runs the whole calculation: writes the results table cell by cell and
// returns the result line. On the first failing step it throws (EConvertError,
// EZeroDivide, EInvalidOp, EOverflow); the cells written before that step keep
// their new texts and nothing after it is written, so the caller leaves its
// result line as it was. The error names the place it arose at
// (ELabError::place): the Student coefficient's field, the cell whose text is
// no number (of either table), or the results cell that could not be computed.
//
// From the laboratory's worked example (separator ","), coefficients
// 0,05 0,052 0,048 0,051 0,049 0,05 0,05 0,053 0,047 0,05, mean 0,05, t "2,3":
//   S_x "0,0017638000", S_x̄ "0,0005577700", Δx "0,0012829000",
//   k_γ "2,5658000000", result line {"0,05", "0,0012829"}
ResultLine CalculateErrorStatistics(const CellTable& input, const std::string& coefficientText,
                                    CellTable& results);
