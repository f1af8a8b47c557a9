// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Reading a cell or edit text as an extended number.
//
// The accepted form: blanks (code 32 only), at most one sign, a mantissa of
// digits with at most one decimal separator and at least one digit or the
// separator, an optional exponent (E or e, at most one sign, digits that may
// be missing), blanks, the end.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/errors/Errors.h"
#include "core/number/ExactDecimal.h"
#include "core/number/NearestExtended.h"
#include "core/number/NumberForm.h"
#include "core/number/NumberText.h"

namespace {

// An exponent of 5000 or more in magnitude makes the text invalid, whatever the mantissa.
constexpr int kExponentLimit = 5000;
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the eight characters from `characters` on are all digits, in one
// test: a byte is a digit when its high half is 3 and stays 3 with 6 added
// (0x30 to 0x39). A byte that carries into the next has a high half of F, so
// the word fails on it before the carry matters.
bool EightDigitsAt(const char* characters) {
  std::uint64_t word;
  std::memcpy(&word, characters, sizeof word);
  constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0ULL;
  return ((word & kHighHalves) | (((word + 0x0606060606060606ULL) & kHighHalves) >> 4)) ==
         0x3333333333333333ULL;
}

// The parts of a text that has the accepted form.
struct NumberParts : DecimalDigits {
  bool negative = false;
};

class Reader {
 public:
  explicit Reader(std::string_view text, std::string_view separator = DecimalSeparator())
      : text_(text), separator_(separator) {}

  bool parse(NumberParts& parts) {
    skipBlanks();
    if (peek('+') || peek('-')) parts.negative = text_[position_++] == '-';
    parts.integerDigits = digitRun();
    const bool hasSeparator = skipSeparator();
    if (hasSeparator) parts.fractionDigits = digitRun();
    if (!hasSeparator && parts.integerDigits.empty()) return false;
    if (peek('E') || peek('e')) {
      ++position_;
      if (!exponent(parts.exponent)) return false;
    }
    skipBlanks();
    return position_ == text_.size();
  }

 private:
  bool peek(char c) const { return position_ < text_.size() && text_[position_] == c; }

  void skipBlanks() {
    while (peek(' ')) ++position_;
  }

  // Eight digits at a time while eight are left, then one by one; the end is
  // kept in a local, as a store to the member could change the text for all
  // the compiler knows.
  std::string_view digitRun() {
    constexpr std::size_t kWord = 8;
    const std::size_t start = position_;
    std::size_t end = start;
    while (text_.size() - end >= kWord && EightDigitsAt(text_.data() + end)) end += kWord;
    while (end < text_.size() && IsDigit(text_[end])) ++end;
    position_ = end;
    return text_.substr(start, end - start);
  }

  bool skipSeparator() {
    if (separator_.size() == 1) {  // the usual one-byte separator, without a comparison call
      if (!peek(separator_.front())) return false;
      ++position_;
      return true;
    }
    if (text_.compare(position_, separator_.size(), separator_) != 0) return false;
    position_ += separator_.size();
    return true;
  }

  // The exponent's sign and digits; leading zeros do not count, and no digit reads as 0.
  bool exponent(int& value) {
    bool negative = false;
    if (peek('+') || peek('-')) negative = text_[position_++] == '-';
    std::string_view digits = digitRun();
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    int magnitude = 0;
    for (char c : digits) {
      magnitude = magnitude * 10 + (c - '0');
      if (magnitude >= kExponentLimit) return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
  }

  std::string_view text_;
  std::string_view separator_;
  std::size_t position_ = 0;
};

}  // namespace

bool HasNumberForm(std::string_view text, std::string_view separator) {
  NumberParts parts;
  return Reader(text, separator).parse(parts);
}

long double TextToNumber(const std::string& text) {
  NumberParts parts;
  if (!Reader(text).parse(parts)) throw EConvertError(text);
  const long double magnitude = NearestExtended(parts);
  if (std::isinf(magnitude)) throw EConvertError(text);
  return parts.negative ? -magnitude : magnitude;
}

// The same reading, kept as decimal digits: the value is checked by
// TextToNumber first, so a text out of range is refused the same way.
ExactDecimal TextToExactDecimal(const std::string& text) {
  TextToNumber(text);
  NumberParts parts;
  Reader(text).parse(parts);
  ExactDecimal decimal;
  decimal.negative = parts.negative;
  decimal.digits.append(parts.integerDigits);
  decimal.digits.append(parts.fractionDigits);
  const std::size_t firstNonZero = decimal.digits.find_first_not_of('0');
  decimal.digits.erase(0, firstNonZero == std::string::npos ? decimal.digits.size() : firstNonZero);
  decimal.power = parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size());
  return decimal;
}
