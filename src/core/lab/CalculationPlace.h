// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Where in the input table a calculation stopped. The calculations convert
// the cells they read one by one, so the cell read last before the error is
// the text at fault (EConvertError) or the last number that went into the
// step that failed (the mean that k_γ divides by). Recording the reads,
// rather than repeating the calculations' order here, keeps the place right
// whatever order they take.
//   {3, 10} -> "опыт 10, столбец L2"      {5, 6} -> "столбец x̄"
#pragma once

#include <optional>
#include <string>

#include "core/table/CellTable.h"

struct TablePlace {
  int column = 0;
  int row = 0;
  bool operator==(const TablePlace&) const = default;
};

// Passes every call on to `table` and keeps the place of the last cell read.
// Asking whether a cell is empty reads no number, so it is not recorded.
class ReadRecordingTable final : public CellTable {
 public:
  explicit ReadRecordingTable(CellTable& table) : table_(table) {}

  int columnCount() const override { return table_.columnCount(); }
  int rowCount() const override { return table_.rowCount(); }
  std::string cell(int column, int row) const override {
    lastRead_ = TablePlace{column, row};
    return table_.cell(column, row);
  }
  bool cellIsEmpty(int column, int row) const override { return table_.cellIsEmpty(column, row); }
  void setCell(int column, int row, const std::string& text) override { table_.setCell(column, row, text); }

  std::optional<TablePlace> lastRead() const { return lastRead_; }

 private:
  CellTable& table_;
  mutable std::optional<TablePlace> lastRead_;
};

// Where an arithmetic fault (EZeroDivide, EInvalidOp, EOverflow) lies when
// the cell read last is `lastRead`: a trial's h, L1 or L2 is read only to
// calculate its x_i = h / (L1 + L2), so the fault is in that x_i (L1 + L2 of
// zero, an h too large), not in L2, read last; any other place is kept.
//   {3, 4} -> {4, 4}      {5, 6} -> {5, 6}
TablePlace ArithmeticFaultPlace(const TablePlace& lastRead);

// The place of an input table's cell in the words of the messages: the trial
// and the column's caption; the mean has no trial.
std::string InputPlaceText(const TablePlace& place);
