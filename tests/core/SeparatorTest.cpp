// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <stdexcept>

#include "NumberTextSupport.h"
#include "core/errors/Errors.h"
#include "core/number/NumberText.h"

namespace {

// The locale's separator is taken when it is exactly one character, else ".".
TEST(DecimalSeparatorFromLocale, OneCharacterRule) {
  struct Case {
    const char* locale;
    const char* separator;
  } const cases[] = {
      {",", ","},
      {".", "."},
      {"\xd9\xab", "\xd9\xab"},                  // U+066B, two bytes
      {"\xe2\x80\xa4", "\xe2\x80\xa4"},          // U+2024, three bytes
      {"\xf0\x9d\x9f\x8e", "\xf0\x9d\x9f\x8e"},  // U+1D7CE, four bytes
      {"", "."},
      {",,", "."},
      {", ", "."},
      {"\xd9\xab,", "."},
      {"\xd9", "."},              // a lead byte without its continuation
      {"\xab", "."},              // a lone continuation byte
      {"\xc0\xac", "."},          // an overlong ","
      {"\xed\xa0\x80", "."},      // a surrogate
      {"\xf4\x90\x80\x80", "."},  // above U+10FFFF
      {"\xff", "."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecimalSeparatorFromLocale(c.locale), c.separator) << "locale separator '" << c.locale << "'";
  }
}

TEST(DecimalSeparator, RejectsAnythingButOneCharacter) {
  SeparatorScope comma(",");
  EXPECT_THROW(SetDecimalSeparator(""), std::invalid_argument);
  EXPECT_THROW(SetDecimalSeparator(".."), std::invalid_argument);
  EXPECT_EQ(DecimalSeparator(), ",");
}

// Texts written under one separator become invalid once the user switches to
// the other, and the other's texts become valid.
TEST(DecimalSeparator, SwitchingChangesWhatIsValid) {
  SeparatorScope comma(",");
  const std::string written = NumberToFixedText(1.5L, 5, 7);
  EXPECT_EQ(written, "1,5000000");
  EXPECT_THROW(TextToNumber("1.5"), EConvertError);
  SetDecimalSeparator(".");
  EXPECT_EQ(TextToNumber("1.5"), 1.5L);
  EXPECT_THROW(TextToNumber(written), EConvertError);
  EXPECT_EQ(NumberToFixedText(1.5L, 5, 7), "1.5000000");
  EXPECT_EQ(NumberToGeneralText(0.000099999L, 5, 10), "9.9999E-5");
}

// A separator of several bytes is written and read whole; a part of it is no separator.
TEST(DecimalSeparator, MultiByteCharacter) {
  const std::string momayyez = "\xd9\xab";  // U+066B
  SeparatorScope scope(momayyez);
  struct Case {
    long double value;
    std::string fixedSeven;
    std::string general;
  } const cases[] = {
      {1.03125L, "1" + momayyez + "0313000", "1" + momayyez + "0313"},
      {0.000099999L, "0" + momayyez + "0001000", "9" + momayyez + "9999E-5"},
      {123456.7L, "1" + momayyez + "2346E5", "1" + momayyez + "2346E5"},
      {-0.5L, "-0" + momayyez + "5000000", "-0" + momayyez + "5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberToFixedText(c.value, 5, 7), c.fixedSeven);
    EXPECT_EQ(NumberToGeneralText(c.value, 5, 10), c.general);
  }
  EXPECT_EQ(TextToNumber(" -1" + momayyez + "5E1 "), -15.0L);
  EXPECT_EQ(TextToNumber(momayyez), 0.0L);
  EXPECT_EQ(TextToNumber(momayyez + "25"), 0.25L);
  const std::string separatorTwice = "1" + momayyez + momayyez;
  for (const std::string& text : {std::string("1\xd9"),
                                  std::string("1\xd9"
                                              "5"),
                                  std::string("1\xab"
                                              "5"),
                                  std::string("1,5"), std::string("1.5"), separatorTwice}) {
    EXPECT_THROW(TextToNumber(text), EConvertError) << text;
  }
}

}  // namespace
