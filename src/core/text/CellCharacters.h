// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Characters a cell text may not hold: the control characters (C0 with NUL,
// TAB, CR and LF, DEL, C1) and the marks that steer the direction of text
// (embeddings, overrides, isolates, LRM, RLM and ALM). None can be typed into
// a cell; in a file they would make the table and its messages unreadable.
//   FindForbiddenCharacter("1,5")          -> nothing
//   FindForbiddenCharacter("1\t5")         -> {offset 1, U+0009}
//   FindForbiddenCharacter("a\u202Eb")     -> {offset 1, U+202E}
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct ForbiddenCharacter {
  std::size_t offset;  // of its first byte
  char32_t codePoint;
};

// True for the control characters and the direction marks above.
bool IsForbiddenInCell(char32_t codePoint);

// The first forbidden character of a UTF-8 text. A byte that starts no
// well-formed sequence is passed over: the file reader refuses those itself.
std::optional<ForbiddenCharacter> FindForbiddenCharacter(std::string_view text);

// What the character is, for a message:
//   "управляющий символ U+0009", "знак направления текста U+202E"
std::string DescribeForbiddenCharacter(char32_t codePoint);
