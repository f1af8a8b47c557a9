// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/number/ExactDecimal.h"

#include <algorithm>
#include <cassert>

namespace {

// Decimal arithmetic on digit strings: values are compared, rounded, scaled by a small factor and
// written out with no binary fraction in between. Every operation relies on the first digit being
// nonzero and on zero being an empty run, so whatever may produce leading zeros passes through the
// stripping here. Comparison and rounding work from the powers of ten, and a sign left on a zero
// is ignored when comparing and writing.
void StripLeadingZeros(std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  digits.erase(0, first == std::string::npos ? digits.size() : first);
}

// Adds one unit in the last place of a run of digits.
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  // Reached when every digit was 9, or the run was empty: "99" has become "00" and ends as "100".
  digits.insert(digits.begin(), '1');
}

// Both magnitudes as digit runs of the same power, for comparing.
int CompareMagnitudes(const ExactDecimal& a, const ExactDecimal& b) {
  if (a.isZero() || b.isZero()) return a.isZero() == b.isZero() ? 0 : (a.isZero() ? -1 : 1);
  const std::int64_t leadA = LeadingPower(a);
  const std::int64_t leadB = LeadingPower(b);
  if (leadA != leadB) return leadA < leadB ? -1 : 1;
  // Same leading place: the digit runs line up from their first digit.
  const std::size_t length = std::max(a.digits.size(), b.digits.size());
  for (std::size_t i = 0; i < length; ++i) {
    // The shorter run counts as padded with zeros, so 5 x 10^1 equals 50 x 10^0.
    const char da = i < a.digits.size() ? a.digits[i] : '0';
    const char db = i < b.digits.size() ? b.digits[i] : '0';
    if (da != db) return da < db ? -1 : 1;
  }
  return 0;
}

}  // namespace

std::int64_t LeadingPower(const ExactDecimal& value) {
  assert(!value.isZero());
  return value.power + static_cast<std::int64_t>(value.digits.size()) - 1;
}

ExactDecimal RoundToPower(ExactDecimal value, std::int64_t power) {
  if (value.power >= power) return value;
  const std::int64_t dropped = power - value.power;
  value.power = power;
  if (dropped > static_cast<std::int64_t>(value.digits.size())) {
    value.digits.clear();  // every digit lies below the place, the first of them not directly
    return value;
  }
  const std::size_t kept = value.digits.size() - static_cast<std::size_t>(dropped);
  // With kept 0 the first digit itself decides: at power -3, 0.0005 becomes "1" and 0.0004 becomes
  // zero.
  const bool up = value.digits[kept] >= '5';
  value.digits.resize(kept);
  if (up) Increment(value.digits);
  StripLeadingZeros(value.digits);
  return value;
}

int CompareExact(const ExactDecimal& a, const ExactDecimal& b) {
  const bool negativeA = a.negative && !a.isZero();
  const bool negativeB = b.negative && !b.isZero();
  if (negativeA != negativeB) return negativeA ? -1 : 1;
  const int magnitude = CompareMagnitudes(a, b);
  // Between two negatives the larger magnitude is the lower value.
  return negativeA ? -magnitude : magnitude;
}

ExactDecimal AbsoluteValue(ExactDecimal value) {
  value.negative = false;
  return value;
}

ExactDecimal MultiplyExact(const ExactDecimal& value, unsigned factor) {
  ExactDecimal result{value.negative, "", value.power};
  unsigned long long carry = 0;
  for (auto it = value.digits.rbegin(); it != value.digits.rend(); ++it) {
    const unsigned long long product = static_cast<unsigned long long>(*it - '0') * factor + carry;
    result.digits.push_back(static_cast<char>('0' + product % 10));
    carry = product / 10;
  }
  // The remaining carry supplies the top digits, still lowest first: 25 x 4 gives "00", then 1,
  // reversed to "100". A factor of 0 leaves only zeros, stripped to the empty run.
  for (; carry > 0; carry /= 10) result.digits.push_back(static_cast<char>('0' + carry % 10));
  std::reverse(result.digits.begin(), result.digits.end());
  StripLeadingZeros(result.digits);
  return result;
}

ExactDecimal ExactFromInteger(std::int64_t integer, std::int64_t power) {
  ExactDecimal result{integer < 0, "", power};
  // The sign is cut from the text because negating the lowest 64-bit integer would overflow.
  const std::string digits = std::to_string(integer);
  result.digits = integer < 0 ? digits.substr(1) : digits;
  StripLeadingZeros(result.digits);
  return result;
}

std::string PositionalText(const ExactDecimal& value, const std::string& separator) {
  std::string text = value.negative && !value.isZero() ? "-" : "";
  if (value.power >= 0) {
    if (value.isZero()) return "0";
    return text + value.digits + std::string(static_cast<std::size_t>(value.power), '0');
  }
  const auto decimals = static_cast<std::size_t>(-value.power);
  std::string digits = value.digits;
  // Pads so that one digit stands before the separator: 13 x 10^-4 becomes "00013", split into "0"
  // and "0013". A zero with power -2 becomes "000" and keeps its two decimals.
  if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
  const std::size_t integerLength = digits.size() - decimals;
  return text + digits.substr(0, integerLength) + separator + digits.substr(integerLength);
}
