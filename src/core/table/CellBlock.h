// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A block of cells as the clipboard carries it: rows of cell texts (UTF-8),
// which may differ in length.
#pragma once

#include <string>
#include <vector>

using CellBlock = std::vector<std::vector<std::string>>;
