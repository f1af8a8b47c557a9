// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/grid/GridCells.h"

#include "ui/grid/TStringGrid.h"

int GridCells::columnCount() const { return grid_.columnCount(); }

int GridCells::rowCount() const { return grid_.rowCount(); }

// Returns a UTF-8 copy, so changing it does not alter the grid; setCell does that.
std::string GridCells::cell(int column, int row) const { return grid_.cell(column, row).toStdString(); }

void GridCells::setCell(int column, int row, const std::string& text) {
  grid_.setCell(column, row, QString::fromStdString(text));
}

// Tests the grid's own text, which spares the conversion to UTF-8.
bool GridCells::cellIsEmpty(int column, int row) const { return grid_.cell(column, row).isEmpty(); }
