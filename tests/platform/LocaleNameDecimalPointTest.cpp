// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The decimal point read from a locale name without Qt is QLocale's for
// every name: a corpus built from Qt's own code lists (not from the table),
// in the forms Linux writes names in, their case variants, and broken names.
#include <gtest/gtest.h>

#include <QLocale>
#include <cctype>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application/posix/LocaleNameDecimalPoint.h"

namespace {

// The environment's bytes are read one character each.
std::string QtDecimalPoint(const std::string& name) {
  return QLocale(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())))
      .decimalPoint()
      .toStdString();
}

// The parts that are not empty, joined by '_'.
std::string Name(std::initializer_list<std::string_view> parts) {
  std::string name;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    if (!name.empty()) name += '_';
    name += part;
  }
  return name;
}

std::vector<std::string> AllLetterCodes(int length) {
  std::vector<std::string> codes{""};
  for (int place = 0; place < length; ++place) {
    std::vector<std::string> longer;
    for (const std::string& start : codes)
      for (char c = 'a'; c <= 'z'; ++c) longer.push_back(start + c);
    codes = std::move(longer);
  }
  return codes;
}

struct QtCodes {
  std::vector<std::string> primaryLanguages;  // one code per language
  std::vector<std::string> allLanguageCodes;  // every code Qt reads as a language
  std::vector<std::string> scripts;           // as Qt writes them, and two it does not know
  std::vector<std::string> territories;       // as Qt writes them, and some it does not know
};

const QtCodes& Codes() {
  static const QtCodes codes = [] {
    QtCodes c;
    for (int language = QLocale::C + 1; language <= QLocale::LastLanguage; ++language)
      c.primaryLanguages.push_back(QLocale::languageToCode(QLocale::Language(language)).toStdString());
    for (int length : {2, 3})
      for (const std::string& code : AllLetterCodes(length))
        if (QLocale::codeToLanguage(QString::fromStdString(code)) > QLocale::C)
          c.allLanguageCodes.push_back(code);
    c.scripts = {"Zzzz", "Xxxx"};
    for (int script = 1; script <= QLocale::LastScript; ++script)
      c.scripts.push_back(QLocale::scriptToCode(QLocale::Script(script)).toStdString());
    c.territories = {"ZZ", "XX", "QQQ", "999", "DEU"};
    for (int territory = 1; territory <= QLocale::LastTerritory; ++territory)
      c.territories.push_back(QLocale::territoryToCode(QLocale::Territory(territory)).toStdString());
    return c;
  }();
  return codes;
}

// Names whose point Qt takes from more than the language: every language
// with each territory and each script, and those combinations that change it.
struct Telling {
  std::set<std::string> languages, scripts, territories;
};

Telling TellingParts() {
  Telling telling;
  for (const std::string& language : Codes().primaryLanguages) {
    const std::string own = QtDecimalPoint(language);
    for (const std::string& territory : Codes().territories)
      if (QtDecimalPoint(Name({language, territory})) != own) {
        telling.languages.insert(language);
        telling.territories.insert(territory);
      }
    for (const std::string& script : Codes().scripts)
      if (QtDecimalPoint(Name({language, script})) != own) {
        telling.languages.insert(language);
        telling.scripts.insert(script);
      }
  }
  return telling;
}

class Corpus {
 public:
  void Check(const std::string& name) {
    ++size_;
    const std::string qt = QtDecimalPoint(name), ours = LocaleNameDecimalPoint(name);
    if (qt != ours && mismatches_.size() < kMismatchesShown)
      mismatches_.push_back("'" + name + "': Qt '" + qt + "', read '" + ours + "'");
    if (qt != ours) ++mismatchCount_;
  }
  size_t Size() const { return size_; }
  void ExpectNoMismatch(const char* what) const {
    EXPECT_EQ(mismatchCount_, 0u) << what << ", first mismatches:\n" << testing::PrintToString(mismatches_);
  }

 private:
  static constexpr size_t kMismatchesShown = 20;
  size_t size_ = 0, mismatchCount_ = 0;
  std::vector<std::string> mismatches_;
};

std::string Cased(std::string name, int (*change)(int)) {
  for (char& c : name) c = static_cast<char>(change(static_cast<unsigned char>(c)));
  return name;
}

// Each part's first letter upper, the rest lower ("SR_latn_rs" -> "Sr_Latn_Rs").
std::string TitleCased(std::string name) {
  bool first = true;
  for (char& c : name) {
    const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
    c = static_cast<char>(first ? std::toupper(static_cast<unsigned char>(c))
                                : std::tolower(static_cast<unsigned char>(c)));
    first = !letter && !std::isdigit(static_cast<unsigned char>(c));
  }
  return name;
}

