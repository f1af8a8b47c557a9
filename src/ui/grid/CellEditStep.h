// One step of the input table's edit history: the cells an edit changed,
// each with its text before and after. A cell typed, a block pasted, cells
// cleared, a file opened or a calculation's writes are each one step.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "core/table/CellTable.h"
#include "ui/grid/GridCells.h"

class TStringGrid;

struct CellChange {
  int column;
  int row;
  QString before;
  QString after;
};

class CellEditStep {
 public:
  CellEditStep(TStringGrid& grid, std::vector<CellChange> changes);

  // Writes the texts after the step, or before it in reverse order (so a
  // cell changed twice in one step gets its first text back). An undo or
  // redo selects the cells it writes, to show where the step was.
  void write(bool after, bool select) const;

  // The cell text the step keeps, both texts of every change counted.
  std::size_t bytes() const { return bytes_; }

 private:
  TStringGrid* grid_;
  std::vector<CellChange> changes_;
  std::size_t bytes_;
};

// The grid as a CellTable for the calculations and the file reader, which
// write cell by cell: every write reaches the cell at once, and when the
// recorder goes, whether the work ended or failed half-way, what it wrote
// becomes one step of the history.
class RecordedCells final : public CellTable {
 public:
  explicit RecordedCells(TStringGrid& grid) : grid_(grid), cells_(grid) {}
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
