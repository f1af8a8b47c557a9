// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The application object. It ties the windows to the desktop entry, loads
// Qt's own texts in the user's language and sets the designed light palette.
// Handlers run inside their own guard (see
// HandlerGuard.h); the override of notify is the last net for an exception
// that still reaches the message dispatch, so the program never ends by one.
// When the user's settings are announced changed (a locale change sent to the
// application), the decimal separator is read again from the locale.
#pragma once

#include <QApplication>

class LabApplication : public QApplication {
  Q_OBJECT
 public:
  LabApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;
};
