// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/LabApplication.h"

#include <QLocale>
#include <exception>

#include "platform/application/ApplicationId.h"
#include "platform/application/DesignedPalette.h"
#include "platform/application/ProcessSetUp.h"
#include "platform/application/QtTranslations.h"
#include "platform/dialogs/ErrorReport.h"

LabApplication::LabApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(ProgramTitle());
  // Only the input window's closing ends the program; the other windows only
  // hide, and the results window brings the input window back when it goes.
  setQuitOnLastWindowClosed(false);
  setDesktopFileName(kApplicationId);
  LoadQtTranslations(QLocale::system());
#ifdef Q_OS_WIN
  // Windows' own style draws its controls in the system's colours and
  // ignores the designed palette; the style Linux draws in takes it, and the
  // windows look the same on every PC of the lab. Frames and file dialogs
  // stay the system's.
  setStyle(QStringLiteral("Fusion"));
#endif
  UseDesignedPalette();
}

bool LabApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportError(std::current_exception());
    return false;
  }
}

bool LabApplication::event(QEvent* event) {
  // Texts already in the cells keep their separator; conversions from now on use the new one.
  if (event->type() == QEvent::LocaleChange) ReadDecimalSeparatorFromLocale();
  return QApplication::event(event);
}
