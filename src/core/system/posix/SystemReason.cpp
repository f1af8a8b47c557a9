// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/system/SystemReason.h"

#include <locale.h>
#include <string.h>

#include <string_view>

namespace {

// The C library's messages come from its catalogue, which a LANGUAGE setting
// or a missing package can turn to English (or any language): a text with no
// Cyrillic letter is not taken. Every Cyrillic letter's UTF-8 form starts
// with 0xD0 or 0xD1.
bool HasCyrillic(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0xD0 || byte == 0xD1) return true;
  }
  return false;
}

}  // namespace

std::string SystemReasonInLocale(int error, const char* localeName) {
  const locale_t locale = newlocale(LC_ALL_MASK, localeName, static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return OwnSystemReason(error);
  const std::string text = strerror_l(error, locale);
  freelocale(locale);
  return HasCyrillic(text) ? text : OwnSystemReason(error);
}
