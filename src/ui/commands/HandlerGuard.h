// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Every event handler runs inside this guard when a control calls it: an
// exception that leaves the handler is handed to the error report here, at
// the edge of our own code, before it could unwind through the toolkit's
// frames. Called directly (from a test), a handler still lets it out.
#pragma once

#include <QObject>
#include <exception>
#include <utility>

#include "platform/dialogs/ErrorReport.h"

template <class F>
void RunGuarded(F&& handler) {
  try {
    std::forward<F>(handler)();
  } catch (...) {
    ReportError(std::current_exception());
  }
}

// Connects a signal to a parameterless member handler, run through the guard:
//   ConnectHandler(button, &QAbstractButton::clicked, this, &TForm1::BitBtn6Click);
template <class Sender, class Signal, class Form>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, Form* form, void (Form::*handler)()) {
  return QObject::connect(sender, signal, form,
                          [form, handler] { RunGuarded([form, handler] { (form->*handler)(); }); });
}
