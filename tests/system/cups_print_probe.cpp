// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Prints a window to the system's default printer through the program's own
// printing code, as the print command does, and fails loudly if it cannot.
//   cups_print_probe EXPECTED_PRINTER
#include <QApplication>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <exception>

#include "platform/printing/PrintWindow.h"
#include "platform/printing/PrinterSetting.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: cups_print_probe EXPECTED_PRINTER\n");
    return 2;
  }
  QWidget window;
  auto* table = new QTableWidget(3, 3, &window);
  table->setItem(1, 1, new QTableWidgetItem(QStringLiteral("0,0428570")));
  (new QVBoxLayout(&window))->addWidget(table);
  window.resize(635, 373);
  try {
    const PrinterSetting& setting = LookUpSharedPrinterSetting();
    if (setting.printerName != QString::fromLocal8Bit(argv[1])) {
      std::fprintf(stderr, "default printer is '%s'\n", qPrintable(setting.printerName));
      return 1;
    }
    PrintWindow(window, setting);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "print failed: %s\n", error.what());
    return 1;
  }
  return 0;
}
