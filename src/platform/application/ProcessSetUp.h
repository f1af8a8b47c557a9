// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The process set-up that comes before the first window: the arithmetic mode
// and the decimal separator of every number text, taken from the user's
// locale and taken again whenever the user's settings are announced changed.
#pragma once

#include <functional>
#include <string>

// Arithmetic mode first, then the separator from the user's locale.
void SetUpProcess();

// Sets the separator from the locale's decimal point by the one-character
// rule: exactly one character is taken, anything else gives ".".
void ReadDecimalSeparatorFromLocale();

// Where the locale's decimal point comes from; the real source is the user's
// locale. It gives the decimal point in UTF-8. Replaceable so that tests can
// change the user's settings; an empty source restores the real one. Returns
// the source that was in force.
using LocaleDecimalPointSource = std::function<std::string()>;
LocaleDecimalPointSource SetLocaleDecimalPointSource(LocaleDecimalPointSource source);
