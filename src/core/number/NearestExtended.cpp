// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The extended number nearest to a decimal text's value. Texts of up to 19
// significant digits and a power of ten up to 27 either way take one exact
// multiplication or division; a whole number of up to 128 bits is rounded from
// its own bits; the others take the leading 38 digits and the leading 128 bits
// of the power of ten, and the rare value that lies too near a halfway point
// for those is settled by an exact comparison (or, beyond its reach, by the C
// library's correctly rounded strtold).
#include "core/number/NearestExtended.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/number/PowersOfTen.h"
#include "core/system/CLocale.h"

namespace {

// Up to 19 digits the integer of all the digits fits 64 bits and converts to
// the extended format exactly.
constexpr int kMaxExactDigits = 19;
// Ten to the power 27 still has at most 64 significant bits (2^27 x 5^27, and
// 5^27 < 2^63), so one multiplication or division by it rounds once.
constexpr int kMaxExactPower = 27;
// The largest extended number is about 1.19E4932: an integer of 4932 digits
// always fits, one of 4934 or more never does.
constexpr std::int64_t kDigitsThatAlwaysFit = 4932;

constexpr long double ExactPowerOfTen(int power) {
  long double result = 1;
  for (int i = 0; i < power; ++i) result *= 10;
  return result;
}

constexpr auto kPowersOfTen = [] {
  struct {
    long double value[kMaxExactPower + 1];
  } table{};
  for (int i = 0; i <= kMaxExactPower; ++i) table.value[i] = ExactPowerOfTen(i);
  return table;
}();

constexpr auto kPowersOfTenInteger = [] {
  std::array<std::uint64_t, kMaxExactDigits + 1> table{};
  table[0] = 1;
  for (int i = 1; i <= kMaxExactDigits; ++i) table[i] = table[i - 1] * 10;
  return table;
}();

// The leading digits of N: value = (kept + a fraction below one, if
// `truncated`) x 10^power. `count` is the number of digits of N without its
// leading zeros, trailing zeros included.
struct LeadingDigits {
  UInt128 kept = 0;
  int keptCount = 0;
  bool truncated = false;
  std::int64_t power = 0;
  std::int64_t count = 0;
};

// 38 digits always fit 128 bits, and leave far more than the 64 bits of a
// significand, so the part of N left out moves the value by less than one
// unit of those 128 bits' last place.
constexpr int kMaxKeptDigits = 38;
static_assert(kMaxKeptDigits == 2 * kMaxExactDigits, "read as two halves of 19 digits, each in 64 bits");

// Eight digits at once, the way a 64-bit word holds their characters
// (the first character in the lowest byte).
std::uint64_t EightDigits(const char* characters) {
  std::uint64_t word;
  std::memcpy(&word, characters, sizeof word);
  word -= 0x3030303030303030ULL;
  word = word * 10 + (word >> 8);  // pairs of digits in every other byte
  constexpr std::uint64_t kPairs = 0x000000FF000000FFULL;
  return ((word & kPairs) * (100 + (1000000ULL << 32)) + ((word >> 16) & kPairs) * (1 + (10000ULL << 32))) >>
         32;
}

// Appends up to `wanted` digits of `run` from `position` to `value`. It works
// on copies of both: a store through either reference could change a
// character of the text for all the compiler knows, and would be repeated for
// every digit.
[[gnu::always_inline]] inline int AppendDigits(std::string_view run, std::size_t& position, int wanted,
                                               std::uint64_t& value) {
  constexpr int kWord = 8;
  const int taken =
      static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(wanted), run.size() - position));
  const char* digit = run.data() + position;
  std::uint64_t appended = value;
  int left = taken;
  for (; left >= kWord; left -= kWord, digit += kWord) appended = appended * 100000000 + EightDigits(digit);
  for (; left > 0; --left) appended = appended * 10 + static_cast<unsigned>(*digit++ - '0');
  position += static_cast<std::size_t>(taken);
  value = appended;
  return taken;
}

// A text of at most 19 digits, leading zeros included: one plain pass.
LeadingDigits ShortLeadingDigitsOf(const DecimalDigits& parts) {
  std::uint64_t value = 0;
  int count = 0;
  const auto append = [&](const std::string_view& run) {
    for (const char c : run) {
      value = value * 10 + static_cast<unsigned>(c - '0');
      count += value != 0;  // a leading zero does not count
    }
  };
  // Each run read where it lies: a copy of both would wait on the caller's
  // stores of their halves.
  append(parts.integerDigits);
  append(parts.fractionDigits);
  LeadingDigits result;
  result.kept = value;
  result.keptCount = count;
  result.count = count;
  result.power = parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size());
  return result;
}

