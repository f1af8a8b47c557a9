// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The trial rows shared by the input and results tables: ten trials in rows
// 1 ... 10 below the header row, each labelled in column 0.
#pragma once

#include <string>

inline constexpr int kTrialCount = 10;  // fixed: the calculations divide by 10 and 9, not by a row count

// Twelve blanks and the trial number: TrialLabel(1) -> "            1",
// TrialLabel(10) -> "            10" (the labels line up on their first digit).
inline std::string TrialLabel(int trial) { return std::string(12, ' ') + std::to_string(trial); }
