// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "core/errors/Errors.h"
#include "core/text/QuotedText.h"

namespace {

std::string Times(std::size_t count, const std::string& piece) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

const std::string kZhe = "\xD0\xB6";               // "ж", two bytes
const std::string kEuro = "\xE2\x82\xAC";          // "€", three bytes
const std::string kGrinning = "\xF0\x9F\x98\x80";  // U+1F600, four bytes (a surrogate pair in UTF-16)
const std::string kEllipsis = "\xE2\x80\xA6";      // "…"

struct QuoteCase {
  const char* name;
  std::string text;
  std::size_t characters;  // of the whole text
  std::string shortened;   // ShortenedText
  std::string quoted;      // QuotedText
};
void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

class QuotedTextRule : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedTextRule, QuotesAtMostTheFirst200Characters) {
  const QuoteCase& row = GetParam();
  EXPECT_EQ(Utf8CharacterCount(row.text), row.characters);
  EXPECT_EQ(ShortenedText(row.text), row.shortened);
  EXPECT_EQ(QuotedText(row.text), row.quoted);
}

QuoteCase Fits(const char* name, const std::string& text, std::size_t characters) {
  return {name, text, characters, text, "'" + text + "'"};
}

QuoteCase Cut(const char* name, const std::string& text, std::size_t characters, const std::string& kept) {
  return {name, text, characters, kept + kEllipsis,
          "'" + kept + kEllipsis + "' (всего символов: " + std::to_string(characters) + ")"};
}

// 200 characters are quoted whole whatever their bytes; from 201 on the
// first 200 are kept, and the cut falls between characters, never inside one.
INSTANTIATE_TEST_SUITE_P(
    Rule, QuotedTextRule,
    testing::Values(
        Fits("empty", "", 0), Fits("designed_0_05", "0.05", 4),
        Fits("ascii_200_exactly", Times(200, "x"), 200),
        Cut("ascii_201_one_past", Times(201, "x"), 201, Times(200, "x")),
        Fits("cyrillic_200_is_400_bytes", Times(200, kZhe), 200),
        Cut("cyrillic_201", Times(201, kZhe), 201, Times(200, kZhe)),
        // Byte 200 lies inside the second "ж": a byte count would cut it in half.
        Cut("two_bytes_across_byte_200", Times(199, "x") + kZhe + kZhe, 201, Times(199, "x") + kZhe),
        Cut("three_bytes_at_the_cut", Times(199, "1") + kEuro + kEuro + "1", 202, Times(199, "1") + kEuro),
        Cut("four_bytes_at_the_cut", Times(198, "a") + kGrinning + kGrinning + kGrinning, 201,
            Times(198, "a") + kGrinning + kGrinning),
        // A run of digits, then two-byte letters across the cut.
        Cut("ascii_words_then_cyrillic", Times(196, "7") + Times(10, kZhe), 206,
            Times(196, "7") + Times(4, kZhe)),
        Fits("nul_inside",
             std::string("10\0"
                         "5",
                         4),
             4),
        // A byte that starts no sequence is one character of its own.
        Fits("lone_continuation_bytes", "\x80\x80\xBF", 3),
        Cut("300_continuation_bytes", Times(300, "\x80"), 300, Times(200, "\x80")),
        Fits("lead_without_its_continuation",
             "\xE2\x82"
             "x\xD0",
             3),
        Fits("byte_FF", "\xFF\xFE", 2),
        Fits("four_byte_lead_then_five_continuations", "\xF0\x9F\x98\x80\x80\x80", 3)),
    [](const auto& row) { return std::string(row.param.name); });

TEST(QuotedText, BeginningNeverCutsACharacter) {
  EXPECT_EQ(Utf8Beginning("жук", 2), "жу");
  EXPECT_EQ(Utf8Beginning("жук", 0), "");
  EXPECT_EQ(Utf8Beginning("жук", 9), "жук");
  EXPECT_EQ(Utf8Beginning(kGrinning + "x", 1), kGrinning);
}

// The count looks back from each byte, the beginning walks forward: on any
// bytes at all, the whole text is the beginning of exactly as many
// characters as the count says. Bytes drawn mostly from the leads and
// continuation bytes, so every kind of broken sequence comes up.
TEST(QuotedText, CountAndBeginningAgreeOnAnyBytes) {
  std::mt19937 random(17);
  const std::string pieces[] = {"a",    "\x80", "\xBF", "\xC3", "\xDF", "\xE2",
                                "\xEF", "\xF0", "\xF7", "\xF8", "\xFF"};
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> length(0, 12);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int i = length(random); i > 0; --i) text += pieces[piece(random)];
    const std::size_t count = Utf8CharacterCount(text);
    ASSERT_EQ(Utf8Beginning(text, count), text) << testing::PrintToString(text);
    if (count > 0) {
      ASSERT_LT(Utf8Beginning(text, count - 1).size(), text.size()) << testing::PrintToString(text);
    }
  }
}

// The conversion error keeps its designed words; only a long text is cut.
TEST(QuotedText, ConversionErrorQuotesTheBeginningOfALongText) {
  EXPECT_EQ(EConvertError("0.05").message(), "'0.05' is not a valid floating point value");
  EXPECT_EQ(EConvertError(Times(200, kZhe)).message(),
            "'" + Times(200, kZhe) + "' is not a valid floating point value");
  const std::string huge = Times(std::size_t{3} * 1024 * 1024, "1") + "x";
  EXPECT_EQ(
      EConvertError(huge).message(),
      "'" + Times(200, "1") + kEllipsis + "' (всего символов: 3145729) is not a valid floating point value");
  EXPECT_STREQ(EConvertError(huge).what(), EConvertError(huge).message().c_str());
}

}  // namespace
