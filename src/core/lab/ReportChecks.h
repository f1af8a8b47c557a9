// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The checks a teacher makes on a finished calculation.
//
// The Student coefficient: the typed t against the row n = 10 of the Student
// table, at the exact two-sided quantiles with 9 degrees of freedom.
//   CheckStudentCoefficient("2,3")  -> matches, P = 0,95   (|2,3 - 2,262| <= 0,05)
//   CheckStudentCoefficient("12,7") -> no match            (the row n = 2)
//
// A slip of the hand: Grubbs' test, two-sided, alpha = 0,05, n = 10, over the
// deviations and S_x as the results table shows them: G = max |Δx_i| / S_x.
//   deviations 0 0,002 -0,002 0,001 -0,001 0 0 0,003 -0,003 0, S_x 0,0017638 -> G 1,701, trial 8, no slip
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/lab/StudentCoefficients.h"
#include "core/lab/TrialRows.h"

// The two-sided Student quantiles for 9 degrees of freedom, in thousandths,
// and how far a typed t may lie from one of them.
struct StudentQuantile {
  ConfidenceLevel level;
  int thousandths;
};
inline constexpr std::array<StudentQuantile, 3> kTenTrialQuantiles = {{
    {ConfidenceLevel::Percent80, 1383},
    {ConfidenceLevel::Percent90, 1833},
    {ConfidenceLevel::Percent95, 2262},
}};
inline constexpr int kCoefficientToleranceThousandths =
    50;  // ±0,05: the table's rounding to one decimal and a little more

// Grubbs' critical value for n = 10, alpha = 0,05 two-sided, in thousandths.
inline constexpr int kGrubbsCriticalThousandths = 2290;

struct CoefficientCheck {
  std::optional<ConfidenceLevel> level;  // the one level whose quantile the typed t is close to
};

// Throws EConvertError for a text that is not a number.
CoefficientCheck CheckStudentCoefficient(const std::string& coefficientText);

struct GrossErrorCheck {
  bool spread = false;        // false when S_x shows zero: there is nothing to test against
  int trial = 0;              // the trial of the largest |Δx_i| (the first of equals)
  long double statistic = 0;  // G
  bool suspect = false;       // G above the critical value
};

// The deviations of trials 1 … 10 and S_x, as texts. Throws EConvertError.
GrossErrorCheck CheckGrossError(const std::array<std::string, kTrialCount>& deviationTexts,
                                const std::string& observationDeviationText);

// "0,95", "0,9", "0,8" and "2,262", in the program's separator.
std::string ConfidenceText(ConfidenceLevel level);
std::string ThousandthsText(int thousandths);