// The languages whose point a script or a territory changes, under each of
// their codes, with the scripts and territories that change a point.
std::vector<std::string> TellingNames() {
  const Telling telling = TellingParts();
  std::vector<std::string> territories(telling.territories.begin(), telling.territories.end());
  territories.insert(territories.end(), {"", "US", "ZZ", "de", "Latn"});
  std::set<std::string> scripts = telling.scripts;
  scripts.insert({"", "Latn", "Cyrl", "Zzzz", "Xxxx", "Yiii"});
  std::set<QLocale::Language> languages;
  for (const std::string& code : telling.languages)
    languages.insert(QLocale::codeToLanguage(QString::fromStdString(code)));
  std::vector<std::string> names;
  for (const std::string& code : Codes().allLanguageCodes) {
    if (languages.count(QLocale::codeToLanguage(QString::fromStdString(code))) == 0) continue;
    for (const std::string& script : scripts)
      for (const std::string& territory : territories) names.push_back(Name({code, script, territory}));
  }
  return names;
}

}  // namespace

TEST(LocaleNameDecimalPoint, DocumentedExamples) {
  struct Example {
    const char* name;
    const char* point;
  };
  for (const Example& example : std::vector<Example>{{"de_DE.UTF-8", ","},
                                                     {"de-ch", "."},
                                                     {"sr@latin", ","},
                                                     {"ar_EG", "٫"},
                                                     {"pa_Arab", "٫"},
                                                     {"C", "."},
                                                     {"POSIX", "."},
                                                     {"", "."},
                                                     {"xx_DE", "."}})
    EXPECT_EQ(LocaleNameDecimalPoint(example.name), example.point) << example.name;
}

// Every two- and three-letter code alone, every language with every
// territory and with every script.
TEST(LocaleNameDecimalPoint, AgreesWithQtForEveryCode) {
  Corpus corpus;
  for (int length : {2, 3})
    for (const std::string& code : AllLetterCodes(length)) corpus.Check(code);
  for (const std::string& language : Codes().primaryLanguages) {
    for (const std::string& territory : Codes().territories) corpus.Check(Name({language, territory}));
    for (const std::string& script : Codes().scripts) corpus.Check(Name({language, script}));
  }
  corpus.ExpectNoMismatch("codes");
  RecordProperty("names", std::to_string(corpus.Size()));
  EXPECT_GT(corpus.Size(), 100000u);
}

// Those names in the forms and cases names come in.
TEST(LocaleNameDecimalPoint, AgreesWithQtInEveryForm) {
  const std::vector<std::string> bases = TellingNames();
  ASSERT_FALSE(bases.empty());
  Corpus corpus;
  const std::vector<std::string> endings{
      "",  ".UTF-8", ".utf8", ".ISO-8859-1", "@euro", "@latin", "@cyrillic", ".UTF-8@latin",
      "_", ".",      "@",     "-x",          " "};
  for (const std::string& base : bases)
    for (const std::string& ending : endings) corpus.Check(base + ending);
  for (const std::string& base : bases) {
    for (char separator : {'-', '.', '@'}) {
      std::string name = base;
      for (char& c : name)
        if (c == '_') c = separator;
      corpus.Check(name);
    }
    corpus.Check(Cased(base, [](int c) { return std::toupper(c); }));
    corpus.Check(Cased(base, [](int c) { return std::tolower(c); }));
    corpus.Check(TitleCased(base));
  }
  corpus.ExpectNoMismatch("forms");
  RecordProperty("names", std::to_string(corpus.Size()));
  EXPECT_GT(corpus.Size(), 100000u);
}

// Names put together from codes, bits of codes, separators, blanks and
// bytes beyond ASCII, some at random (the same every run).
TEST(LocaleNameDecimalPoint, AgreesWithQtForBrokenNames) {
  const std::vector<std::string> pieces{
      "de",    "DE",   "en",   "sr",   "pa",   "ar",       "es",   "uz",       "eng",  "ger",  "nb",
      "no",    "Latn", "latn", "LATN", "Arab", "Cyrl",     "Zzzz", "zzzz",     "Xxxx", "Yiii", "CH",
      "ch",    "IN",   "PK",   "AF",   "419",  "4190",     "41",   "001",      "ZZ",   "",     "C",
      "POSIX", "e",    "x",    "deu1", "d e",  "\xc3\xa9", "\xff", "\xc4\xb0", "UTF-8"};
  const std::string separators = "_-.@_ ";
  std::mt19937 random(21);  // a fixed seed: the same names every run
  Corpus corpus;
  constexpr int kPutTogether = 40000, kRandomBytes = 10000, kLongestPieces = 5;
  for (int count = 0; count < kPutTogether; ++count) {
    std::string name;
    const int parts = 1 + static_cast<int>(random() % kLongestPieces);
    for (int part = 0; part < parts; ++part) {
      if (part > 0 || random() % 8 == 0) name += separators[random() % separators.size()];
      name += pieces[random() % pieces.size()];
    }
    corpus.Check(name);
  }
  const std::string bytes = "abdeghinrsuzACDEHILNRSTUZ0149_-.@ \xc3\xa9\xff";
  for (int count = 0; count < kRandomBytes; ++count) {
    std::string name(random() % 12, ' ');
    for (char& c : name) c = bytes[random() % bytes.size()];
    corpus.Check(name);
  }
  corpus.ExpectNoMismatch("broken names");
  RecordProperty("names", std::to_string(corpus.Size()));
}
