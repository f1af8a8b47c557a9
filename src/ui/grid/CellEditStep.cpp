// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/grid/CellEditStep.h"

namespace {

// Counts UTF-16 units, two bytes each: "1,5" replaced by "2" gives (3 + 1) * 2 = 8.
std::size_t TextBytes(const std::vector<CellChange>& changes) {
  std::size_t bytes = 0;
  for (const CellChange& change : changes)
    bytes += static_cast<std::size_t>(change.before.size() + change.after.size()) * sizeof(QChar);
  return bytes;
}

}  // namespace

// The size is taken from the member, since the parameter has been moved from.
CellEditStep::CellEditStep(std::vector<CellChange> changes)
    : changes_(std::move(changes)), bytes_(TextBytes(changes_)) {}
