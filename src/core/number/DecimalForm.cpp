// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/number/DecimalForm.h"

#include <cassert>
#include <charconv>
#include <cstring>
#include <system_error>

#include "core/number/ExactDigits.h"
#include "core/system/CLocale.h"

namespace {

// The fields of the x87 extended format: 64-bit significand with its integer
// bit, then 15 exponent bits and the sign.
struct ExtendedBits {
  unsigned long long significand;
  unsigned exponentBits;
  bool negative;
};

constexpr unsigned kExponentAllOnes = 0x7fff;
constexpr unsigned long long kIntegerBit = 1ULL << 63;

ExtendedBits BitsOf(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof bytes);
  ExtendedBits bits{};
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  bits.exponentBits = static_cast<unsigned>(bytes[8] | (bytes[9] & 0x7f) << 8);
  bits.negative = (bytes[9] & 0x80) != 0;
  return bits;
}

void TrimTrailingZeros(std::string& digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

// Extended numbers are significand x 2^(exponent bits - bias - 63).
constexpr int kExponentBias = 16383;
constexpr int kSignificandPower = 63;

// The power of ten the C library writes after the 'e': a sign, then digits.
int PowerAfterE(const char* sign) {
  const char* const end = sign + std::strlen(sign);
  int power = 0;
  [[maybe_unused]] const std::from_chars_result read = std::from_chars(sign + 1, end, power);
  assert((*sign == '+' || *sign == '-') && read.ec == std::errc{} && read.ptr == end);
  return *sign == '-' ? -power : power;
}

// 18 significant digits, correctly rounded, from the C library's exact
// conversion ("d.ddddddddddddddddde+X"), for magnitudes our own exact
// method leaves out.
void WriteEighteenDigitsOfLibrary(long double magnitude, DecimalForm& form) {
  char text[64];
  ScientificTextInCLocale(text, sizeof text, magnitude, DecimalForm::kMaxDigits);
  assert(text[1] == '.' && text[DecimalForm::kMaxDigits + 1] == 'e');
  form.digits.assign(1, text[0]);
  form.digits.append(text + 2, DecimalForm::kMaxDigits - 1);
  form.exponent = PowerAfterE(text + DecimalForm::kMaxDigits + 2) + 1;
  TrimTrailingZeros(form.digits);
  // The first digit of a non-zero magnitude is never '0'.
  assert(!form.digits.empty() && form.digits.front() != '0');
}

}  // namespace

DecimalForm ToDecimalForm(long double value) {
  const ExtendedBits bits = BitsOf(value);
  DecimalForm form;
  if (bits.exponentBits == kExponentAllOnes) {
    const bool infinite = (bits.significand << 1) == 0;
    form.kind = infinite ? DecimalForm::Kind::Infinity : DecimalForm::Kind::NotANumber;
    form.negative = infinite && bits.negative;
    return form;
  }
  if (bits.exponentBits == 0) return form;  // zero or an extended denormal
  if ((bits.significand & kIntegerBit) == 0) {
    // An unnormal: no operation produces one, the unit rejects it as invalid.
    form.kind = DecimalForm::Kind::NotANumber;
    return form;
  }
  form.negative = bits.negative;
  const int power = static_cast<int>(bits.exponentBits) - kExponentBias - kSignificandPower;
  if (const std::optional<RoundedDigits> rounded = EighteenDigits(bits.significand, power)) {
    form.exponent = rounded->exponent;
    char text[DecimalForm::kMaxDigits];
    std::uint64_t rest = rounded->digits;
    for (int i = DecimalForm::kMaxDigits - 1; i >= 0; --i, rest /= 10)
      text[i] = static_cast<char>('0' + rest % 10);
    form.digits.assign(text, DecimalForm::kMaxDigits);
    TrimTrailingZeros(form.digits);
  } else {
    WriteEighteenDigitsOfLibrary(bits.negative ? -value : value, form);
  }
  return form;
}

DecimalForm RoundAt(DecimalForm form, int k) {
  if (form.kind != DecimalForm::Kind::Finite || k >= DecimalForm::kMaxDigits) return form;
  if (k < 0) return DecimalForm{};
  const auto kept = static_cast<std::size_t>(k);
  if (kept < form.digits.size()) {
    const bool roundUp = form.digits[kept] >= '5';
    form.digits.resize(kept);
    if (roundUp) {
      std::size_t position = kept;
      while (position > 0 && form.digits[position - 1] == '9') form.digits[--position] = '0';
      if (position == 0) {
        // The carry ran out of the first digit: 0.99.. x 10^e becomes 0.1 x 10^(e+1).
        form.digits.assign(1, '1');
        ++form.exponent;
      } else {
        ++form.digits[position - 1];
      }
    }
    TrimTrailingZeros(form.digits);
  }
  if (form.digits.empty()) return DecimalForm{};
  return form;
}