// N's first 19 digits, then the next 19, each in 64 bits, read run after run.
struct LongDigitsReading {
  std::uint64_t first = 0, second = 0;
  int firstCount = 0, secondCount = 0;
  std::int64_t count = 0;  // as LeadingDigits::count
  bool truncated = false;
};

// Inlined, so that the reading stays in registers.
[[gnu::always_inline]] inline void ReadRun(LongDigitsReading& reading, std::string_view run) {
  std::size_t position = 0;
  if (reading.count == 0) {
    while (position < run.size() && run[position] == '0') ++position;  // leading zeros
  }
  reading.count += static_cast<std::int64_t>(run.size() - position);
  reading.firstCount += AppendDigits(run, position, kMaxExactDigits - reading.firstCount, reading.first);
  reading.secondCount += AppendDigits(run, position, kMaxExactDigits - reading.secondCount, reading.second);
  if (!reading.truncated) reading.truncated = run.find_first_not_of('0', position) != std::string_view::npos;
}

LeadingDigits LeadingDigitsOf(const DecimalDigits& parts) {
  if (parts.integerDigits.size() + parts.fractionDigits.size() <= kMaxExactDigits)
    return ShortLeadingDigitsOf(parts);
  LongDigitsReading reading;
  ReadRun(reading, parts.integerDigits);
  ReadRun(reading, parts.fractionDigits);
  LeadingDigits result;
  result.kept = reading.first;
  if (reading.secondCount != 0)
    result.kept = result.kept * kPowersOfTenInteger[reading.secondCount] + reading.second;
  result.keptCount = reading.firstCount + reading.secondCount;
  result.truncated = reading.truncated;
  result.count = reading.count;
  result.power = parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size()) + reading.count -
                 result.keptCount;
  return result;
}

// N itself, all its digits, without its leading zeros.
std::string AllDigits(const DecimalDigits& parts) {
  std::string digits;
  digits.reserve(parts.integerDigits.size() + parts.fractionDigits.size());
  digits.append(parts.integerDigits);
  digits.append(parts.fractionDigits);
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  digits.erase(0, firstNonZero == std::string::npos ? digits.size() : firstNonZero);
  return digits;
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
  const long double value = StrtoldInCLocale(text.c_str(), nullptr);
  std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
  return value;
}

// The leading bits of kept x 10^power, rounded to the extended format's
// significand (fewer bits for a denormal), when 128 bits decide the rounding.
struct BinaryCandidate {
  std::uint64_t truncated = 0;  // the significand's bits, rounded down
  int ulpPower = 0;             // value = (truncated + a fraction) x 2^ulpPower
  enum class Rounding { Down, Up, Undecided } rounding = Rounding::Undecided;
  bool known = false;  // false: the value lies too far below the denormals' unit for 128 bits
};

// The extended format: 64-bit significand, exponent bias 16383, and the
// denormals' unit 2^-16445.
constexpr int kLowestLeadingPower = -16382;
constexpr int kSignificandBits = 64;
constexpr int kDenormalUlpPower = kLowestLeadingPower - (kSignificandBits - 1);
constexpr int kExponentFieldAllOnes = 0x7fff;
// Units of the last of the 128 bits by which the product may lie below the
// exact value: under 3 from the power of ten and 1 from the product's truncation.
constexpr UInt128 kProductError = 4;

int LeadingZeros(UInt128 value) {
  if (value >> 64 != 0) return __builtin_clzll(static_cast<std::uint64_t>(value >> 64));
  return value == 0 ? 128 : 64 + __builtin_clzll(static_cast<std::uint64_t>(value));
}

