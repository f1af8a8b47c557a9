// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/dialogs/ReadableText.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <utility>

#include "core/text/CellCharacters.h"
#include "core/text/Utf8.h"
#include "platform/dialogs/RightToLeftUnitsTable.h"

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLargestCodePoint = 0x10FFFF;
constexpr char32_t kFirstAstral = 0x10000;  // from here a character takes two UTF-16 units
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSurrogate(char32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }

struct Character {
  char32_t codePoint;
  std::size_t length;  // in bytes
};

// The character at `pos` as QString::fromUtf8 reads it: a lead byte whose
// continuation bytes are all there and make a character in its shortest
// form, or else U+FFFD for the lead byte alone.
Character ReadAt(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1};
  const Character malformed{kReplacementCharacter, 1};
  std::size_t length;
  char32_t codePoint;
  char32_t smallest;                  // below it the same character has a shorter form
  if (lead < 0xC2) return malformed;  // a continuation byte, or a lead of an overlong form
  if (lead < 0xE0) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if (lead < 0xF0) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if (lead < 0xF5) {
    length = 4, codePoint = lead & 0x07, smallest = kFirstAstral;
  } else {
    return malformed;
  }
  if (pos + length > text.size()) return malformed;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsUtf8Continuation(byte)) return malformed;
    codePoint = codePoint << 6 | (byte & 0x3F);
  }
  if (codePoint < smallest || IsSurrogate(codePoint) || codePoint > kLargestCodePoint) return malformed;
  return {codePoint, length};
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    text += static_cast<char>(0xC0 | codePoint >> 6);
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < kFirstAstral) {
    text += static_cast<char>(0xE0 | codePoint >> 12);
    text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | codePoint >> 18);
    text += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// The two units of a character beyond U+FFFF.
char16_t HighSurrogate(char32_t codePoint) { return static_cast<char16_t>(0xD7C0 + (codePoint >> 10)); }
char16_t LowSurrogate(char32_t codePoint) { return static_cast<char16_t>(0xDC00 | (codePoint & 0x3FF)); }

struct ReadText {
  std::string shown;
  bool empty = true;          // no character read
  char16_t lastUnit = u'\0';  // of the last character read
};

ReadText Readable(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  ReadText read;
  read.shown.reserve(text.size());
  bool rightToLeft = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const Character character = ReadAt(text, pos);
    pos += character.length;
    read.empty = false;
    if (character.codePoint >= kFirstAstral) {
      // Its two units are surrogates, which no cell forbids, so the
      // character is kept whole.
      read.lastUnit = LowSurrogate(character.codePoint);
      for (const char16_t unit : {HighSurrogate(character.codePoint), read.lastUnit})
        rightToLeft = rightToLeft || IsRightToLeftUnit(unit);
      AppendUtf8(read.shown, character.codePoint);
      continue;
    }
    const auto unit = static_cast<char16_t>(character.codePoint);
    read.lastUnit = unit;
    if (IsForbiddenInCell(unit)) {
      read.shown += UnitCodeText(unit);
    } else {
      rightToLeft = rightToLeft || IsRightToLeftUnit(unit);
      AppendUtf8(read.shown, unit);
    }
  }
  if (rightToLeft) {
    std::string mark;
    AppendUtf8(mark, kLeftToRightMark);
    read.shown.insert(0, mark);
  }
  return read;
}

}  // namespace

bool IsRightToLeftUnit(char16_t unit) {
  const auto* const end = std::end(kRightToLeftUnits);
  const auto* const range = std::upper_bound(std::begin(kRightToLeftUnits), end, unit,
                                             [](char16_t u, const UnitRange& r) { return u < r.first; });
  return range != std::begin(kRightToLeftUnits) && unit <= (range - 1)->last;
}

std::string UnitCodeText(char16_t unit) {
  char code[16];
  std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(unit));
  return code;
}

std::string ReadableUtf8Text(std::string_view text) { return Readable(text).shown; }

std::string ErrorReportUtf8Text(std::string_view message) {
  ReadText read = Readable(message);
  if (!read.empty && read.lastUnit > u'.') read.shown += '.';
  return std::move(read.shown);
}
