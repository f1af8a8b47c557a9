#include "ErrorStatistics.h"

#include "Arithmetic.h"
#include "NumberText.h"

using namespace ErrorStatistics;

namespace {

// The input table's cells that the statistics read.
constexpr int kInputFirstDataColumn = 1;  // h
constexpr int kInputLastDataColumn = 5;   // the mean's column: a row counts if any of these holds text
constexpr int kInputCoefficientColumn = 4;
constexpr int kInputMeanColumn = 5;
constexpr int kInputMeanRow = 6;

constexpr int kFirstTrialRow = 1;
constexpr int kLastTrialRow = 10;

// Ten trials, fixed: the divisors are these numbers, never a count of rows.
constexpr Extended kDegreesOfFreedom = 9;  // n − 1
constexpr Extended kTrials = 10;           // n
constexpr Extended kPercent = 100;

constexpr int kPrecision = 5;
constexpr int kTableDecimals = 10;
constexpr int kLineExponentDigits = 10;

std::string TableText(Extended value) { return NumberToFixedText(value, kPrecision, kTableDecimals); }
std::string LineText(Extended value) { return NumberToGeneralText(value, kPrecision, kLineExponentDigits); }

bool RowHoldsText(const CellTable& input, int row) {
  for (int column = kInputFirstDataColumn; column <= kInputLastDataColumn; ++column)
    if (!input.cell(column, row).empty()) return true;
  return false;
}

// Each deviation is held as a double; its square is taken of that held value,
// not of the rounded text, and goes to its cell at full precision.
void WriteDeviations(const CellTable& input, CellTable& results) {
  for (int row = kFirstTrialRow; row <= kLastTrialRow; ++row) {
    if (!RowHoldsText(input, row)) continue;  // an empty row keeps what an earlier run left
    const Extended coefficient = TextToNumber(input.cell(kInputCoefficientColumn, row));
    const Extended mean = TextToNumber(input.cell(kInputMeanColumn, kInputMeanRow));
    const double deviation = Arithmetic::Hold(Arithmetic::Subtract(coefficient, mean));
    results.setCell(kDeviationColumn, row, TableText(deviation));
    results.setCell(kSquareColumn, row, TableText(Arithmetic::Multiply(deviation, deviation)));
  }
}

// The squares are summed as their cells show them, so the rounding to ten
// decimals carries into the standard deviations.
double SumOfShownSquares(const CellTable& results) {
  double sum = 0;
  for (int row = kFirstTrialRow; row <= kLastTrialRow; ++row)
    sum = Arithmetic::Hold(Arithmetic::Add(TextToNumber(results.cell(kSquareColumn, row)), sum));
  return sum;
}

}  // namespace

ResultLine CalculateErrorStatistics(const CellTable& input, const std::string& coefficientText,
                                    CellTable& results) {
  const double studentCoefficient = Arithmetic::Hold(TextToNumber(coefficientText));

  results.setCell(kMeanColumn, kMeanRow, input.cell(kInputMeanColumn, kInputMeanRow));
  WriteDeviations(input, results);

  const double mean = Arithmetic::Hold(TextToNumber(results.cell(kMeanColumn, kMeanRow)));
  const double sumOfSquares = SumOfShownSquares(results);

  // S_x, S_x̄, Δx and k_γ stay extended from the sum on: no rounding to text
  // or to a double between them.
  const Extended observationDeviation =
      Arithmetic::SquareRoot(Arithmetic::Divide(sumOfSquares, kDegreesOfFreedom));
  results.setCell(kObservationDeviationColumn, kSummaryRow, TableText(observationDeviation));

  // The mean of n observations scatters √n times less than one observation,
  // so its standard deviation divides by √n.
  const Extended meanDeviation = Arithmetic::Divide(observationDeviation, Arithmetic::SquareRoot(kTrials));
  results.setCell(kMeanDeviationColumn, kSummaryRow, TableText(meanDeviation));

  const Extended maximumError = Arithmetic::Multiply(meanDeviation, studentCoefficient);
  results.setCell(kMaximumErrorColumn, kSummaryRow, TableText(maximumError));

  const Extended relativeError = Arithmetic::Multiply(Arithmetic::Divide(maximumError, mean), kPercent);
  results.setCell(kRelativeErrorColumn, kSummaryRow, TableText(relativeError));

  // The result line shows the maximum error as its cell shows it.
  const double shownMaximumError =
      Arithmetic::Hold(TextToNumber(results.cell(kMaximumErrorColumn, kSummaryRow)));
  return ResultLine{LineText(mean), LineText(shownMaximumError)};
}