// Precondition: `kept` is not zero (a zero would be shifted by 128 bits).
// NearestExtended returns zero for an N without a non-zero digit before it
// asks, moving trailing zeros into the power keeps N non-zero, and the
// callers' kept + 1 is at most 10^38, far below 2^128.
BinaryCandidate CandidateOf(UInt128 kept, int power) {
  // Stated so that the compiler and the static analyzer know it in every
  // build, NDEBUG included; the sanitized build traps if it is ever reached.
  // An early return here instead made the fast path 10 % slower.
  if (kept == 0) __builtin_unreachable();
  const int leadingZeros = LeadingZeros(kept);
  const PowerOfTenBits ten = PowerOfTen(power);
  bool lowPartNonZero = false;
  const UInt128 product = HighProduct(kept << leadingZeros, ten.mantissa, lowPartNonZero);
  // value = product x 2^productPower, product's top bit at 127 or 126.
  const int productPower = ten.exponent + 1 - leadingZeros;
  const int topBit = product >> 127 != 0 ? 127 : 126;
  const int leadingPower = topBit + productPower;
  int dropped = topBit + 1 - kSignificandBits;
  if (leadingPower < kLowestLeadingPower) dropped += kLowestLeadingPower - leadingPower;
  BinaryCandidate candidate;
  if (dropped >= 128) return candidate;
  candidate.known = true;
  candidate.truncated = static_cast<std::uint64_t>(product >> dropped);
  candidate.ulpPower = productPower + dropped;
  const UInt128 below = product & ((static_cast<UInt128>(1) << dropped) - 1);
  const UInt128 half = static_cast<UInt128>(1) << (dropped - 1);
  if (below + kProductError < half) {
    candidate.rounding = BinaryCandidate::Rounding::Down;
  } else if (below > half) {
    candidate.rounding = BinaryCandidate::Rounding::Up;
  }
  return candidate;
}

// Builds the extended number significand x 2^ulpPower; infinite above the range.
long double ExtendedOf(UInt128 significand, int ulpPower) {
  if (significand >> kSignificandBits != 0) {  // the rounding carried into a 65th bit
    significand >>= 1;
    ++ulpPower;
  }
  const bool normal = significand >> (kSignificandBits - 1) != 0;
  const int field = normal ? ulpPower - kDenormalUlpPower + 1 : 0;
  if (field >= kExponentFieldAllOnes) return HUGE_VALL;
  const auto bits = static_cast<std::uint64_t>(significand);
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &bits, sizeof bits);
  bytes[8] = static_cast<unsigned char>(field & 0xff);
  bytes[9] = static_cast<unsigned char>(field >> 8);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

constexpr auto kPowersOfFive = [] {
  std::array<std::uint64_t, kMaxExactPower + 1> table{};
  table[0] = 1;
  for (int i = 1; i <= kMaxExactPower; ++i) table[i] = table[i - 1] * 5;
  return table;
}();

// N x 10^power for N of up to 38 digits, all of them kept, and a power from 0
// to 27: N x 10^power = (N x 5^power) x 2^power, so when N x 5^power fits 128
// bits the value is an integer of at most 128 bits times a power of two, and
// its bits below the significand's 64 round it exactly, with no error term and
// no power of ten from the table. Nullopt when N x 5^power does not fit.
// Precondition: `kept` is not zero (see CandidateOf).
std::optional<long double> ExactIntegerRounded(UInt128 kept, int power) {
  UInt128 integer = kept;
  if (power != 0 && __builtin_mul_overflow(
                        kept, static_cast<UInt128>(kPowersOfFive[static_cast<std::size_t>(power)]), &integer))
    return std::nullopt;
  const int dropped = 128 - LeadingZeros(integer) - kSignificandBits;
  if (dropped <= 0) return ExtendedOf(integer << -dropped, power + dropped);  // exact, top bit set
  const auto truncated = static_cast<std::uint64_t>(integer >> dropped);
  const UInt128 below = integer & ((static_cast<UInt128>(1) << dropped) - 1);
  const UInt128 half = static_cast<UInt128>(1) << (dropped - 1);
  const bool up = below > half || (below == half && (truncated & 1) != 0);  // ties to even
  return ExtendedOf(static_cast<UInt128>(truncated) + (up ? 1 : 0), power + dropped);
}

// An unsigned integer of fixed capacity for exact comparisons.
class BigInteger {
 public:
  static constexpr std::size_t kCapacity = 288;  // 64-bit limbs: over 18000 bits

  bool fits() const { return fits_; }
  void clear() {
    size_ = 0;
    fits_ = true;
  }

  void multiplyAdd(std::uint64_t factor, std::uint64_t addend) {
    UInt128 carry = addend;
    for (std::size_t i = 0; i < size_; ++i) {
      const UInt128 product = static_cast<UInt128>(limbs_[i]) * factor + carry;
      limbs_[i] = static_cast<std::uint64_t>(product);
      carry = product >> 64;
    }
    if (carry != 0) push(static_cast<std::uint64_t>(carry));
  }

