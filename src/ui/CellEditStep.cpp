/*
 * Records changes of grid cells as one step and replays them. RecordedCells notes each cell's text
 * before and after a write and hands the list to the grid when destroyed; CellEditStep writes such
 * a list back or forth.
 */
#include "CellEditStep.h"

#include "TStringGrid.h"

CellEditStep::CellEditStep(TStringGrid& grid, std::vector<CellChange> changes, bool made)
    : grid_(grid), changes_(std::move(changes)), made_(made) {}

void CellEditStep::undo() { write(false, true); }

// The first call writes only changes not yet made and leaves the selection alone; later calls
// write and select.
void CellEditStep::redo() {
  if (recorded_) {
    write(true, true);
    return;
  }
  recorded_ = true;
  if (!made_) write(true, false);
}

// Undone in reverse order, so a cell changed twice in one step gets its first text back.
void CellEditStep::write(bool after, bool select) {
  if (after) {
    for (const CellChange& change : changes_) grid_.setCell(change.column, change.row, change.after);
  } else {
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
      grid_.setCell(change->column, change->row, change->before);
  }
  if (select) grid_.selectChangedCells(changes_);
}

RecordedCells::~RecordedCells() { grid_.recordEdit(std::move(changes_)); }

void RecordedCells::setCell(int column, int row, const std::string& text) {
  const QString before = grid_.cell(column, row);
  cells_.setCell(column, row, text);
  // Read back from the grid, so redo restores what the cell really held.
  changes_.push_back({column, row, before, grid_.cell(column, row)});
}
