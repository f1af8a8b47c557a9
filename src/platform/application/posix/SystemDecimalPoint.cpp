// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/SystemDecimalPoint.h"

#include "platform/application/posix/LocaleNameDecimalPoint.h"

std::string SystemDecimalPoint() {
  // Read once, as the windows' toolkit reads the environment once per
  // process, so the report and the windows never disagree.
  static const std::string point = LocaleNameDecimalPoint(NumericLocaleName());
  return point;
}
