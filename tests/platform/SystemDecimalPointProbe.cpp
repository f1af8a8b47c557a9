// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Prints the decimal point of this process's environment as Qt reads it and
// as the program reads it without Qt, parted by '|'; then again after the
// environment changed, which neither sees: each reads it once per process.
#include <QLocale>
#include <cstdlib>
#include <iostream>

#include "platform/application/SystemDecimalPoint.h"

namespace {
void PrintBoth() {
  std::cout << QLocale::system().decimalPoint().toStdString() << '|' << SystemDecimalPoint() << '\n';
}
}  // namespace

int main() {
  PrintBoth();
  setenv("LC_ALL", "ar_EG.UTF-8", 1);
  PrintBoth();
  return std::cout ? 0 : 1;
}
