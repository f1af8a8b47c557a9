// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/lab/ErrorStatistics.h"

#include "core/errors/Errors.h"
#include "core/lab/TrialCoefficients.h"
#include "core/lab/TrialRows.h"
#include "core/number/Arithmetic.h"
#include "core/number/NumberText.h"

using namespace ErrorStatistics;

namespace {

// Ten trials, fixed: the divisors are these numbers, never a count of rows.
constexpr Extended kDegreesOfFreedom = kTrialCount - 1;  // n − 1
constexpr Extended kTrials = kTrialCount;                // n
constexpr Extended kPercent = 100;

constexpr int kPrecision = 5;
constexpr int kTableDecimals = 10;
constexpr int kLineExponentDigits = 10;

std::string TableText(Extended value) { return NumberToFixedText(value, kPrecision, kTableDecimals); }
std::string LineText(Extended value) { return NumberToGeneralText(value, kPrecision, kLineExponentDigits); }

ErrorPlace InputCell(int column, int row) { return {ErrorSource::InputTable, column, row}; }
ErrorPlace ResultsCell(int column, int row) { return {ErrorSource::ResultsTable, column, row}; }

// A text that is no number fails at its own cell.
Extended NumberAt(const CellTable& table, ErrorPlace place) {
  return AtPlace(place, [&] { return TextToNumber(table.cell(place.column, place.row)); });
}

// A row counts when any of h, L1, L2, its coefficient or the mean's column
// holds text, blanks included.
bool RowHoldsText(const CellTable& input, int row) {
  for (int column = InputTable::kHColumn; column <= InputTable::kMeanColumn; ++column)
    if (!input.cellIsEmpty(column, row)) return true;
  return false;
}

// Each deviation is held as a double; its square is taken, in extended
// precision, of that held value, not of the deviation's rounded text.
void WriteDeviations(const CellTable& input, CellTable& results) {
  for (int row = 1; row <= kTrialCount; ++row) {
    if (!RowHoldsText(input, row)) continue;  // an empty row keeps what an earlier run left
    // The coefficient's text is converted first, so it is the one named when both are bad.
    const Extended coefficient = NumberAt(input, InputCell(InputTable::kCoefficientColumn, row));
    const Extended mean = NumberAt(input, InputCell(InputTable::kMeanColumn, InputTable::kMeanRow));
    const double deviation = AtPlace(ResultsCell(kDeviationColumn, row), [&] {
      return Arithmetic::Hold(Arithmetic::Subtract(coefficient, mean));
    });
    results.setCell(kDeviationColumn, row, TableText(deviation));
    results.setCell(kSquareColumn, row, TableText(Arithmetic::Multiply(deviation, deviation)));
  }
}

// The squares are summed as their cells show them, so the rounding to ten
// decimals carries into the standard deviations.
double SumOfShownSquares(const CellTable& results) {
  double sum = 0;
  for (int row = 1; row <= kTrialCount; ++row) {
    const ErrorPlace square = ResultsCell(kSquareColumn, row);
    sum = AtPlace(square, [&] { return Arithmetic::Hold(Arithmetic::Add(NumberAt(results, square), sum)); });
  }
  return sum;
}

}  // namespace

ResultLine CalculateErrorStatistics(const CellTable& input, const std::string& coefficientText,
                                    CellTable& results) {
  const double studentCoefficient = AtPlace(ErrorPlace{ErrorSource::StudentCoefficientField},
                                            [&] { return Arithmetic::Hold(TextToNumber(coefficientText)); });

  // Copied as it stands, an empty text too: the mean is shown as the input
  // table shows it.
  results.setCell(kMeanColumn, kMeanRow, input.cell(InputTable::kMeanColumn, InputTable::kMeanRow));
  WriteDeviations(input, results);

  const double mean = AtPlace(ResultsCell(kMeanColumn, kMeanRow), [&] {
    return Arithmetic::Hold(NumberAt(results, ResultsCell(kMeanColumn, kMeanRow)));
  });
  const double sumOfSquares = SumOfShownSquares(results);

  // S_x, S_x̄, Δx and k_γ stay extended from the sum on: no rounding to text
  // or to a double between them.
  // Each result that cannot be computed fails at its own cell.
  const Extended observationDeviation = AtPlace(ResultsCell(kObservationDeviationColumn, kSummaryRow), [&] {
    return Arithmetic::SquareRoot(Arithmetic::Divide(sumOfSquares, kDegreesOfFreedom));
  });
  results.setCell(kObservationDeviationColumn, kSummaryRow, TableText(observationDeviation));

  // The standard deviation of the result is that of the mean of the n
  // trials. The variance of a mean of n independent observations is the
  // variance of one observation divided by n, so its standard deviation is
  // S_x / √n: the square root divides. Multiplying by √n instead would make
  // S_x̄, Δx and k_γ n = 10 times too large.
  const Extended meanDeviation = AtPlace(ResultsCell(kMeanDeviationColumn, kSummaryRow), [&] {
    return Arithmetic::Divide(observationDeviation, Arithmetic::SquareRoot(kTrials));
  });
  results.setCell(kMeanDeviationColumn, kSummaryRow, TableText(meanDeviation));

  const Extended maximumError = AtPlace(ResultsCell(kMaximumErrorColumn, kSummaryRow), [&] {
    return Arithmetic::Multiply(meanDeviation, studentCoefficient);
  });
  results.setCell(kMaximumErrorColumn, kSummaryRow, TableText(maximumError));

  const Extended relativeError = AtPlace(ResultsCell(kRelativeErrorColumn, kSummaryRow), [&] {
    return Arithmetic::Multiply(Arithmetic::Divide(maximumError, mean), kPercent);
  });
  results.setCell(kRelativeErrorColumn, kSummaryRow, TableText(relativeError));

  // The result line shows the maximum error as its cell shows it.
  const ErrorPlace shownError = ResultsCell(kMaximumErrorColumn, kSummaryRow);
  const double shownMaximumError =
      AtPlace(shownError, [&] { return Arithmetic::Hold(NumberAt(results, shownError)); });
  return ResultLine{LineText(mean), LineText(shownMaximumError)};
}
