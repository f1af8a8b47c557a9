// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "identity/SeededNumberTexts.h"

#include <iterator>

#include "RandomNumberTexts.h"
#include "identity/SplitMix64.h"

namespace {

using TextKind = std::string (*)(SplitMix64&);

std::string Exponent(SplitMix64& random, int lowest, int highest) {
  return "E" + std::to_string(lowest + random.Below(highest - lowest + 1));
}

// A few digits as the lab's cells hold them, 10^-12 to 10^6, now and then
// signed or with blanks around.
std::string LabText(SplitMix64& random) {
  const std::string digits = RandomDigits(random, 1 + random.Below(7));
  std::string text;
  if (random.Below(2) == 0) {
    text = "0," + std::string(random.Below(12), '0') + digits;
  } else {
    const auto integerDigits = static_cast<std::size_t>(random.Below(static_cast<int>(digits.size()) + 1));
    text = digits.substr(0, integerDigits) + "," + digits.substr(integerDigits);
  }
  if (random.Below(4) == 0) text.insert(0, random.Below(2) ? "-" : "+");
  if (random.Below(8) == 0) text = std::string(1 + random.Below(3), ' ') + text + " ";
  return text;
}

const TextKind kKinds[] = {
    LabText,
    // a 5 after five digits: the five-digit formatters' halves
    [](SplitMix64& random) {
      // One draw a statement: the order of the operands of + is unspecified.
      std::string digits = RandomDigits(random, 5) + "5";
      if (random.Below(2)) digits += RandomDigits(random, 3);
      const auto integerDigits = static_cast<std::size_t>(random.Below(6));
      return digits.substr(0, integerDigits) + "," + digits.substr(integerDigits) + Exponent(random, -14, 7);
    },
    // more digits than 64 bits hold
    [](SplitMix64& random) {
      const std::string digits = RandomDigits(random, 20 + random.Below(60));
      const std::size_t integerDigits = 1 + static_cast<std::size_t>(random.Below(5));
      return digits.substr(0, integerDigits) + "," + digits.substr(integerDigits) +
             Exponent(random, -100, 100);
    },
    // powers over the whole extended range and a little past it
    [](SplitMix64& random) {
      return RandomDigits(random, 1 + random.Below(19)) + Exponent(random, -4960, 4940);
    },
    // denormals and below
    [](SplitMix64& random) {
      return RandomDigits(random, 1 + random.Below(40)) + Exponent(random, -4995, -4951);
    },
    // the top and the bottom of the normal range
    [](SplitMix64& random) { return "1," + RandomDigits(random, 1 + random.Below(30)) + "E4932"; },
    [](SplitMix64& random) { return "3," + RandomDigits(random, 1 + random.Below(30)) + "E-4932"; },
    // integers halfway between neighbouring extended numbers, and one off
    [](SplitMix64& random) {
      const std::uint64_t significand = random() | 1ULL << 63;
      const WideInteger halfway = ((static_cast<WideInteger>(significand) << 1) | 1) << random.Below(60);
      const int offset = random.Below(3) - 1;
      return DecimalDigits(offset < 0 ? halfway - 1 : halfway + static_cast<unsigned>(offset));
    },
    // short strings of the characters a number is made of: mostly not numbers
    [](SplitMix64& random) {
      static const char kCharacters[] = "0123456789,.+-eE ";
      std::string text;
      for (int length = 1 + random.Below(8); length > 0; --length)
        text += kCharacters[random.Below(static_cast<int>(sizeof kCharacters) - 1)];
      return text;
    },
};

}  // namespace

std::vector<std::string> SeededNumberTexts(std::uint64_t seed, int count) {
  SplitMix64 random(seed);
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(count));
  // Half of them as the lab types, the rest spread over the other kinds.
  for (int i = 0; i < count; ++i)
    texts.push_back(i % 2 ? LabText(random)
                          : kKinds[random.Below(static_cast<int>(std::size(kKinds)))](random));
  return texts;
}
