#include "ui/grid/CellEditStep.h"

#include "ui/grid/TStringGrid.h"

namespace {

std::size_t TextBytes(const std::vector<CellChange>& changes) {
  std::size_t bytes = 0;
  for (const CellChange& change : changes)
    bytes += static_cast<std::size_t>(change.before.size() + change.after.size()) * sizeof(QChar);
  return bytes;
}

}  // namespace

CellEditStep::CellEditStep(TStringGrid& grid, std::vector<CellChange> changes)
    : grid_(&grid), changes_(std::move(changes)), bytes_(TextBytes(changes_)) {}

void CellEditStep::write(bool after, bool select) const {
  if (after) {
    for (const CellChange& change : changes_) grid_->setCell(change.column, change.row, change.after);
  } else {
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
      grid_->setCell(change->column, change->row, change->before);
  }
  if (select) grid_->selectChangedCells(changes_);
}

RecordedCells::~RecordedCells() { grid_.recordEdit(std::move(changes_)); }

void RecordedCells::setCell(int column, int row, const std::string& text) {
  const QString before = grid_.cell(column, row);
  cells_.setCell(column, row, text);
  changes_.push_back({column, row, before, grid_.cell(column, row)});
}
