// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The print command, the same in both working windows but for the window it
// prints. It runs the window's printer-setup dialog; the window is printed
// while that dialog closes, however it closes, with the printer setting in
// force when it opened, and every print attempt ends with the printer notice.
// When there is no printer the command shows the notice and lets the error
// go on to the error report; the window stays open, so nothing typed is lost.
#pragma once

class PrinterSetupDialog;
class QMainWindow;

inline constexpr const char* kPrinterNotice = "AntiError Printer Defence Working!!!  :)";

// N4Click. Throws what the dialog's run throws (EPrinter without a printer).
void PrintCommand(PrinterSetupDialog& dialog, QMainWindow& window);

// PrinterSetupDialog1Close: prints the window's client area, then the notice.
// Throws EPrinter when printing fails, after the notice.
void PrintWindowOnDialogClose(QMainWindow& window);

void ShowPrinterNotice();
