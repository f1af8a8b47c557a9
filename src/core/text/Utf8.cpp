// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/text/Utf8.h"

namespace {

// Tests a single character by decoding it from its lead byte and then checking the value's range,
// and measures a whole text in UTF-16 units by feeding its bytes in order to one Utf16UnitCount.
constexpr char32_t kLargestCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

}  // namespace

bool IsOneUtf8Character(std::string_view text) {
  if (text.empty()) return false;
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length;
  char32_t codePoint;
  char32_t smallest;  // below it the same character has a shorter form
  if (lead < 0x80) {
    return text.size() == 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    return false;
  }
  // Tested before the loop, which can then read every announced byte without passing the end.
  if (text.size() != length) return false;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!IsUtf8Continuation(byte)) return false;
    // Appends six bits a byte: for D9 AB, 0x19 becomes 0x640 | 0x2B = 0x66B.
    codePoint = codePoint << 6 | (byte & 0x3F);
  }
  // C0 80 decodes to 0, below 0x80, and is refused as overlong.
  return codePoint >= smallest && codePoint <= kLargestCodePoint &&
         (codePoint < kFirstSurrogate || codePoint > kLastSurrogate);
}

std::size_t Utf16Length(std::string_view text) {
  Utf16UnitCount count;
  for (const char c : text) count.add(static_cast<unsigned char>(c));
  return count.units();
}
