// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "NumberTextSupport.h"
#include "NumberTextTables.h"
#include "core/errors/Errors.h"
#include "core/number/NumberText.h"
#include "core/system/CLocale.h"

namespace {

// Switches the C library to a locale whose decimal separator is "," and
// whose grouping is active, for as long as it lives.
class HostileLocale {
 public:
  explicit HostileLocale(const char* name) : active_(std::setlocale(LC_ALL, name) != nullptr) {}
  ~HostileLocale() { std::setlocale(LC_ALL, "C"); }
  HostileLocale(const HostileLocale&) = delete;
  HostileLocale& operator=(const HostileLocale&) = delete;
  bool active() const { return active_; }

 private:
  bool active_;
};

void ExpectEveryWorkedExample() {
  for (const FormatRow& row : FixedSevenRows())
    EXPECT_EQ(NumberToFixedText(row.value, 5, 7), row.text) << row.name;
  for (const FormatRow& row : FixedTenRows())
    EXPECT_EQ(NumberToFixedText(row.value, 5, 10), row.text) << row.name;
  for (const FormatRow& row : GeneralRows())
    EXPECT_EQ(NumberToGeneralText(row.value, 5, 10), row.text) << row.name;
  for (const FormatRow& row : FullPrecisionRows())
    EXPECT_EQ(NumberToGeneralText(row.value, 18, 10), row.text) << row.name;
  for (const std::vector<ParseRow>* rows : {&ValidTextRows(), &HalfwayTextRows()}) {
    for (const ParseRow& row : *rows)
      EXPECT_TRUE(SameExtended(TextToNumber(row.text), row.value)) << row.name;
  }
  for (const ParseRow& row : InvalidTextRows())
    EXPECT_THROW(TextToNumber(row.text), EConvertError) << row.name;
}

// The conversions never follow the C library's locale, which the window
// toolkit switches to the user's at start.
class LocaleIndependence : public ::testing::TestWithParam<const char*> {};

TEST_P(LocaleIndependence, WorkedExamplesHoldUnderHostileLocale) {
  HostileLocale locale(GetParam());
  if (!locale.active()) GTEST_SKIP() << "locale " << GetParam() << " is not generated on this machine";
  SeparatorScope comma(",");
  ExpectEveryWorkedExample();
  // Under "." the C library of this locale would write and read ",".
  SetDecimalSeparator(".");
  EXPECT_EQ(NumberToFixedText(0.12L / 2.8L, 5, 7), "0.0428570");
  EXPECT_EQ(NumberToGeneralText(1234.5678L, 5, 10), "1234.6");
  EXPECT_EQ(TextToNumber("1.5"), 1.5L);
  EXPECT_THROW(TextToNumber("1,5"), EConvertError);
  EXPECT_EQ(TextToNumber("1" + std::string(30, '0') + ".5E-30"), 1.0L);
}

// The system's C-locale conversions, which the exact ones fall back on,
// read and write "." under a "," locale, and hand the thread back in the
// locale it had.
TEST_P(LocaleIndependence, CLocaleConversionsKeepThePoint) {
  HostileLocale locale(GetParam());
  if (!locale.active()) GTEST_SKIP() << "locale " << GetParam() << " is not generated on this machine";
  char text[32];
  EXPECT_EQ(ScientificTextInCLocale(text, sizeof text, 1.5L, 4), 9);
  EXPECT_STREQ(text, "1.500e+00");
  EXPECT_EQ(ScientificTextInCLocale(text, sizeof text, -1234.5L, 3), 9);
  EXPECT_STREQ(text, "-1.23e+03");
  // Cut short by the buffer, the text is still written with ".".
  EXPECT_EQ(ScientificTextInCLocale(text, 4, -1234.5L, 3), 9);
  EXPECT_STREQ(text, "-1.");
  char* end = nullptr;
  const char point[] = "2.75e1";
  EXPECT_EQ(StrtoldInCLocale(point, &end), 27.5L);
  EXPECT_EQ(end, point + 6);
  const char comma[] = "2,75";
  EXPECT_EQ(StrtoldInCLocale(comma, &end), 2.0L);
  EXPECT_EQ(end, comma + 1);
  // Longer than any number text the core converts: 10^-301 x 10^301.
  const std::string longText = "0." + std::string(300, '0') + "1e301";
  EXPECT_EQ(StrtoldInCLocale(longText.c_str(), &end), 1.0L);
  EXPECT_EQ(end, longText.c_str() + longText.size());
  // The process locale is in force again.
  std::snprintf(text, sizeof text, "%.1f", 0.5);
  EXPECT_STREQ(text, "0,5");
}

// Windows' C run-time names its locales by language, country and code page.
#ifdef _WIN32
#define LAB_HOSTILE_LOCALES "German_Germany.1252", "Russian_Russia.1251"
#else
#define LAB_HOSTILE_LOCALES "de_DE.UTF-8", "ru_RU.UTF-8"
#endif
INSTANTIATE_TEST_SUITE_P(Locales, LocaleIndependence, ::testing::Values(LAB_HOSTILE_LOCALES),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                           return std::string(row.param).substr(0, 5);
                         });

}  // namespace
