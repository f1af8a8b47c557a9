// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/grid/CellEditHistory.h"

CellEditHistory::CellEditHistory(std::size_t stepLimit, std::size_t byteBudget)
    : stepLimit_(stepLimit), byteBudget_(byteBudget) {}

void CellEditHistory::push(CellEditStep step) {
  while (canRedo()) {
    bytes_ -= steps_.back().bytes();
    steps_.pop_back();
  }
  bytes_ += step.bytes();
  steps_.push_back(std::move(step));
  next_ = steps_.size();
  dropOldestBeyondBounds();
}

const CellEditStep* CellEditHistory::takeBack() {
  if (!canUndo()) return nullptr;
  --next_;
  return &steps_[next_];
}

const CellEditStep* CellEditHistory::bringBack() {
  if (!canRedo()) return nullptr;
  return &steps_[next_++];
}

void CellEditHistory::setByteBudget(std::size_t bytes) {
  byteBudget_ = bytes;
  dropOldestBeyondBounds();
}

// Only steps behind the current point are dropped, and never the last one
// left: what Redo could bring back goes only with a new edit.
void CellEditHistory::dropOldestBeyondBounds() {
  while (next_ > 1 && (steps_.size() > stepLimit_ || bytes_ > byteBudget_)) {
    bytes_ -= steps_.front().bytes();
    steps_.pop_front();
    --next_;
  }
}
