// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/lab/TrialCoefficients.h"

#include "core/errors/Errors.h"
#include "core/number/Arithmetic.h"
#include "core/number/NumberText.h"

using namespace InputTable;

namespace {

// A row counts as measured when any of h, L1, L2 holds text, blanks included.
bool IsMeasured(const CellTable& table, int row) {
  return !table.cellIsEmpty(kHColumn, row) || !table.cellIsEmpty(kL1Column, row) ||
         !table.cellIsEmpty(kL2Column, row);
}

std::string FixedText(Extended value) { return NumberToFixedText(value, kPrecision, kDecimals); }

ErrorPlace InputCell(int column, int row) { return {ErrorSource::InputTable, column, row}; }

// A text that is no number fails at its own cell.
Extended NumberAt(const CellTable& table, int column, int row) {
  return AtPlace(InputCell(column, row), [&] { return TextToNumber(table.cell(column, row)); });
}

}  // namespace

void CalculateTrialCoefficients(CellTable& table) {
  for (int row = 1; row <= kTrialCount; ++row) {
    if (!IsMeasured(table, row)) continue;
    // Converted left to right, so of several bad cells the leftmost is reported.
    const Extended h = NumberAt(table, kHColumn, row);
    const Extended l1 = NumberAt(table, kL1Column, row);
    const Extended l2 = NumberAt(table, kL2Column, row);
    // A division that fails, fails at the coefficient it was to give.
    const double x = AtPlace(InputCell(kCoefficientColumn, row), [&] {
      return Arithmetic::Hold(Arithmetic::Divide(h, Arithmetic::Add(l1, l2)));
    });
    table.setCell(kCoefficientColumn, row, FixedText(x));
  }

  // Read back from the cells: what they show, or what the user typed there.
  // A sum beyond the range fails at the mean it was to give.
  double sum = 0;
  for (int row = 1; row <= kTrialCount; ++row) {
    const Extended coefficient = NumberAt(table, kCoefficientColumn, row);
    sum = AtPlace(InputCell(kMeanColumn, kMeanRow),
                  [&] { return Arithmetic::Hold(Arithmetic::Add(coefficient, sum)); });
  }
  table.setCell(kMeanColumn, kMeanRow, FixedText(Arithmetic::Divide(sum, kTrialCount)));
}

void WriteInputTableLabels(CellTable& table) {
  table.setCell(0, 0, "Количество опытов");
  // Six, six and seven blanks before the letters.
  table.setCell(kHColumn, 0, "      h");
  table.setCell(kL1Column, 0, "      L1");
  table.setCell(kL2Column, 0, "       L2");
  for (int trial = 1; trial <= kTrialCount; ++trial) table.setCell(0, trial, TrialLabel(trial));
}
