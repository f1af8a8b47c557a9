// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The edit history of a cell table: the steps Undo takes back and Redo brings
// again. It is bounded twice, by a number of steps and by the bytes of cell
// text its steps keep (both texts of each change, as UTF-16), and the oldest
// steps go first when either bound is passed, so a session of large pastes
// cannot take the machine's memory.
//
// The newest step stays even when it alone is over the byte budget: the edit
// the user has just made can always be taken back, and what it keeps is no
// more than the table held before the edit and holds after it. The table
// itself always holds every edit; only the way back is shortened.
#pragma once

#include <cstddef>
#include <deque>

#include "ui/grid/CellEditStep.h"

class CellEditHistory {
 public:
  CellEditHistory(std::size_t stepLimit, std::size_t byteBudget);

  // Records a step whose texts the cells hold already. The steps that Redo
  // could have brought back are dropped, then the oldest until both bounds hold.
  void push(CellEditStep step);
  // Undo and Redo: the current point moves one step back (or on) and the
  // step passed is given, whose texts before (or after) the grid then
  // writes; nullptr, and no move, when there is no step that way.
  const CellEditStep* takeBack();
  const CellEditStep* bringBack();
  bool canUndo() const { return next_ > 0; }
  bool canRedo() const { return next_ < steps_.size(); }

  std::size_t count() const { return steps_.size(); }
  std::size_t bytes() const { return bytes_; }
  // For a test of the bound; the steps kept are cut down to it at once.
  void setByteBudget(std::size_t bytes);

 private:
  void dropOldestBeyondBounds();

  std::deque<CellEditStep> steps_;
  std::size_t next_ = 0;  // steps_[next_ - 1] is the one Undo takes back
  std::size_t bytes_ = 0;
  std::size_t stepLimit_;
  std::size_t byteBudget_;
};
