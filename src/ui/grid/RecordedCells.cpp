// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/grid/RecordedCells.h"

#include "ui/grid/CellEditStep.h"
#include "ui/grid/TStringGrid.h"

RecordedCells::RecordedCells(TStringGrid& grid) : grid_(grid), cells_(grid) {}

// The grid must outlive the recorder, since this last call still goes through the reference.
RecordedCells::~RecordedCells() { grid_.recordEdit(std::move(changes_)); }

void RecordedCells::setCell(int column, int row, const std::string& text) {
  const QString before = grid_.cell(column, row);
  cells_.setCell(column, row, text);
  // The new text is read back from the grid, not converted from `text`, so redo writes exactly
  // what the cell held.
  changes_.push_back({column, row, before, grid_.cell(column, row)});
}
