#include "core/lab/TrialCoefficients.h"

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

}  // namespace

void CalculateTrialCoefficients(CellTable& table) {
  for (int row = 1; row <= kTrialCount; ++row) {
    if (!IsMeasured(table, row)) continue;
    // Converted left to right, so of several bad cells the leftmost is reported.
    const Extended h = TextToNumber(table.cell(kHColumn, row));
    const Extended l1 = TextToNumber(table.cell(kL1Column, row));
    const Extended l2 = TextToNumber(table.cell(kL2Column, row));
    const double x = Arithmetic::Hold(Arithmetic::Divide(h, Arithmetic::Add(l1, l2)));
    table.setCell(kCoefficientColumn, row, FixedText(x));
  }

  // Read back from the cells: what they show, or what the user typed there.
  double sum = 0;
  for (int row = 1; row <= kTrialCount; ++row)
    sum = Arithmetic::Hold(Arithmetic::Add(TextToNumber(table.cell(kCoefficientColumn, row)), sum));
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
