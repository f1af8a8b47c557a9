// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// One step of the input table's edit history: the cells an edit changed,
// each with its text before and after. A cell typed, a block pasted, cells
// cleared, a file opened or a calculation's writes are each one step. The
// step only keeps the texts; the grid writes them back (TStringGrid).
#pragma once

#include <QString>
#include <cstddef>
#include <vector>

struct CellChange {
  int column;
  int row;
  QString before;
  QString after;
};

class CellEditStep {
 public:
  explicit CellEditStep(std::vector<CellChange> changes);

  // In the order the edit made them: the texts after the step are written in
  // this order, the texts before it in reverse (so a cell changed twice in
  // one step gets its first text back).
  const std::vector<CellChange>& changes() const { return changes_; }

  // The cell text the step keeps, both texts of every change counted.
  std::size_t bytes() const { return bytes_; }

 private:
  std::vector<CellChange> changes_;
  std::size_t bytes_;
};
