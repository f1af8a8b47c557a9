// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/StateFolder.h"

#include <QDir>
#include <QStandardPaths>

// On Windows Qt's generic data folder is the user's local application data,
// the folder that stays on this machine when the profile roams.
QString UserStateFolder() {
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/vagonetka"));
}
