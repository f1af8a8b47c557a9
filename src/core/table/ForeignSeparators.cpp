// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/table/ForeignSeparators.h"

#include "core/number/ForeignSeparator.h"

// Asks cellIsEmpty first, so no text is fetched for an empty cell, and calls setCell only where
// WithProgramSeparator yields a text, so the count returned is the number of writes.
int ConvertForeignSeparators(CellTable& table) {
  int converted = 0;
  for (int row = 1; row < table.rowCount(); ++row) {
    for (int column = 0; column < table.columnCount(); ++column) {
      if (table.cellIsEmpty(column, row)) continue;
      if (const auto text = WithProgramSeparator(table.cell(column, row))) {
        table.setCell(column, row, *text);
        ++converted;
      }
    }
  }
  return converted;
}
