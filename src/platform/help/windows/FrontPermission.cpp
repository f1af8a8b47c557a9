// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/help/FrontPermission.h"

#include <windows.h>

void LetComeToFront(qint64 processId) {
  // Refused only when this process may not take the front itself either;
  // then the viewer's window flashes instead, which is all Windows allows.
  if (processId > 0) ::AllowSetForegroundWindow(static_cast<DWORD>(processId));
}
