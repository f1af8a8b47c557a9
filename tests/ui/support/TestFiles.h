// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Files a test sets up on disk.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path`, making its folders first; a failure fails the test.
void PutFile(const QString& path, const QByteArray& bytes);
