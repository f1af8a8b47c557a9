// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/text/CellCharacters.h"

#include <cstdio>

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsDirectionMark(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// The code point of the sequence at `pos` and its length; a malformed lead
// byte reads as itself, one byte long (it is never one of ours).
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 1;
  char32_t codePoint = lead;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07;
  }
  if (length == 1 || pos + length > text.size()) return {lead, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if ((byte & 0xC0) != 0x80) return {lead, 1};
    codePoint = codePoint << 6 | (byte & 0x3F);
  }
  return {codePoint, length};
}

}  // namespace

bool IsForbiddenInCell(char32_t codePoint) { return IsControl(codePoint) || IsDirectionMark(codePoint); }

std::optional<ForbiddenCharacter> FindForbiddenCharacter(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const auto [codePoint, length] = DecodeAt(text, pos);
    // A lone byte of 0x80 ... 0x9F is not the C1 character of that code.
    const bool decoded = length > 1 || codePoint < 0x80;
    if (decoded && (IsControl(codePoint) || IsDirectionMark(codePoint)))
      return ForbiddenCharacter{pos, codePoint};
    pos += length;
  }
  return std::nullopt;
}

std::string DescribeForbiddenCharacter(char32_t codePoint) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
  return (IsDirectionMark(codePoint) ? "знак направления текста " : "управляющий символ ") +
         std::string(code);
}
