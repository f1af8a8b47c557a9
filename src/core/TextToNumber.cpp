// Reading a cell or edit text as an extended number.
//
// The accepted form: blanks (code 32 only), at most one sign, a mantissa of
// digits with at most one decimal separator and at least one digit or the
// separator, an optional exponent (E or e, at most one sign, digits that may
// be missing), blanks, the end.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "CLocale.h"
#include "Errors.h"
#include "ExactDecimal.h"
#include "NumberText.h"

namespace {

// An exponent of 5000 or more in magnitude makes the text invalid, whatever the mantissa.
constexpr int kExponentLimit = 5000;
// Up to 19 digits the integer of all the digits fits 64 bits and converts to
// the extended format exactly.
constexpr int kMaxExactDigits = 19;
// Ten to the power 27 still has at most 64 significant bits (2^27 x 5^27, and
// 5^27 < 2^63), so one multiplication or division by it rounds once.
constexpr int kMaxExactPower = 27;
// The largest extended number is about 1.19E4932: an integer of 4932 digits
// always fits, one of 4934 or more never does.
constexpr std::int64_t kDigitsThatAlwaysFit = 4932;

constexpr long double PowerOfTen(int power) {
  long double result = 1;
  for (int i = 0; i < power; ++i) result *= 10;
  return result;
}

constexpr auto kPowersOfTen = [] {
  struct {
    long double value[kMaxExactPower + 1];
  } table{};
  for (int i = 0; i <= kMaxExactPower; ++i) table.value[i] = PowerOfTen(i);
  return table;
}();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a text that has the accepted form.
struct NumberParts {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  int exponent = 0;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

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

  std::string_view digitRun() {
    const std::size_t start = position_;
    while (position_ < text_.size() && IsDigit(text_[position_])) ++position_;
    return text_.substr(start, position_ - start);
  }

  bool skipSeparator() {
    const std::string& separator = DecimalSeparator();
    if (text_.compare(position_, separator.size(), separator) != 0) return false;
    position_ += separator.size();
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
  std::size_t position_ = 0;
};

// The mantissa's digits as one integer N with the net power of ten:
// value = N x 10^netPower.
struct Significand {
  std::string digits;  // N without its leading zeros; trailing zeros kept
  std::int64_t netPower = 0;
};

Significand SignificandOf(const NumberParts& parts) {
  Significand result;
  result.digits.reserve(parts.integerDigits.size() + parts.fractionDigits.size());
  result.digits.append(parts.integerDigits);
  result.digits.append(parts.fractionDigits);
  const std::size_t firstNonZero = result.digits.find_first_not_of('0');
  result.digits.erase(0, firstNonZero == std::string::npos ? result.digits.size() : firstNonZero);
  result.netPower = parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size());
  return result;
}

// Correctly rounded conversion of digits x 10^power by the C library, under
// the "C" locale; HUGE_VALL when it is above the extended range. The caller's
// fault flags are kept as they were.
long double CorrectlyRounded(const std::string& digits, std::int64_t power) {
  std::string text = digits;
  text += 'e';
  text += std::to_string(power);
  fexcept_t flags;
  std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
  const long double value = strtold_l(text.c_str(), nullptr, CLocale());
  std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
  return value;
}

// Whether N itself, before any power of ten, is above the extended range.
bool IntegerOverflows(const std::string& digits) {
  const auto count = static_cast<std::int64_t>(digits.size());
  if (count <= kDigitsThatAlwaysFit) return false;
  if (count > kDigitsThatAlwaysFit + 1) return true;
  return std::isinf(CorrectlyRounded(digits, 0));
}

// N x 10^netPower rounded to the extended format; infinite when it is above the range.
long double MagnitudeOf(Significand significand) {
  if (significand.digits.empty()) return 0;
  if (IntegerOverflows(significand.digits)) return HUGE_VALL;
  // Trailing zeros move into the power, so more texts take the exact way below.
  const std::size_t lastNonZero = significand.digits.find_last_not_of('0');
  significand.netPower += static_cast<std::int64_t>(significand.digits.size() - lastNonZero - 1);
  significand.digits.resize(lastNonZero + 1);

  if (significand.digits.size() <= kMaxExactDigits && significand.netPower >= -kMaxExactPower &&
      significand.netPower <= kMaxExactPower) {
    std::uint64_t integer = 0;
    for (char c : significand.digits) integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
    // Exact so far; the one multiplication or division below is the only rounding.
    const auto n = static_cast<long double>(integer);
    const auto power = static_cast<int>(significand.netPower);
    return power >= 0 ? n * kPowersOfTen.value[power] : n / kPowersOfTen.value[-power];
  }
  return CorrectlyRounded(significand.digits, significand.netPower);
}

}  // namespace

long double TextToNumber(const std::string& text) {
  NumberParts parts;
  if (!Reader(text).parse(parts)) throw EConvertError(text);
  const long double magnitude = MagnitudeOf(SignificandOf(parts));
  if (std::isinf(magnitude)) throw EConvertError(text);
  return parts.negative ? -magnitude : magnitude;
}

// The same reading, kept as decimal digits: the value is checked by
// TextToNumber first, so a text out of range is refused the same way.
ExactDecimal TextToExactDecimal(const std::string& text) {
  TextToNumber(text);
  NumberParts parts;
  Reader(text).parse(parts);
  const Significand significand = SignificandOf(parts);
  return ExactDecimal{parts.negative, significand.digits, significand.netPower};
}
