// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The grid as a CellTable for the calculations and the file reader, which
// write cell by cell: every write reaches the cell at once, and when the
// recorder goes, whether the work ended or failed half-way, what it wrote
// becomes one step of the grid's edit history, which Undo takes back whole.
#pragma once

#include <string>
#include <vector>

#include "core/table/CellTable.h"
#include "ui/grid/GridCells.h"

class TStringGrid;
// The grid's own record of a write (CellEditStep.h); complete wherever the
// recorder is made, copied or destroyed, that is in RecordedCells.cpp only.
struct CellChange;

class RecordedCells final : public CellTable {
 public:
  explicit RecordedCells(TStringGrid& grid);
  ~RecordedCells() override;
  RecordedCells(const RecordedCells&) = delete;
  RecordedCells& operator=(const RecordedCells&) = delete;

  int columnCount() const override { return cells_.columnCount(); }
  int rowCount() const override { return cells_.rowCount(); }
  std::string cell(int column, int row) const override { return cells_.cell(column, row); }
  bool cellIsEmpty(int column, int row) const override { return cells_.cellIsEmpty(column, row); }
  void setCell(int column, int row, const std::string& text) override;

 private:
  TStringGrid& grid_;
  GridCells cells_;
  std::vector<CellChange> changes_;
};
