// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// What the input and results windows share: the "Файл" and "Справка" menus
// of their menu bars, the print on the printer-setup dialog's close and the
// F1 key, and the help and About commands. Each window keeps its designed
// handler names (N2Click ... N8Click) as one-line forwarders; the designed
// captions that differ between the two windows are given by each.
#pragma once

#include <QMenuBar>
#include <QString>

#include "ui/commands/HandlerGuard.h"
#include "ui/commands/HelpKey.h"
#include "ui/commands/MenuItems.h"

// The items each window spells its own way ("Открыть..." and "Открыть", ...).
struct WorkingMenuCaptions {
  QString open;
  QString save;
  QString print;
  QString about;
};

// Builds the menu bar "MainMenu1" of `form`: "Файл" (N1) with N2 open, N3
// save, N4 print, N5 exit, and "Справка" (N6) with N7 help, N8 About, each
// item running the form's handler of its name through the handler guard.
template <class Form>
void BuildWorkingMenu(Form& form, const WorkingMenuCaptions& captions) {
  QMenuBar* bar = form.menuBar();
  bar->setObjectName("MainMenu1");
  form.N1 = AddMenu(bar, "N1", QStringLiteral("Файл"));
  form.N2 = AddMenuItem(form.N1, "N2", captions.open, &form, &Form::N2Click);
  form.N3 = AddMenuItem(form.N1, "N3", captions.save, &form, &Form::N3Click);
  form.N4 = AddMenuItem(form.N1, "N4", captions.print, &form, &Form::N4Click);
  form.N5 = AddMenuItem(form.N1, "N5", QStringLiteral("Выход"), &form, &Form::N5Click);
  form.N6 = AddMenu(bar, "N6", QStringLiteral("Справка"));
  form.N7 = AddMenuItem(form.N6, "N7", QStringLiteral("Вызов справки"), &form, &Form::N7Click);
  form.N8 = AddMenuItem(form.N6, "N8", captions.about, &form, &Form::N8Click);
}

// The window's printer-setup dialog runs PrinterSetupDialog1Close as it
// closes, however it closes; F1 asks for the window's help context.
template <class Form>
void SetUpWorkingWindowDialogs(Form& form) {
  form.PrinterSetupDialog1.onClose = [&form] { RunGuarded([&form] { form.PrinterSetupDialog1Close(); }); };
  InstallHelpKey(form);
}

// N7Click: the help request names the input window, from either window.
void CallWindowHelp();

// N8Click.
void ShowAboutWindow();
