// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The decimal separator the user chose for the system: on Linux the locale's
// (LC_NUMERIC, as Qt reads it), on Windows the one in the user's regional
// settings, which the user may have changed from the language's own.
// The text is UTF-8.
#pragma once

#include <string>

std::string SystemDecimalPoint();
