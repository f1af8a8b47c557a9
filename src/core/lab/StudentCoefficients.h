// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The table of Student coefficients that the Student table window shows and
// from which the user takes the coefficient for the maximum error: for n
// trials (n - 1 degrees of freedom) and a confidence level, the number t with
// P(|T| <= t) equal to that level, rounded to one decimal.
//
// The values are kept as whole tenths, so the table holds exactly the digits
// printed in it and no binary fraction stands between the data and its text:
//   StudentCoefficientTenths(2, ConfidenceLevel::Percent95)  -> 127  (12,7)
//   StudentCoefficientTenths(10, ConfidenceLevel::Percent95) -> 23   (2,3)
#pragma once

#include <array>

enum class ConfidenceLevel { Percent80, Percent90, Percent95 };

// The levels in the order of the table's columns.
inline constexpr std::array<ConfidenceLevel, 3> kConfidenceLevels = {
    ConfidenceLevel::Percent80, ConfidenceLevel::Percent90, ConfidenceLevel::Percent95};

// The table covers two to ten trials: one trial has no spread, and the
// laboratory's work has ten.
inline constexpr int kFewestTrials = 2;
inline constexpr int kMostTrials = 10;

// The level in hundredths: 80, 90 or 95.
int ConfidenceHundredths(ConfidenceLevel level);

// The coefficient in tenths; throws std::out_of_range for a trial count
// outside kFewestTrials ... kMostTrials.
int StudentCoefficientTenths(int trialCount, ConfidenceLevel level);
