// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Pieces of number texts for the randomised checks and the conversion
// benchmark, which read the same kinds of text.
#pragma once

#include <random>
#include <string>

__extension__ typedef unsigned __int128 WideInteger;

// `count` random decimal digits, the first not zero, from any generator of
// 64-bit numbers (the standard's, or one that is the same on every system).
template <class Generator>
std::string RandomDigits(Generator& random, int count) {
  std::string digits(1, static_cast<char>('1' + random() % 9));
  while (static_cast<int>(digits.size()) < count) digits += static_cast<char>('0' + random() % 10);
  return digits;
}

// The whole number in decimal digits.
inline std::string DecimalDigits(WideInteger value) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return text;
}
