// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The two formatters: both round the value's decimal form at a position they
// work out, then spell it out in plain or scientific notation.
#include <algorithm>
#include <string>

#include "core/number/DecimalForm.h"
#include "core/number/NumberText.h"

namespace {

// Precision is kept between 2 and the 18 digits the decimal form holds.
constexpr int kMinPrecision = 2;
constexpr int kMaxPrecision = DecimalForm::kMaxDigits;
// Fixed notation writes at most 18 decimals.
constexpr int kMaxDecimals = 18;
// Exponent digits from 0 to 4 pad the exponent with zeros; any other count
// writes it without leading zeros.
constexpr int kMaxPaddedExponentDigits = 4;

int LimitPrecision(int precision) { return std::clamp(precision, kMinPrecision, kMaxPrecision); }

// "INF", "-INF" or "NAN"; false for a finite form.
bool WriteNonFinite(const DecimalForm& form, std::string& text) {
  switch (form.kind) {
    case DecimalForm::Kind::Infinity:
      text = form.negative ? "-INF" : "INF";
      return true;
    case DecimalForm::Kind::NotANumber:
      text = "NAN";
      return true;
    case DecimalForm::Kind::Finite:
      break;
  }
  return false;
}

// The integer part of a positive exponent: that many characters from the
// digits, continued with '0' once they run out.
void AppendIntegerPart(const DecimalForm& form, std::string& text) {
  const auto length = static_cast<std::size_t>(form.exponent);
  text.append(form.digits, 0, length);
  if (form.digits.size() < length) text.append(length - form.digits.size(), '0');
}

void AppendScientific(const DecimalForm& form, int exponentDigits, std::string& text) {
  text += form.digits.front();
  if (form.digits.size() > 1) {
    text += DecimalSeparator();
    text.append(form.digits, 1);
  }
  text += 'E';
  const int power = form.exponent - 1;
  if (power < 0) text += '-';
  std::string magnitude = std::to_string(power < 0 ? -power : power);
  if (exponentDigits >= 0 && exponentDigits <= kMaxPaddedExponentDigits &&
      magnitude.size() < static_cast<std::size_t>(exponentDigits)) {
    magnitude.insert(0, static_cast<std::size_t>(exponentDigits) - magnitude.size(), '0');
  }
  text += magnitude;
}

// Plain notation, used for exponents from -3 to the precision.
void AppendGeneralPlain(const DecimalForm& form, std::string& text) {
  if (form.exponent > 0) {
    AppendIntegerPart(form, text);
    const auto integerLength = static_cast<std::size_t>(form.exponent);
    if (form.digits.size() > integerLength) {
      text += DecimalSeparator();
      text.append(form.digits, integerLength);
    }
    return;
  }
  text += '0';
  if (form.isZero()) return;
  text += DecimalSeparator();
  text.append(static_cast<std::size_t>(-form.exponent), '0');
  text += form.digits;
}

}  // namespace

std::string NumberToGeneralText(long double value, int precision, int exponentDigits) {
  precision = LimitPrecision(precision);
  const DecimalForm form = RoundAt(ToDecimalForm(value), precision);
  std::string text;
  if (WriteNonFinite(form, text)) return text;
  if (form.negative) text += '-';
  constexpr int kLowestPlainExponent = -3;  // 0.0001 is still written plainly
  if (form.exponent >= kLowestPlainExponent && form.exponent <= precision) {
    AppendGeneralPlain(form, text);
  } else {
    AppendScientific(form, exponentDigits, text);
  }
  return text;
}

std::string NumberToFixedText(long double value, int precision, int decimals) {
  precision = LimitPrecision(precision);
  decimals = std::min(decimals, kMaxDecimals);
  const DecimalForm unrounded = ToDecimalForm(value);
  // Summed in 64 bits: decimals may be any int, however far below zero.
  const long long lastDecimalPosition = static_cast<long long>(unrounded.exponent) + decimals;
  const DecimalForm form =
      RoundAt(unrounded, static_cast<int>(std::min<long long>(lastDecimalPosition, precision)));
  std::string text;
  if (WriteNonFinite(form, text)) return text;
  if (form.negative) text += '-';
  if (form.exponent > precision) {
    // Too many digits before the point for the precision.
    AppendScientific(form, decimals, text);
    return text;
  }
  std::size_t used = 0;  // digits already written before the separator
  if (form.exponent > 0) {
    AppendIntegerPart(form, text);
    used = std::min(form.digits.size(), static_cast<std::size_t>(form.exponent));
  } else {
    text += '0';
  }
  if (decimals <= 0) return text;
  text += DecimalSeparator();
  const auto width = static_cast<std::size_t>(decimals);
  std::string fraction(static_cast<std::size_t>(std::clamp(-form.exponent, 0, decimals)), '0');
  fraction.append(form.digits, used);
  // Rounding at the last decimal left no digit beyond it.
  fraction.resize(width, '0');
  text += fraction;
  return text;
}
