// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/number/ExactDigits.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>

#include "core/number/PowersOfTen.h"

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr int kDigits = 18;
constexpr std::uint64_t kLowestEighteenDigits = 100000000000000000ULL;  // 10^17
constexpr std::uint64_t kAboveEighteenDigits = 1000000000000000000ULL;  // 10^18
constexpr std::uint64_t kTenToNineteen = 10000000000000000000ULL;       // the largest power in 64 bits
constexpr int kNineteen = 19;

// An unsigned integer of up to kLimbs 64-bit limbs, least significant first.
// Seven limbs hold the significand times 10^s for s up to 115.
constexpr std::size_t kLimbs = 7;
constexpr int kMaxScale = 115;
// Values of 1E18 or more would need a division; they go to the caller's fallback.
constexpr int kMinScale = 0;

class BigInteger {
 public:
  explicit BigInteger(std::uint64_t value) : limbs_{value}, size_(1) {}

  void multiply(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const Wide product = static_cast<Wide>(limbs_[i]) * factor + carry;
      limbs_[i] = static_cast<std::uint64_t>(product);
      carry = static_cast<std::uint64_t>(product >> 64);
    }
    if (carry != 0) {
      assert(size_ < kLimbs);
      limbs_[size_++] = carry;
    }
  }

  void multiplyByPowerOfTen(int power) {
    for (; power >= kNineteen; power -= kNineteen) multiply(kTenToNineteen);
    std::uint64_t rest = 1;
    for (; power > 0; --power) rest *= 10;
    if (rest != 1) multiply(rest);
  }

  bool bit(int index) const {
    const auto limb = static_cast<std::size_t>(index / 64);
    return limb < size_ && (limbs_[limb] >> (index % 64) & 1) != 0;
  }

  // Whether any bit below index is set.
  bool anyBitBelow(int index) const {
    const auto limb = static_cast<std::size_t>(index / 64);
    for (std::size_t i = 0; i < limb && i < size_; ++i) {
      if (limbs_[i] != 0) return true;
    }
    const int within = index % 64;
    return limb < size_ && within != 0 && (limbs_[limb] & ((1ULL << within) - 1)) != 0;
  }

  // The integer shifted right by shift bits; nullopt if it does not fit 64 bits.
  std::optional<std::uint64_t> shiftedRight(int shift) const {
    const auto limb = static_cast<std::size_t>(shift / 64);
    const int within = shift % 64;
    for (std::size_t i = limb + 2; i < size_; ++i) {
      if (limbs_[i] != 0) return std::nullopt;
    }
    const std::uint64_t low = limb < size_ ? limbs_[limb] : 0;
    const std::uint64_t high = limb + 1 < size_ ? limbs_[limb + 1] : 0;
    if (within == 0) {
      if (high != 0) return std::nullopt;
      return low;
    }
    if (high >> within != 0) return std::nullopt;
    return low >> within | high << (64 - within);
  }

 private:
  std::array<std::uint64_t, kLimbs> limbs_;
  std::size_t size_;
};

// Rounds significand x 2^power x 10^scale to an integer, ties to even; power is negative.
std::optional<std::uint64_t> ScaledAndRounded(std::uint64_t significand, int power, int scale) {
  BigInteger product(significand);
  product.multiplyByPowerOfTen(scale);
  const int shift = -power;
  std::optional<std::uint64_t> rounded = product.shiftedRight(shift);
  if (!rounded) return std::nullopt;
  const bool aboveHalf = product.bit(shift - 1);
  if (aboveHalf && (product.anyBitBelow(shift - 1) || (*rounded & 1) != 0)) ++*rounded;
  return rounded;
}

// The value's 18 digits from the 128 leading bits of the power of ten: exact
// unless the part after the integer lies too near a half to tell.
constexpr int kProductBits = 192;
// The product lies below the exact one by less than 3 x 2^64 units of its
// last bit; with 130 or more bits after the point, that moves the fraction's
// leading 64 bits by less than one unit.
constexpr int kFewestFractionBits = 130;
constexpr std::uint64_t kHalf = 1ULL << 63;
constexpr std::uint64_t kHalfMargin = 2;

std::optional<std::uint64_t> ApproximatelyScaled(std::uint64_t significand, int power, int scale) {
  if (scale < kLowestTabledPower || scale > kHighestTabledPower) return std::nullopt;
  const PowerOfTenBits ten = PowerOfTen(scale);
  // significand x 10^scale x 2^power = product x 2^-fractionBits
  const Wide low = static_cast<Wide>(significand) * static_cast<std::uint64_t>(ten.mantissa);
  const Wide high =
      static_cast<Wide>(significand) * static_cast<std::uint64_t>(ten.mantissa >> 64) + (low >> 64);
  const int fractionBits = 127 - power - ten.exponent;
  if (fractionBits < kFewestFractionBits || fractionBits >= kProductBits) return std::nullopt;
  const int highFractionBits = fractionBits - 64;  // of the 128 high bits
  const Wide integer = high >> highFractionBits;
  if (integer >> 64 != 0) return std::nullopt;
  // The fraction's leading 64 bits.
  const auto fraction = static_cast<std::uint64_t>(high << (128 - highFractionBits) >> 64);
  const auto rounded = static_cast<std::uint64_t>(integer);
  if (fraction < kHalf - kHalfMargin) return rounded;
  if (fraction > kHalf) return rounded + 1;
  return std::nullopt;  // a half, or too near one
}

}  // namespace

std::optional<RoundedDigits> EighteenDigits(std::uint64_t significand, int power) {
  assert(significand >> 63 == 1);
  // The value lies in [2^(power+63), 2^(power+64)); its decimal exponent is
  // close to (power + 63) log10 2, and the loop below corrects a miss.
  // log10 2 as a fraction of 2^32, in integers: the floating-point unit's
  // rounding-mode switch for a floor costs more than the rest of the method.
  constexpr std::int64_t kLog10Of2Scaled = 1292913986;  // log10 2 x 2^32, rounded down
  const std::int64_t binaryExponent = power + 63;
  int exponent = static_cast<int>((binaryExponent * kLog10Of2Scaled) >> 32) + 1;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = kDigits - exponent;
    // The laboratory's magnitudes take the exact way, which is quicker there.
    const bool exactWay = scale >= kMinScale && scale <= kMaxScale && power < 0;
    std::optional<std::uint64_t> digits = exactWay ? ScaledAndRounded(significand, power, scale)
                                                   : ApproximatelyScaled(significand, power, scale);
    if (!digits && !exactWay) return std::nullopt;
    if (!digits || *digits > kAboveEighteenDigits) {
      ++exponent;
    } else if (*digits < kLowestEighteenDigits) {
      --exponent;
    } else if (*digits == kAboveEighteenDigits) {
      // Rounding carried into a 19th digit: 0.999..95 becomes 0.1 x 10 once more.
      return RoundedDigits{kLowestEighteenDigits, exponent + 1};
    } else {
      return RoundedDigits{*digits, exponent};
    }
  }
  return std::nullopt;
}
