// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/commands/PrintCommand.h"

#include <QMainWindow>

#include "platform/dialogs/ErrorReport.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/printing/PrintWindow.h"
#include "platform/printing/PrinterSetting.h"
#include "platform/printing/PrinterSetupDialog.h"

void ShowPrinterNotice() {
  ShowMessageBox(ProgramTitle(), QString::fromUtf8(kPrinterNotice), MessageIcon::None);
}

void PrintCommand(PrinterSetupDialog& dialog, QMainWindow& window) {
  // Whether the user confirmed or cancelled does not matter here: the
  // print and its notice belong to the dialog's close event.
  try {
    dialog.Execute(&window);
  } catch (...) {
    ShowPrinterNotice();
    throw;
  }
}

void PrintWindowOnDialogClose(QMainWindow& window) {
  try {
    // The close event comes before a confirmed choice is applied, so this is
    // the setting the dialog opened with.
    PrintWindow(*window.centralWidget(), LookUpSharedPrinterSetting());
  } catch (...) {
    ShowPrinterNotice();
    throw;
  }
  ShowPrinterNotice();
}
