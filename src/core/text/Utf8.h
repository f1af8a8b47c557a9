// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Checks on UTF-8 texts.
#pragma once

#include <cstddef>
#include <string_view>

// True when the text is exactly one well-formed UTF-8 character (one to four
// bytes, no overlong form, no surrogate, nothing above U+10FFFF).
//   IsOneUtf8Character(",")            -> true
//   IsOneUtf8Character("\xd9\xab")     -> true   (U+066B, two bytes)
//   IsOneUtf8Character(".,"), ("")     -> false
bool IsOneUtf8Character(std::string_view text);

constexpr bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes a character starting with `lead` announces: 1 for ASCII and for
// a byte that starts no sequence.
constexpr std::size_t Utf8AnnouncedLength(unsigned char lead) {
  if (lead >= 0xC0 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  return 1;
}

// The UTF-16 units of a UTF-8 text fed a byte at a time, which a window's
// text counts: a lead byte with the continuation bytes it announces (as
// many of them as follow it) is one character, any other byte one too, as
// Utf8CharacterCount counts (QuotedText.h); a character of four bytes takes
// two units. Exact for well-formed UTF-8.
class Utf16UnitCount {
 public:
  void add(unsigned char byte) {
    if (pending_ > 0 && IsUtf8Continuation(byte)) {
      --pending_;
      return;
    }
    const std::size_t length = Utf8AnnouncedLength(byte);
    pending_ = length - 1;
    units_ += length == 4 ? 2 : 1;
  }
  std::size_t units() const { return units_; }

 private:
  std::size_t units_ = 0;
  std::size_t pending_ = 0;
};

//   Utf16Length("0,05") -> 4,  ("жук") -> 3,  ("\xF0\x9F\x98\x80") -> 2
std::size_t Utf16Length(std::string_view text);
