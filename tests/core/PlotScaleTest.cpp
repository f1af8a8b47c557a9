// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The plot's value axis: round steps that cover the values, labels in the
// program's separator with the decimals of the step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NumberTextSupport.h"
#include "core/lab/PlotScale.h"

namespace {

struct AxisRow {
  const char* name;
  double low, high;
  std::vector<std::string> labels;
};

void PrintTo(const AxisRow& row, std::ostream* out) { *out << row.name; }

class PlotScaleTest : public CommaSeparatorTableTest<AxisRow> {};

TEST_P(PlotScaleTest, CoversTheValuesWithRoundSteps) {
  const AxisRow& row = GetParam();
  const AxisScale axis = NiceAxis(row.low, row.high, 6);
  EXPECT_LE(axis.low, row.low);
  EXPECT_GE(axis.high, row.high);
  std::vector<std::string> labels;
  for (double tick : TickValues(axis)) labels.push_back(TickText(tick, axis.decimals));
  EXPECT_EQ(labels, row.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlotScaleTest,
    ::testing::Values(
        // the worked example's band 0,0487 … 0,0513 and its points 0,047 … 0,053
        AxisRow{"example", 0.047, 0.053, {"0,046", "0,048", "0,050", "0,052", "0,054"}},
        AxisRow{"large", 12000, 43000, {"10000", "20000", "30000", "40000", "50000"}},
        AxisRow{"across_zero", -0.3, 0.2, {"-0,3", "-0,2", "-0,1", "0,0", "0,1", "0,2"}},
        // ten equal values: the axis is widened around them
        AxisRow{"one_value", 0.05, 0.05, {"0,047", "0,048", "0,049", "0,050", "0,051", "0,052", "0,053"}}),
    RowName());

}  // namespace
