// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/StateFolder.h"

#include <QDir>
#include <QFileInfo>

QString UserStateFolder() {
  // A relative path in the variable is invalid and to be ignored.
  const QString configured = qEnvironmentVariable("XDG_STATE_HOME");
  const QString base = !configured.isEmpty() && QFileInfo(configured).isAbsolute()
                           ? configured
                           : QDir::homePath() + QStringLiteral("/.local/state");
  return QDir::cleanPath(base + QStringLiteral("/vagonetka"));
}
