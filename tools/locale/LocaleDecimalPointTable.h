// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Writes the table from which the program answers, without Qt, what
// QLocale(name).decimalPoint() answers for a locale name: the codes the name
// reader knows and the decimal point of every language, script and territory
// combination, asked of the installed Qt name by name.
#pragma once

#include <string>

// The text of platform/application/posix/LocaleDecimalPointTable.h.
// Throws std::runtime_error when Qt's answers do not fit the table's form.
std::string LocaleDecimalPointTable();
