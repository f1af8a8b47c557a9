// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A seeded generator whose numbers are the same on every system and with
// every standard library: the random texts of the byte-identity check must be
// the same texts on Linux and on Windows, and the standard's distributions
// are not specified to the bit. SplitMix64, as its authors publish it.
#pragma once

#include <cstdint>

class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

  std::uint64_t operator()() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // 0 … bound - 1, bound > 0; the slight bias of the remainder does not matter here.
  int Below(int bound) { return static_cast<int>((*this)() % static_cast<std::uint64_t>(bound)); }

 private:
  std::uint64_t state_;
};
