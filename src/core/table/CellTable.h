// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A table of cell texts addressed (column, row), column first, row 0 being the
// header row. The calculations read and write through this interface, so they
// run the same over a window's table and over a plain grid in a test; a write
// reaches the cell at once, so what was written before a failing step stays.
#pragma once

#include <cassert>
#include <string>
#include <vector>

class CellTable {
 public:
  virtual ~CellTable() = default;
  virtual int columnCount() const = 0;
  virtual int rowCount() const = 0;
  virtual std::string cell(int column, int row) const = 0;
  virtual void setCell(int column, int row, const std::string& text) = 0;
  // Whether the cell holds no text at all. A cell may hold megabytes: a table
  // that keeps its texts in another form answers without converting one.
  virtual bool cellIsEmpty(int column, int row) const { return cell(column, row).empty(); }
};

// A plain in-memory table, every cell empty at first.
class CellGrid final : public CellTable {
 public:
  CellGrid(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}

  int columnCount() const override { return columns_; }
  int rowCount() const override { return rows_; }
  std::string cell(int column, int row) const override { return cells_[index(column, row)]; }
  bool cellIsEmpty(int column, int row) const override { return cells_[index(column, row)].empty(); }
  void setCell(int column, int row, const std::string& text) override { cells_[index(column, row)] = text; }

 private:
  std::size_t index(int column, int row) const {
    assert(column >= 0 && column < columns_ && row >= 0 && row < rows_);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }

  int columns_;
  int rows_;
  std::vector<std::string> cells_;
};

// A copy of every cell of `table`, as it stands now.
inline CellGrid CopyOf(const CellTable& table) {
  CellGrid copy(table.columnCount(), table.rowCount());
  for (int row = 0; row < table.rowCount(); ++row)
    for (int column = 0; column < table.columnCount(); ++column)
      copy.setCell(column, row, table.cell(column, row));
  return copy;
}
