// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/SystemDecimalPoint.h"

#include <QLocale>

std::string SystemDecimalPoint() { return QLocale::system().decimalPoint().toStdString(); }
