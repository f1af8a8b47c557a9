// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The one printer setting of the program (printer and page), shared by both
// windows and every print. It is looked up as the system's default printer at
// the first run of a printer-setup dialog and replaced whenever one closes with
// OK. As a plain value it can be copied for a dialog to work on.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <functional>
#include <optional>

struct PrinterSetting {
  QString printerName;
  QPrinter::OutputFormat outputFormat = QPrinter::NativeFormat;
  QString outputFileName;  // for a PDF setting, or a native printer printing to a file
  QPageLayout pageLayout;
  QPrinter::ColorMode colorMode = QPrinter::Color;
  QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
  // No number of copies: every print command prints one page, whatever a
  // dialog's copies field was set to.

  bool operator==(const PrinterSetting&) const = default;
};

PrinterSetting ReadPrinterSetting(const QPrinter& printer);
void ApplyPrinterSetting(const PrinterSetting& setting, QPrinter& printer);

// The shared setting: nothing until it has been looked up.
const std::optional<PrinterSetting>& SharedPrinterSetting();
void ReplaceSharedPrinterSetting(const PrinterSetting& setting);
// Looks the system's default printer up unless that was done; throws EPrinter
// "There is no default printer currently selected" when there is none.
const PrinterSetting& LookUpSharedPrinterSetting();
void ForgetSharedPrinterSetting();  // for tests: back to "not looked up"

// Stands in for the system's printer list: returns the default printer's
// setting, or nothing when no printer is installed or none is the default.
// An empty lookup brings the system's list back.
using DefaultPrinterLookup = std::function<std::optional<PrinterSetting>()>;
void SetDefaultPrinterLookup(DefaultPrinterLookup lookup);
