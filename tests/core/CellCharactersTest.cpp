// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <string>

#include "core/text/CellCharacters.h"

namespace {

// Checks which characters FindForbiddenCharacter refuses in a UTF-8 text and how
// DescribeForbiddenCharacter words them. Each table row runs as its own test, comparing the offset
// and code point of the first refused character, or expecting none when the offset is negative.
// The wording is checked apart from the table.
struct CharacterCase {
  const char* name;
  std::string text;
  long offset;  // of the refused character, -1 when none is
  char32_t codePoint;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.name; }

class CellCharacters : public testing::TestWithParam<CharacterCase> {};

// Each refused range at its edges, with the ordinary characters beside it.
TEST_P(CellCharacters, FindsTheFirstRefusedCharacter) {
  const auto found = FindForbiddenCharacter(GetParam().text);
  if (GetParam().offset < 0) {
    // The streamed message is evaluated only when the expectation fails, so an empty result is not
    // dereferenced here.
    EXPECT_FALSE(found) << "refused U+" << std::hex << static_cast<unsigned>(found->codePoint);
    return;
  }
  ASSERT_TRUE(found);
  // The offset counts bytes, not characters: in "first_c1_80" a two-byte letter comes first, so
  // U+0080 is found at 2.
  EXPECT_EQ(found->offset, static_cast<std::size_t>(GetParam().offset));
  EXPECT_EQ(found->codePoint, GetParam().codePoint);
}

// The NUL case gives its length, as a plain literal would end at the NUL. A lone byte 85 passes,
// while U+0080 encoded as C2 80 is refused: the range applies to decoded characters. Row names
// become test names, so they must be unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ranges, CellCharacters,
    testing::Values(CharacterCase{"plain_number", "-1,5E+3", -1, 0}, CharacterCase{"cyrillic", "Ёж", -1, 0},
                    CharacterCase{"nul", std::string("1\0", 2), 1, 0x00},
                    CharacterCase{"unit_separator_1F", "a\x1F", 1, 0x1F},
                    CharacterCase{"blank_20", " ~", -1, 0}, CharacterCase{"delete_7F", "\x7F", 0, 0x7F},
                    CharacterCase{"first_c1_80", "\xD0\x96\xC2\x80", 2, 0x80},
                    CharacterCase{"last_c1_9F", "\xC2\x9F", 0, 0x9F},
                    CharacterCase{"no_break_space_A0", "\xC2\xA0", -1, 0},
                    CharacterCase{"lone_byte_85_is_not_c1", "\x85", -1, 0},
                    CharacterCase{"arabic_letter_mark_61C", "\xD8\x9C", 0, 0x061C},
                    CharacterCase{"arabic_neighbours_61B_61D", "\xD8\x9B\xD8\x9D", -1, 0},
                    CharacterCase{"zero_width_joiner_200D", "\xE2\x80\x8D", -1, 0},
                    CharacterCase{"left_to_right_mark_200E", "\xE2\x80\x8E", 0, 0x200E},
                    CharacterCase{"right_to_left_mark_200F", "\xE2\x80\x8F", 0, 0x200F},
                    CharacterCase{"paragraph_separator_2029", "\xE2\x80\xA9", -1, 0},
                    CharacterCase{"embedding_202A", "\xE2\x80\xAA", 0, 0x202A},
                    CharacterCase{"override_202E", "x\xE2\x80\xAE", 1, 0x202E},
                    CharacterCase{"narrow_no_break_space_202F", "\xE2\x80\xAF", -1, 0},
                    CharacterCase{"unassigned_2065", "\xE2\x81\xA5", -1, 0},
                    CharacterCase{"isolate_2066", "\xE2\x81\xA6", 0, 0x2066},
                    CharacterCase{"pop_isolate_2069", "\xE2\x81\xA9", 0, 0x2069},
                    CharacterCase{"inhibit_swapping_206A", "\xE2\x81\xAA", -1, 0},
                    CharacterCase{"first_of_two", "a\t\x01", 1, 0x09}),
    [](const auto& row) { return std::string(row.param.name); });

// The code point is padded to four hex digits, so 0x09 reads U+0009.
TEST(CellCharacters, DescribesControlsAndDirectionMarks) {
  EXPECT_EQ(DescribeForbiddenCharacter(0x09), "управляющий символ U+0009");
  EXPECT_EQ(DescribeForbiddenCharacter(0x9F), "управляющий символ U+009F");
  EXPECT_EQ(DescribeForbiddenCharacter(0x202E), "знак направления текста U+202E");
}

}  // namespace
