// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Prints the user's decimal point as Qt gives it and as the program reads it
// without Qt, parted by '|' (decimal_point_test.sh builds and runs it).
#include <QLocale>
#include <cstdio>

#include "platform/application/SystemDecimalPoint.h"

int main() {
  std::printf("%s|%s\n", QLocale::system().decimalPoint().toStdString().c_str(),
              SystemDecimalPoint().c_str());
  return 0;
}
