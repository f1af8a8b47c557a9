// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The Student values are checked against an independent quantile computation
// (Boost.Math), so a mistyped or misplaced entry cannot pass.
#include <gtest/gtest.h>

#include <array>
#include <boost/math/distributions/students_t.hpp>
#include <cfenv>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lab/StudentCoefficients.h"

namespace {

// Two-sided: P(|T| <= t) = level puts (1 - level) / 2 in each tail.
double TwoSidedQuantile(int trialCount, ConfidenceLevel level) {
  // Other tests may leave floating-point traps on; the quantile's inner
  // steps raise inexact and underflow flags on the way.
  std::fenv_t saved;
  std::feholdexcept(&saved);
  const double confidence = ConfidenceHundredths(level) / 100.0;
  const boost::math::students_t distribution(trialCount - 1);
  const double t = boost::math::quantile(distribution, (1.0 + confidence) / 2.0);
  std::fesetenv(&saved);
  return t;
}

struct TableEntry {
  int trialCount;
  ConfidenceLevel level;
};

void PrintTo(const TableEntry& entry, std::ostream* out) {
  *out << "n = " << entry.trialCount << ", level " << ConfidenceHundredths(entry.level) << "%";
}

std::vector<TableEntry> EveryEntry() {
  std::vector<TableEntry> entries;
  for (int n = kFewestTrials; n <= kMostTrials; ++n) {
    for (ConfidenceLevel level : kConfidenceLevels) entries.push_back({n, level});
  }
  return entries;
}

class StudentCoefficientEntry : public testing::TestWithParam<TableEntry> {};

// Each entry is the quantile rounded to one decimal; the quantile is far
// enough from a half tenth that the rounding is not a matter of luck.
TEST_P(StudentCoefficientEntry, IsTheQuantileRoundedToTenths) {
  const auto [trialCount, level] = GetParam();
  const double tenths = TwoSidedQuantile(trialCount, level) * 10.0;
  ASSERT_GT(std::abs(tenths - std::floor(tenths) - 0.5), 0.01) << "quantile too close to a rounding boundary";
  EXPECT_EQ(StudentCoefficientTenths(trialCount, level), std::lround(tenths));
}

INSTANTIATE_TEST_SUITE_P(EveryCell, StudentCoefficientEntry, testing::ValuesIn(EveryEntry()),
                         [](const testing::TestParamInfo<TableEntry>& entry) {
                           return "n" + std::to_string(entry.param.trialCount) + "_level" +
                                  std::to_string(ConfidenceHundredths(entry.param.level));
                         });

// Rows of the laboratory's printed table: a second source that also pins
// down the reading of the level (two-sided, n - 1 degrees of freedom).
TEST(StudentCoefficients, MatchesThePrintedRows) {
  struct Row {
    int trialCount;
    std::array<int, 3> tenths;
  };
  const Row rows[] = {
      {2, {31, 63, 127}}, {3, {19, 29, 43}}, {6, {15, 20, 26}}, {8, {14, 19, 24}}, {10, {14, 18, 23}}};
  for (const Row& row : rows) {
    for (std::size_t column = 0; column < kConfidenceLevels.size(); ++column) {
      EXPECT_EQ(StudentCoefficientTenths(row.trialCount, kConfidenceLevels[column]), row.tenths[column])
          << "n = " << row.trialCount << ", column " << column;
    }
  }
}

TEST(StudentCoefficients, LevelsAreInColumnOrder) {
  EXPECT_EQ(ConfidenceHundredths(kConfidenceLevels[0]), 80);
  EXPECT_EQ(ConfidenceHundredths(kConfidenceLevels[1]), 90);
  EXPECT_EQ(ConfidenceHundredths(kConfidenceLevels[2]), 95);
}

// Outside two to ten trials there is no row.
TEST(StudentCoefficients, TrialCountOutsideTheTableIsRejected) {
  for (int trialCount : {-1, 0, 1, 11, 100}) {
    EXPECT_THROW(StudentCoefficientTenths(trialCount, ConfidenceLevel::Percent90), std::out_of_range)
        << trialCount;
  }
}

}  // namespace
