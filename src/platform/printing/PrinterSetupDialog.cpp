// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/printing/PrinterSetupDialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/application/ScreenFit.h"
#include "platform/dialogs/ActiveWindowReturn.h"
#include "platform/printing/PrinterSetting.h"

namespace {

PrinterDialogRunner& Runner() {
  static PrinterDialogRunner runner;
  return runner;
}

bool RunSystemDialog(QPrinter& working, QWidget* parent, const std::function<void()>& closed) {
  const ActiveWindowReturn activeWindow;
  QPrintDialog dialog(&working, parent);
  dialog.setWindowModality(Qt::ApplicationModal);
  // Setting up a printer, not choosing what to print.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  // finished() comes from done(), after an OK has been copied into `working`
  // and before exec() returns: the moment of the dialog's close event.
  QObject::connect(&dialog, &QDialog::finished, &dialog, [&closed] { closed(); });
  KeepOnScreen(&dialog);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool PrinterSetupDialog::Execute(QWidget* parent) {
  QPrinter working(QPrinter::HighResolution);
  ApplyPrinterSetting(LookUpSharedPrinterSetting(), working);
  const auto closed = [this]() noexcept {
    if (onClose) onClose();
  };
  const bool confirmed =
      Runner() ? Runner()(working, parent, closed) : RunSystemDialog(working, parent, closed);
  if (confirmed) ReplaceSharedPrinterSetting(ReadPrinterSetting(working));
  return confirmed;
}

void SetPrinterDialogRunner(PrinterDialogRunner runner) { Runner() = std::move(runner); }
