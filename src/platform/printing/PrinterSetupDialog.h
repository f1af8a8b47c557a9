// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The printer-setup dialog of a window. It works on a copy of the shared
// printer setting; its close event fires whenever the dialog ends (OK, Cancel,
// Esc, the close box) while the run is still in progress, so a print made
// there still uses the setting in force when the dialog opened. Only once the
// run has returned with OK does the chosen printer become the shared setting.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

class PrinterSetupDialog {
 public:
  // The close event. It runs inside the dialog's own event handling and must
  // not throw: the window hands it to its handler guard.
  std::function<void()> onClose;

  // True when confirmed with OK. Throws EPrinter when there is no printer to
  // set up; there is no dialog and no close event then.
  bool Execute(QWidget* parent);
};

// Stands in for the system's dialog: works on `working` (a copy of the
// shared setting), calls `closed` when the dialog ends, as the real one does
// before its run returns, and returns true for OK. An empty runner brings the
// system's dialog back.
using PrinterDialogRunner =
    std::function<bool(QPrinter& working, QWidget* parent, const std::function<void()>& closed)>;
void SetPrinterDialogRunner(PrinterDialogRunner runner);
