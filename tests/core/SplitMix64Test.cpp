// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <cstdint>

#include "identity/SplitMix64.h"

namespace {

// The byte-identity check feeds the Linux and the Windows build the same
// seeded texts only if the generator is the same everywhere: these are the
// generator's published first numbers for the seed 1234567.
TEST(SplitMix64, GivesThePublishedSequence) {
  SplitMix64 random(1234567);
  for (const std::uint64_t expected : {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL,
                                       4593380528125082431ULL, 16408922859458223821ULL})
    EXPECT_EQ(random(), expected);
}

}  // namespace