  void multiplyByPowerOfFive(std::int64_t power) {
    constexpr std::uint64_t kFiveTo27 = 7450580596923828125ULL;
    for (; power >= 27; power -= 27) multiplyAdd(kFiveTo27, 0);
    std::uint64_t rest = 1;
    for (; power > 0; --power) rest *= 5;
    multiplyAdd(rest, 0);
  }

  void shiftLeft(std::int64_t bits) {
    const auto limbs = static_cast<std::size_t>(bits / 64);
    const int within = static_cast<int>(bits % 64);
    if (size_ + limbs + 1 > kCapacity) {
      fits_ = false;
      return;
    }
    if (within != 0) {
      std::uint64_t carry = 0;
      for (std::size_t i = 0; i < size_; ++i) {
        const std::uint64_t limb = limbs_[i];
        limbs_[i] = limb << within | carry;
        carry = limb >> (64 - within);
      }
      if (carry != 0) limbs_[size_++] = carry;
    }
    if (limbs != 0) {
      for (std::size_t i = size_; i-- > 0;) limbs_[i + limbs] = limbs_[i];
      for (std::size_t i = 0; i < limbs; ++i) limbs_[i] = 0;
      size_ += limbs;
    }
  }

  friend int Compare(const BigInteger& a, const BigInteger& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (std::size_t i = a.size_; i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  void push(std::uint64_t limb) {
    if (size_ == kCapacity) {
      fits_ = false;
      return;
    }
    limbs_[size_++] = limb;
  }

  std::uint64_t limbs_[kCapacity];  // those from size_ up are not in use
  std::size_t size_ = 0;
  bool fits_ = true;
};

// Beyond this many digits the exact comparison gives way to the C library.
constexpr std::size_t kMaxComparedDigits = 1000;

// Whether N x 10^power lies below, on or above (truncated + 1/2) x 2^ulpPower,
// the point halfway to the next extended number; nullopt when it is too large
// to compare here.
std::optional<int> CompareWithHalfway(const std::string& digits, std::int64_t power, std::uint64_t truncated,
                                      int ulpPower) {
  if (digits.size() > kMaxComparedDigits) return std::nullopt;
  // N x 5^power x 2^power against (2 truncated + 1) x 2^(ulpPower - 1), with
  // the power of five moved to the side where it is positive.
  static thread_local BigInteger text, halfway;
  text.clear();
  halfway.clear();
  constexpr std::size_t kChunk = 19;
  for (std::size_t start = 0; start < digits.size(); start += kChunk) {
    std::uint64_t chunk = 0, scale = 1;
    for (std::size_t i = start; i < std::min(digits.size(), start + kChunk); ++i, scale *= 10)
      chunk = chunk * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    text.multiplyAdd(scale, chunk);
  }
  halfway.multiplyAdd(1, truncated);
  halfway.multiplyAdd(2, 1);
  if (power >= 0) {
    text.multiplyByPowerOfFive(power);
  } else {
    halfway.multiplyByPowerOfFive(-power);
  }
  const std::int64_t textPower = power, halfwayPower = ulpPower - 1;
  if (textPower > halfwayPower) {
    text.shiftLeft(textPower - halfwayPower);
  } else {
    halfway.shiftLeft(halfwayPower - textPower);
  }
  if (!text.fits() || !halfway.fits()) return std::nullopt;
  return Compare(text, halfway);
}

// Rounds on the comparison with the halfway point; ties go to the even neighbour.
long double RoundedByComparison(const BinaryCandidate& candidate, int comparison) {
  const bool up = comparison > 0 || (comparison == 0 && (candidate.truncated & 1) != 0);
  return ExtendedOf(static_cast<UInt128>(candidate.truncated) + (up ? 1 : 0), candidate.ulpPower);
}

long double Rounded(const BinaryCandidate& candidate) {
  const bool up = candidate.rounding == BinaryCandidate::Rounding::Up;
  return ExtendedOf(static_cast<UInt128>(candidate.truncated) + (up ? 1 : 0), candidate.ulpPower);
}

bool SameResult(const BinaryCandidate& a, const BinaryCandidate& b) {
  return a.rounding != BinaryCandidate::Rounding::Undecided &&
         b.rounding != BinaryCandidate::Rounding::Undecided && Rounded(a) == Rounded(b);
}

// The largest extended number is about 1.19E4932 and the smallest denormal
// about 3.6E-4951: a value of 10^4933 or more never fits, one below 10^-4951
// is nearer zero than the smallest denormal.
constexpr std::int64_t kOverflowingPower = 4933;
constexpr std::int64_t kVanishingPower = -4951;

// N itself above the range, whatever the power: an integer of 4934 digits or
// more never fits, one of 4933 only when its value still rounds into it.
bool IntegerAboveRange(const DecimalDigits& parts, const LeadingDigits& leading) {
  if (leading.count > kDigitsThatAlwaysFit + 1) return true;
  return leading.count == kDigitsThatAlwaysFit + 1 && std::isinf(CorrectlyRounded(AllDigits(parts), 0));
}

// Trailing zeros of N of at most 19 digits move into the power, so more texts
// take the exact way.
void MoveTrailingZerosIntoPower(LeadingDigits& leading) {
  auto integer = static_cast<std::uint64_t>(leading.kept);
  while (integer % 10 == 0) {
    integer /= 10;
    ++leading.power;
    --leading.keptCount;
  }
  leading.kept = integer;
}

bool WithinExactPowers(std::int64_t power) { return power >= -kMaxExactPower && power <= kMaxExactPower; }

// N of at most 19 digits is exact so far; the one multiplication or division
// by an exact power of ten is the only rounding.
long double ExactlyScaled(const LeadingDigits& leading) {
  const auto n = static_cast<long double>(static_cast<std::uint64_t>(leading.kept));
  const auto power = static_cast<int>(leading.power);
  return power >= 0 ? n * kPowersOfTen.value[power] : n / kPowersOfTen.value[-power];
}

// Infinite or zero whatever the digits after the leading ones.
bool AboveTheRange(const LeadingDigits& leading) {
  return leading.power + leading.keptCount - 1 >= kOverflowingPower;
}
bool BelowTheRange(const LeadingDigits& leading) {
  return leading.power + leading.keptCount <= kVanishingPower;
}

// Whether the leading 128 bits of N's leading digits settle the rounding: for
// N with more digits, when those digits and the next number up round alike.
bool DecidedByLeadingBits(const LeadingDigits& leading, const BinaryCandidate& candidate) {
  if (!leading.truncated) return candidate.rounding != BinaryCandidate::Rounding::Undecided;
  return SameResult(candidate, CandidateOf(leading.kept + 1, static_cast<int>(leading.power)));
}

// Whether the halfway point above the candidate's significand is the one all
// of N is compared with: the candidate is known and, for N with more digits
// than the leading ones, its rounding was decided and the next number up
// falls between the same two neighbours.
bool OneHalfwayPoint(const LeadingDigits& leading, const BinaryCandidate& candidate) {
  if (candidate.rounding == BinaryCandidate::Rounding::Undecided && leading.truncated) return false;
  const BinaryCandidate upper =
      leading.truncated ? CandidateOf(leading.kept + 1, static_cast<int>(leading.power)) : candidate;
  return candidate.truncated == upper.truncated && candidate.ulpPower == upper.ulpPower && candidate.known;
}

// Too close to a halfway point for 128 bits: all of N compared exactly as big
// integers, else by the C library.
long double SettledNearHalfway(const DecimalDigits& parts, const LeadingDigits& leading,
                               const BinaryCandidate& candidate) {
  const std::string digits = AllDigits(parts);
  const std::int64_t netPower = parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size());
  if (OneHalfwayPoint(leading, candidate)) {
    if (const std::optional<int> comparison =
            CompareWithHalfway(digits, netPower, candidate.truncated, candidate.ulpPower))
      return RoundedByComparison(candidate, *comparison);
  }
  return CorrectlyRounded(digits, netPower);
}

}  // namespace

long double NearestExtended(const DecimalDigits& parts) {
  LeadingDigits leading = LeadingDigitsOf(parts);
  if (leading.kept == 0) return 0;
  if (IntegerAboveRange(parts, leading)) return HUGE_VALL;
  if (leading.keptCount <= kMaxExactDigits) {
    MoveTrailingZerosIntoPower(leading);
    if (WithinExactPowers(leading.power)) return ExactlyScaled(leading);
  }
  if (!leading.truncated && leading.power >= 0 && leading.power <= kMaxExactPower) {
    if (const std::optional<long double> value =
            ExactIntegerRounded(leading.kept, static_cast<int>(leading.power)))
      return *value;
  }
  if (AboveTheRange(leading)) return HUGE_VALL;
  if (BelowTheRange(leading)) return 0;
  const BinaryCandidate candidate = CandidateOf(leading.kept, static_cast<int>(leading.power));
  if (DecidedByLeadingBits(leading, candidate)) return Rounded(candidate);
  return SettledNearHalfway(parts, leading, candidate);
}
