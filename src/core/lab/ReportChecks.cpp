// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/lab/ReportChecks.h"

#include <cmath>

#include "core/number/Arithmetic.h"
#include "core/number/ExactDecimal.h"
#include "core/number/NumberText.h"

namespace {
// A whole number of thousandths scaled by this power is an exact decimal: 2262 stands for 2,262
// with no binary fraction in between.
constexpr int kThousandthsPower = -3;
constexpr unsigned kThousand = 1000;
}  // namespace

// Both ends of each band count as a match. For P = 0,95 the band runs from 2,212 to 2,312, so
// "2,312" still names the level and "2,313" does not.
CoefficientCheck CheckStudentCoefficient(const std::string& coefficientText) {
  const ExactDecimal typed = TextToExactDecimal(coefficientText);
  CoefficientCheck check;
  int matches = 0;
  for (const StudentQuantile& quantile : kTenTrialQuantiles) {
    const ExactDecimal low =
        ExactFromInteger(quantile.thousandths - kCoefficientToleranceThousandths, kThousandthsPower);
    const ExactDecimal high =
        ExactFromInteger(quantile.thousandths + kCoefficientToleranceThousandths, kThousandthsPower);
    if (CompareExact(typed, low) >= 0 && CompareExact(typed, high) <= 0) {
      check.level = quantile.level;
      // A later match overwrites the level, so this count is what reveals that more than one band
      // held t.
      ++matches;
    }
  }
  // The quantiles lie further apart than twice the tolerance; should they
  // not, a t between two of them names no level.
  if (matches != 1) check.level.reset();
  return check;
}

GrossErrorCheck CheckGrossError(const std::array<std::string, kTrialCount>& deviationTexts,
                                const std::string& observationDeviationText) {
  const ExactDecimal spread = AbsoluteValue(TextToExactDecimal(observationDeviationText));
  GrossErrorCheck check;
  ExactDecimal largest;
  for (int trial = 1; trial <= kTrialCount; ++trial) {
    const ExactDecimal deviation = AbsoluteValue(TextToExactDecimal(deviationTexts[trial - 1]));
    // The zero test lets trial 1 in even when its deviation is zero, so the trial is a valid index
    // from here on. The strict comparison keeps the first of equals: -0,003 in trial 9 does not
    // displace 0,003 in trial 8.
    if (check.trial == 0 || CompareExact(deviation, largest) > 0) {
      largest = deviation;
      check.trial = trial;
    }
  }
  // Leaves before the division, which would throw for a zero spread. The trial stays set, while
  // the statistic stays 0 and nothing is suspect.
  if (spread.isZero()) return check;
  check.spread = true;
  // G > 2,290 exactly: 1000 |Δx| > 2290 S_x, on the shown digits.
  check.suspect =
      CompareExact(MultiplyExact(largest, kThousand), MultiplyExact(spread, kGrubbsCriticalThousandths)) > 0;
  // This quotient is rounded, so the verdict does not rest on it. For 0,003 and 0,0017638 the
  // exact comparison is 3 against 4,039102, and G is about 1,701.
  check.statistic = Arithmetic::Divide(std::fabs(TextToNumber(deviationTexts[check.trial - 1])),
                                       std::fabs(TextToNumber(observationDeviationText)));
  return check;
}

std::string ConfidenceText(ConfidenceLevel level) {
  const int hundredths = ConfidenceHundredths(level);
  std::string digits = std::to_string(hundredths);
  // Dropping one zero is right only for two-digit hundredths: 80 gives "0,8" and 95 stays "0,95".
  if (digits.back() == '0') digits.pop_back();
  return "0" + DecimalSeparator() + digits;
}

std::string ThousandthsText(int thousandths) {
  return PositionalText(ExactFromInteger(thousandths, kThousandthsPower), DecimalSeparator());
}
