// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/posix/LocaleNameDecimalPoint.h"

#include <cstdlib>

#include "platform/application/posix/LocaleDecimalPointTable.h"

namespace {

constexpr std::string_view kCLocalePoint = ".";
constexpr std::string_view kPartEnds = "_-.@";
constexpr std::string_view kWordEnds = " \n";
constexpr std::string_view kUnknownScript = "~";

// The parts of a name, each up to the next separator.
class NameParts {
 public:
  explicit NameParts(std::string_view name) : rest_(name) {}
  // The next part; empty when the name ended or two separators meet.
  std::string_view Next() {
    const size_t end = rest_.find_first_of(kPartEnds);
    const std::string_view part = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    return part;
  }

 private:
  std::string_view rest_;
};

// Calls `visit` with each word of `words` (parted by blanks and line ends)
// until it returns true.
template <typename Visit>
bool AnyWord(std::string_view words, Visit visit) {
  while (!words.empty()) {
    const size_t end = words.find_first_of(kWordEnds);
    if (end != 0 && visit(words.substr(0, end))) return true;
    if (end == std::string_view::npos) break;
    words.remove_prefix(end + 1);
  }
  return false;
}

bool HasWord(std::string_view words, std::string_view word) {
  return AnyWord(words, [word](std::string_view each) { return each == word; });
}

std::string Cased(std::string_view text, bool upper) {
  std::string cased(text);
  for (char& c : cased) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return cased;
}

// The language's line of kLanguages: "codes : point exceptions"; empty when
// no language has the code. Found by searching the whole table for the code,
// which is quicker than reading it line by line.
std::string_view LanguageLine(std::string_view code) {
  const std::string_view table = kLanguages;
  for (size_t at = table.find(code); at != std::string_view::npos; at = table.find(code, at + 1)) {
    const size_t lineStart = at == 0 ? 0 : table.rfind('\n', at - 1) + 1;
    const std::string_view line = table.substr(lineStart, table.find('\n', at) - lineStart);
    const size_t start = at - lineStart, end = start + code.size();
    const bool wholeWord = (start == 0 || line[start - 1] == ' ') && end < line.size() && line[end] == ' ';
    if (wholeWord && end <= line.find(" : ")) return line;
  }
  return {};
}

// The point after "key=" among the words, or `otherwise`.
std::string_view PointFor(std::string_view words, std::string_view key, std::string_view otherwise) {
  std::string_view point = otherwise;
  AnyWord(words, [&](std::string_view word) {
    if (word.size() <= key.size() || word.substr(0, key.size()) != key || word[key.size()] != '=')
      return false;
    point = word.substr(key.size() + 1);
    return true;
  });
  return point;
}

}  // namespace

std::string LocaleNameDecimalPoint(std::string_view name) {
  NameParts parts(name);
  const std::string_view languageCode = parts.Next();
  constexpr size_t kShortestCode = 2, kLongestCode = 3;
  if (languageCode.size() < kShortestCode || languageCode.size() > kLongestCode)
    return std::string(kCLocalePoint);
  const std::string_view line = LanguageLine(Cased(languageCode, false));
  if (line.empty()) return std::string(kCLocalePoint);

  // A part of four characters is a script, and a territory may follow it;
  // any other part is a territory. An empty part ends the name.
  std::string_view script, territory = parts.Next();
  constexpr size_t kScriptCodeLength = 4;
  if (territory.size() == kScriptCodeLength) {
    script = territory;
    territory = parts.Next();
  }
  if (HasWord(kAnyScriptCodes, script)) script = {};
  if (!script.empty() && !HasWord(kScriptCodes, script)) script = kUnknownScript;

  std::string_view rest = line.substr(line.find(" : ") + 3);
  const size_t pointEnd = rest.find(' ');
  const std::string_view languagePoint = rest.substr(0, pointEnd);
  rest = pointEnd == std::string_view::npos ? std::string_view() : rest.substr(pointEnd + 1);
  const size_t scriptsStart = rest.find('/');
  const std::string_view territories = rest.substr(0, scriptsStart);
  const std::string_view scripts =
      scriptsStart == std::string_view::npos ? std::string_view() : rest.substr(scriptsStart + 1);

  const std::string_view byTerritory =
      territory.empty() ? languagePoint : PointFor(territories, Cased(territory, true), languagePoint);
  return std::string(script.empty() ? byTerritory : PointFor(scripts, script, byTerritory));
}

std::string NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}
