// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// locale_decimal_point_table > src/platform/application/posix/LocaleDecimalPointTable.h
#include <iostream>

#include "LocaleDecimalPointTable.h"

int main() {
  std::cout << LocaleDecimalPointTable();
  return std::cout ? 0 : 1;
}
