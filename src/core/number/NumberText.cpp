// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The process-wide decimal separator shared by the three conversions.
#include "core/number/NumberText.h"

#include <stdexcept>

#include "core/text/Utf8.h"

namespace {

// Until start-up reads the user's locale the separator is the point.
std::string& Separator() {
  static std::string separator = ".";
  return separator;
}

}  // namespace

void SetDecimalSeparator(const std::string& separator) {
  if (!IsOneUtf8Character(separator)) {
    throw std::invalid_argument("the decimal separator must be one character: '" + separator + "'");
  }
  Separator() = separator;
}

const std::string& DecimalSeparator() { return Separator(); }

std::string DecimalSeparatorFromLocale(const std::string& localeSeparator) {
  return IsOneUtf8Character(localeSeparator) ? localeSeparator : std::string(".");
}
