// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The program's application id: the name of its desktop entry, its icon and
// its AppStream metainfo, so the desktop ties the running windows to the entry.
#pragma once

#include <QString>

inline const QString kApplicationId = QStringLiteral(LAB_APP_ID);
