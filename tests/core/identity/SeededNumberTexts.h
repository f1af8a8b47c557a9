// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Number texts from a fixed seed, for the byte-identity check of the Linux
// and the Windows builds: the kinds of text a student types and the kinds
// that take the converter's rarer paths (long digit strings, powers across
// the whole extended range, denormals, ties between neighbouring extended
// numbers, near-misses of the form). The comma stands for the separator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The same `count` texts for the same seed on every system.
std::vector<std::string> SeededNumberTexts(std::uint64_t seed, int count);
