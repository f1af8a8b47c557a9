// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/ProcessSetUp.h"

#include <utility>

#include "core/number/Arithmetic.h"
#include "core/number/NumberText.h"
#include "platform/application/SystemDecimalPoint.h"

namespace {
// Sets the arithmetic mode and the decimal separator; the separator's source is one function-local
// static shared by reader and setter, so a swapped source has no effect until
// ReadDecimalSeparatorFromLocale runs again.
LocaleDecimalPointSource& CurrentSource() {
  static LocaleDecimalPointSource source;
  return source;
}
}  // namespace

void SetUpProcess() {
  Arithmetic::SetUpMode();
  ReadDecimalSeparatorFromLocale();
}

void ReadDecimalSeparatorFromLocale() {
  const LocaleDecimalPointSource& source = CurrentSource();
  // Calling an empty std::function would throw, so emptiness is tested first.
  SetDecimalSeparator(DecimalSeparatorFromLocale(source ? source() : SystemDecimalPoint()));
}

LocaleDecimalPointSource SetLocaleDecimalPointSource(LocaleDecimalPointSource source) {
  return std::exchange(CurrentSource(), std::move(source));
}
