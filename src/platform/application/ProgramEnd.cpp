// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/ProgramEnd.h"

#include <QCoreApplication>
#include <utility>

namespace {
EndProgramHandler& CurrentHandler() {
  static EndProgramHandler handler;
  return handler;
}
}  // namespace

void EndProgram() {
  if (const EndProgramHandler& handler = CurrentHandler()) {
    handler();
    return;
  }
  // exit() rather than quit(): quit() first asks every window to close, and
  // the results window answers a close by bringing the input window back.
  QCoreApplication::exit(0);
}

EndProgramHandler SetEndProgramHandler(EndProgramHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}
