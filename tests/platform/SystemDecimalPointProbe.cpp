// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Prints the decimal point of this process's environment twice: as Qt reads
// it, then as the program reads it without Qt. Each process reads it once.
#include <QLocale>
#include <iostream>

#include "platform/application/SystemDecimalPoint.h"

int main() {
  std::cout << QLocale::system().decimalPoint().toStdString() << '\n' << SystemDecimalPoint() << '\n';
  return std::cout ? 0 : 1;
}
