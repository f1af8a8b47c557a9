// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The Student table picture as text, for a screen reader: each trial count
// with its coefficient at each confidence level, in the picture's own digits.
//   StudentTableDescription() -> "n = 2: при ε = 0,8 — 3,1; при ε = 0,9 — 6,3;
//                                 при ε = 0,95 — 12,7. n = 3: ..."  (27 values)
#pragma once

#include <QString>

inline const QString kStudentTableName = QStringLiteral("Таблица коэффициентов Стьюдента");

QString StudentTableDescription();
