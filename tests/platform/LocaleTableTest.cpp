// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The checked-in table is what the installed Qt answers now: a Qt update that
// changes a decimal point or a code fails here until the table is written again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LocaleDecimalPointTable.h"

TEST(LocaleDecimalPointTable, IsWhatTheInstalledQtAnswers) {
  std::ifstream file(LAB_LOCALE_TABLE, std::ios::binary);
  ASSERT_TRUE(file) << LAB_LOCALE_TABLE;
  std::ostringstream checkedIn;
  checkedIn << file.rdbuf();
  EXPECT_TRUE(checkedIn.str() == LocaleDecimalPointTable())
      << "The installed Qt answers otherwise; write the table again:\n"
         "  cmake --build build --target locale_decimal_point_table && "
         "build/tools/locale/locale_decimal_point_table > "
         "src/platform/application/posix/LocaleDecimalPointTable.h";
}
