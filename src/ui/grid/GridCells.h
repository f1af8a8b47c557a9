// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A TStringGrid seen as a CellTable, so that the core's calculations read and
// write the widget's cells directly (UTF-8 on the core's side).
#pragma once

#include "core/table/CellTable.h"

class TStringGrid;

class GridCells final : public CellTable {
 public:
  explicit GridCells(TStringGrid& grid) : grid_(grid) {}

  int columnCount() const override;
  int rowCount() const override;
  std::string cell(int column, int row) const override;
  void setCell(int column, int row, const std::string& text) override;
  bool cellIsEmpty(int column, int row) const override;

 private:
  TStringGrid& grid_;
};
