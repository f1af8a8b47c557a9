// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// "Рассчитать" of the input window: each measured trial's coefficient
// x = h / (L1 + L2) into column 4, then the mean of column 4 into (5, 6).
//
// The coefficients enter the mean as their cells show them (fixed notation,
// five significant digits, seven decimals), so the shown rounding carries on:
// four trials of x = 0.00000136 show "0,0000014" and six of x = 0 show
// "0,0000000"; the mean of the shown texts is "0,0000006" although the mean
// of the computed values would show "0,0000005".
//
// The first error (EConvertError, EZeroDivide, EInvalidOp, EOverflow) ends
// the calculation at its step; the cells written before it keep their texts.
// The error names the input cell it arose at (ELabError::place): the cell
// whose text is no number, the coefficient (4, r) whose division failed, or
// the mean (5, 6) whose sum passed the range.
#pragma once

#include "core/lab/TrialRows.h"
#include "core/table/CellTable.h"

// Where the input table holds what; the results window reads the same cells.
namespace InputTable {
inline constexpr int kHColumn = 1;
inline constexpr int kL1Column = 2;
inline constexpr int kL2Column = 3;
inline constexpr int kCoefficientColumn = 4;
inline constexpr int kMeanColumn = 5;
inline constexpr int kMeanRow = 6;
inline constexpr int kColumnCount = 6;
inline constexpr int kRowCount = kTrialCount + 1;  // the header row and the trials
// The texts of the coefficients and their mean: fixed notation, at most five
// significant digits, seven decimals.
inline constexpr int kPrecision = 5;
inline constexpr int kDecimals = 7;
}  // namespace InputTable

void CalculateTrialCoefficients(CellTable& table);

// The header texts and trial labels the input table starts with: a saved
// table's first record must match them.
void WriteInputTableLabels(CellTable& table);
