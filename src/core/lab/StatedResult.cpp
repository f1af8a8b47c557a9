// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/lab/StatedResult.h"

#include "core/number/ExactDecimal.h"
#include "core/number/NumberText.h"

namespace {
constexpr int kErrorSignificantDigits = 2;
}  // namespace

StatedResult StateResult(const std::string& meanText, const std::string& maximumErrorText) {
  const ExactDecimal error = AbsoluteValue(TextToExactDecimal(maximumErrorText));
  const ExactDecimal mean = TextToExactDecimal(meanText);
  const std::string& separator = DecimalSeparator();
  if (error.isZero()) return {true, PositionalText(mean, separator), "0"};

  std::int64_t place = LeadingPower(error) - (kErrorSignificantDigits - 1);
  ExactDecimal roundedError = RoundToPower(error, place);
  // 0,00996 -> 0,0100: the carry made a new first digit, and two significant
  // digits now end one place further up.
  const std::int64_t carriedPlace = LeadingPower(roundedError) - (kErrorSignificantDigits - 1);
  if (carriedPlace > place) {
    place = carriedPlace;
    roundedError = RoundToPower(roundedError, place);
  }
  // A mean with fewer decimals than that place keeps the decimals it has.
  const ExactDecimal roundedMean = RoundToPower(mean, place);
  return {false, PositionalText(roundedMean, separator), PositionalText(roundedError, separator)};
}
