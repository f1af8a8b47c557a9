// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/windows/WorkingWindowCommands.h"

#include "platform/help/WinHelp.h"
#include "ui/widgets/WindowOps.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"

// Serves the shared help and About commands; help is called on the input window even when the
// results window asks.
void CallWindowHelp() { WinHelp(Form1, kHelpFileName, HELP_CONTEXT, kWindowHelpContext); }

void ShowAboutWindow() { ShowWindow(About); }
