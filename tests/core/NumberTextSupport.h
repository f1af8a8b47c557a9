// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Helpers shared by the number text tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/number/NumberText.h"

// Same extended number to the bit, the sign of zero included (the ten bytes
// the format uses; the rest is padding).
inline bool SameExtended(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// Sets the decimal separator for one test and puts the previous one back.
class SeparatorScope {
 public:
  explicit SeparatorScope(const std::string& separator) : previous_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~SeparatorScope() { SetDecimalSeparator(previous_); }
  SeparatorScope(const SeparatorScope&) = delete;
  SeparatorScope& operator=(const SeparatorScope&) = delete;

 private:
  std::string previous_;
};

// The laboratory's locale writes the decimal comma.
class CommaSeparatorTest : public ::testing::Test {
  SeparatorScope comma_{","};
};

template <typename Row>
class CommaSeparatorTableTest : public ::testing::TestWithParam<Row> {
  SeparatorScope comma_{","};
};

// Row names become the test names.
struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};
