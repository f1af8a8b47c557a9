// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/printing/PrinterSetting.h"

#include <QPrinterInfo>

#include "core/errors/Errors.h"

namespace {

// A static inside a function is made at its first use, so callers do not depend on the order in
// which files initialise their globals.
std::optional<PrinterSetting>& Shared() {
  static std::optional<PrinterSetting> setting;
  return setting;
}

DefaultPrinterLookup& Lookup() {
  static DefaultPrinterLookup lookup;
  return lookup;
}

std::optional<PrinterSetting> SystemDefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // A null info means that the system names no default printer.
  if (info.isNull()) return std::nullopt;
  QPrinter printer(info, QPrinter::HighResolution);
  return ReadPrinterSetting(printer);
}

}  // namespace

PrinterSetting ReadPrinterSetting(const QPrinter& printer) {
  PrinterSetting setting;
  setting.printerName = printer.printerName();
  setting.outputFormat = printer.outputFormat();
  setting.outputFileName = printer.outputFileName();
  setting.pageLayout = printer.pageLayout();
  setting.colorMode = printer.colorMode();
  setting.duplex = printer.duplex();
  return setting;
}

void ApplyPrinterSetting(const PrinterSetting& setting, QPrinter& printer) {
  // The format first: choosing a printer or PDF resets what depends on it.
  printer.setOutputFormat(setting.outputFormat);
  // The name matters only to a native printer; a PDF setting is told by its format and file name.
  if (setting.outputFormat == QPrinter::NativeFormat) printer.setPrinterName(setting.printerName);
  printer.setOutputFileName(setting.outputFileName);
  // A default-made setting has an invalid layout; the printer then keeps its own.
  if (setting.pageLayout.isValid()) printer.setPageLayout(setting.pageLayout);
  printer.setColorMode(setting.colorMode);
  printer.setDuplex(setting.duplex);
  printer.setCopyCount(1);
}

// Only looks: unlike LookUpSharedPrinterSetting, it never starts a lookup.
const std::optional<PrinterSetting>& SharedPrinterSetting() { return Shared(); }

void ReplaceSharedPrinterSetting(const PrinterSetting& setting) { Shared() = setting; }

// The result is kept, so later calls return it without asking again. A failed lookup stores
// nothing, and the next call tries afresh. The reference is to the shared value itself: a later
// replacement shows through it, and forgetting the setting ends its use.
const PrinterSetting& LookUpSharedPrinterSetting() {
  if (!Shared()) {
    std::optional<PrinterSetting> found = Lookup() ? Lookup()() : SystemDefaultPrinter();
    if (!found) throw EPrinter("There is no default printer currently selected");
    Shared() = std::move(found);
  }
  return *Shared();
}

void ForgetSharedPrinterSetting() { Shared().reset(); }

// A setting already found stays in force; the new lookup is first asked once the shared one is
// empty.
void SetDefaultPrinterLookup(DefaultPrinterLookup lookup) { Lookup() = std::move(lookup); }
