// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The teacher's checks: the Student coefficient against the row n = 10 and
// Grubbs' test for a slip of the hand. The quantiles and the critical value
// are checked against an independent computation (Boost.Math).
#include <gtest/gtest.h>

#include <array>
#include <boost/math/distributions/students_t.hpp>
#include <cfenv>
#include <cmath>
#include <optional>
#include <string>

#include "NumberTextSupport.h"
#include "core/errors/Errors.h"
#include "core/lab/ReportChecks.h"
#include "core/number/Arithmetic.h"

namespace {

// Boost's inner steps raise flags that the program's traps would catch.
template <class F>
double WithoutTraps(F&& compute) {
  std::fenv_t saved;
  std::feholdexcept(&saved);
  const double value = compute();
  std::fesetenv(&saved);
  return value;
}

TEST(StudentQuantilesTest, AreTheTwoSidedQuantilesForNineDegreesOfFreedom) {
  for (const StudentQuantile& quantile : kTenTrialQuantiles) {
    const double confidence = ConfidenceHundredths(quantile.level) / 100.0;
    const double exact = WithoutTraps(
        [&] { return boost::math::quantile(boost::math::students_t(9), (1.0 + confidence) / 2.0); });
    EXPECT_EQ(std::lround(exact * 1000), quantile.thousandths) << confidence;
  }
}

// G_crit = (n − 1) / √n · √(t² / (n − 2 + t²)), t the upper α / (2n) quantile with n − 2 degrees of freedom.
TEST(GrubbsCriticalValueTest, IsTheTwoSidedValueForTenTrialsAtFivePercent) {
  constexpr double n = 10;
  constexpr double alpha = 0.05;
  const double critical = WithoutTraps([&] {
    const double t =
        boost::math::quantile(boost::math::complement(boost::math::students_t(n - 2), alpha / (2 * n)));
    return (n - 1) / std::sqrt(n) * std::sqrt(t * t / (n - 2 + t * t));
  });
  EXPECT_EQ(std::lround(critical * 1000), kGrubbsCriticalThousandths);
}

struct CoefficientRow {
  const char* name;
  const char* typed;
  std::optional<ConfidenceLevel> level;
};

void PrintTo(const CoefficientRow& row, std::ostream* out) { *out << row.name; }

class CoefficientCheckTest : public CommaSeparatorTableTest<CoefficientRow> {};

TEST_P(CoefficientCheckTest, NamesTheLevelOfTheRowForTenTrials) {
  EXPECT_EQ(CheckStudentCoefficient(GetParam().typed).level, GetParam().level);
}

constexpr auto k80 = ConfidenceLevel::Percent80;
constexpr auto k90 = ConfidenceLevel::Percent90;
constexpr auto k95 = ConfidenceLevel::Percent95;

INSTANTIATE_TEST_SUITE_P(
    Rows, CoefficientCheckTest,
    ::testing::Values(
        // the table's own entries for n = 10, and the exact quantiles
        CoefficientRow{"table_80", "1,4", k80}, CoefficientRow{"table_90", "1,8", k90},
        CoefficientRow{"table_95", "2,3", k95}, CoefficientRow{"exact_95", "2,262", k95},
        // the edges of ±0,05, exact on the typed digits
        CoefficientRow{"edge_low_95", "2,212", k95}, CoefficientRow{"edge_high_95", "2,312", k95},
        CoefficientRow{"edge_high_95_exponent", "2312E-3", k95},
        CoefficientRow{"past_edge_95", "2,3120001", std::nullopt},
        CoefficientRow{"below_edge_95", "2,2119999", std::nullopt},
        CoefficientRow{"edge_low_80", "1,333", k80},
        // the wrong rows of the table, and values no row has
        CoefficientRow{"row_n2_95", "12,7", std::nullopt}, CoefficientRow{"row_n5_95", "2,8", std::nullopt},
        CoefficientRow{"between_levels", "2,0", std::nullopt}, CoefficientRow{"zero", "0", std::nullopt},
        CoefficientRow{"negative", "-2,3", std::nullopt}),
    RowName());

TEST(CoefficientCheckErrors, ATextThatIsNoNumberIsRefused) {
  SeparatorScope comma(",");
  EXPECT_THROW(CheckStudentCoefficient("2.3"), EConvertError);
}

struct GrossErrorRow {
  const char* name;
  std::array<const char*, kTrialCount> deviations;
  const char* spread;
  bool hasSpread;
  int trial;
  bool suspect;
  double statistic;
};

void PrintTo(const GrossErrorRow& row, std::ostream* out) { *out << row.name; }

class GrossErrorTest : public CommaSeparatorTableTest<GrossErrorRow> {
 protected:
  void SetUp() override { Arithmetic::SetUpMode(); }
};

TEST_P(GrossErrorTest, NamesTheTrialFurthestFromTheMean) {
  const GrossErrorRow& row = GetParam();
  std::array<std::string, kTrialCount> deviations;
  for (std::size_t i = 0; i < deviations.size(); ++i) deviations[i] = row.deviations[i];
  const GrossErrorCheck check = CheckGrossError(deviations, row.spread);
  EXPECT_EQ(check.spread, row.hasSpread);
  EXPECT_EQ(check.trial, row.trial);
  EXPECT_EQ(check.suspect, row.suspect);
  if (row.hasSpread) {
    EXPECT_NEAR(static_cast<double>(check.statistic), row.statistic, 5e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GrossErrorTest,
    ::testing::Values(
        // the laboratory's worked example: the largest deviation is 1,7 S_x
        GrossErrorRow{"example",
                      {"0", "0,002", "-0,002", "0,001", "-0,001", "0", "0", "0,003", "-0,003", "0"},
                      "0,0017638",
                      true,
                      8,
                      false,
                      1.7009},
        // nine trials alike and a tenth far off, below the mean
        GrossErrorRow{
            "slip",
            {"0,001", "0,001", "0,001", "0,001", "0,001", "0,001", "0,001", "0,001", "0,001", "-0,009"},
            "0,0031623",
            true,
            10,
            true,
            2.8460},
        // exactly at the critical value is not above it; one unit more is
        GrossErrorRow{"at_critical",
                      {"0", "0", "0,00229", "0", "0", "0", "0", "0", "0", "0"},
                      "0,001",
                      true,
                      3,
                      false,
                      2.29},
        GrossErrorRow{"above_critical",
                      {"0", "0", "0,0022900001", "0", "0", "0", "0", "0", "0", "0"},
                      "0,001",
                      true,
                      3,
                      true,
                      2.29},
        // of equal magnitudes the first is named
        GrossErrorRow{
            "tie", {"0", "-0,002", "0,002", "0", "0", "0", "0", "0", "0", "0"}, "0,001", true, 2, false, 2},
        // no spread: nothing to test against
        GrossErrorRow{"no_spread",
                      {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                      "0,0000000000",
                      false,
                      1,
                      false,
                      0}),
    RowName());

TEST(ConfidenceTextTest, WritesTheLevelsInTheProgramsSeparator) {
  SeparatorScope point(".");
  EXPECT_EQ(ConfidenceText(ConfidenceLevel::Percent95), "0.95");
  EXPECT_EQ(ConfidenceText(ConfidenceLevel::Percent80), "0.8");
  EXPECT_EQ(ThousandthsText(2290), "2.290");
}

}  // namespace
