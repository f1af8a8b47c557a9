// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "LocaleDecimalPointTable.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The machine builds and tests with four jobs; so does this.
constexpr int kWorkers = 4;
constexpr int kLineWidth = 100;

// Every string of `length` characters drawn from `alphabet`.
std::vector<QString> AllStrings(const QString& alphabet, int length) {
  std::vector<QString> strings{QString()};
  for (int place = 0; place < length; ++place) {
    std::vector<QString> longer;
    for (const QString& start : strings)
      for (QChar c : alphabet) longer.push_back(start + c);
    strings = std::move(longer);
  }
  return strings;
}

const QString kLower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kUpperAndDigits = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");

struct Codes {
  // By language: the primary code first, then the others in order.
  std::map<int, std::vector<QString>> languages;
  std::vector<QString> scripts;      // every script's code, as Qt writes it
  std::vector<QString> territories;  // every territory's code, upper case
};

Codes KnownCodes() {
  Codes codes;
  for (int length : {2, 3})
    for (const QString& code : AllStrings(kLower, length)) {
      const QLocale::Language language = QLocale::codeToLanguage(code);
      if (language > QLocale::C) codes.languages[language].push_back(code);
    }
  for (auto& [language, list] : codes.languages) {
    const QString primary = QLocale::languageToCode(QLocale::Language(language));
    std::stable_partition(list.begin(), list.end(), [&](const QString& code) { return code == primary; });
    if (list.front() != primary) throw std::runtime_error("a language's own code does not read back");
  }
  for (int script = 1; script <= QLocale::LastScript; ++script)
    codes.scripts.push_back(QLocale::scriptToCode(QLocale::Script(script)));
  for (int length : {2, 3})
    for (const QString& code : AllStrings(kUpperAndDigits, length)) {
      const QLocale::Territory territory = QLocale::codeToTerritory(code);
      if (territory == QLocale::AnyTerritory) continue;
      // The table names each territory by one code.
      if (QLocale::territoryToCode(territory) != code)
        throw std::runtime_error("territory code " + code.toStdString() + " names another's territory");
      codes.territories.push_back(code);
    }
  std::sort(codes.territories.begin(), codes.territories.end());
  return codes;
}

QString Name(const QString& language, const QString& script, const QString& territory) {
  QString name = language;
  if (!script.isEmpty()) name += u'_' + script;
  if (!territory.isEmpty()) name += u'_' + territory;
  return name;
}

std::string DecimalPoint(const QString& name) { return QLocale(name).decimalPoint().toStdString(); }

// One language's answers: rows by script (none, an unknown code, then each
// known one), columns by territory (none, an unknown code, then each known).
using Answers = std::vector<std::vector<std::string>>;

Answers LanguageAnswers(const QString& language, const std::vector<QString>& scripts,
                        const std::vector<QString>& territories) {
  Answers answers(scripts.size(), std::vector<std::string>(territories.size()));
  for (size_t row = 0; row < scripts.size(); ++row)
    for (size_t column = 0; column < territories.size(); ++column)
      answers[row][column] = DecimalPoint(Name(language, scripts[row], territories[column]));
  return answers;
}

bool IsConstant(const std::vector<std::string>& row) {
  return std::all_of(row.begin(), row.end(), [&](const std::string& point) { return point == row.front(); });
}

// A title-case code that names no script: the reader takes it for a script
// it does not know.
QString UnknownScript(const std::vector<QString>& known) {
  for (const QString& code : AllStrings(kLower, 3)) {
    QString candidate = QStringLiteral("X") + code;
    if (std::find(known.begin(), known.end(), candidate) == known.end()) return candidate;
  }
  throw std::runtime_error("every X script code is taken");
}

QString UnknownTerritory(const std::vector<QString>& known) {
  for (const QString& code : AllStrings(kUpperAndDigits, 2))
    if (std::find(known.begin(), known.end(), code) == known.end()) return code;
  throw std::runtime_error("every two-character territory code is taken");
}

std::string Wrapped(const std::vector<std::string>& words) {
  std::string text, line;
  for (const std::string& word : words) {
    if (!line.empty() && line.size() + 1 + word.size() > kLineWidth) {
      text += line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return text + line;
}

std::vector<std::string> Words(const std::vector<QString>& codes) {
  std::vector<std::string> words;
  words.reserve(codes.size());
  for (const QString& code : codes) words.push_back(code.toStdString());
  return words;
}

// The rows and columns every language is asked for, and its answers.
struct Grid {
  std::vector<QString> scripts;      // none, an unknown code, then the known
  std::vector<QString> territories;  // none, an unknown code, then the known
  std::vector<QString> languages;    // each language's primary code
  std::vector<Answers> answers;      // by language
};

Grid AskEveryLanguage(const Codes& codes) {
  Grid grid;
  grid.scripts = {QString(), UnknownScript(codes.scripts)};
  grid.scripts.insert(grid.scripts.end(), codes.scripts.begin(), codes.scripts.end());
  grid.territories = {QString(), UnknownTerritory(codes.territories)};
  grid.territories.insert(grid.territories.end(), codes.territories.begin(), codes.territories.end());
  for (const auto& entry : codes.languages) grid.languages.push_back(entry.second.front());
  grid.answers.resize(grid.languages.size());
  std::vector<std::thread> workers;
  workers.reserve(kWorkers);
  for (int worker = 0; worker < kWorkers; ++worker)
    workers.emplace_back([&grid, worker] {
      for (size_t index = worker; index < grid.languages.size(); index += kWorkers)
        grid.answers[index] = LanguageAnswers(grid.languages[index], grid.scripts, grid.territories);
    });
  for (std::thread& worker : workers) worker.join();
  return grid;
}

// Checks that one language's answers fit the table's form.
void CheckForm(const Answers& rows) {
  const std::vector<std::string>& base = rows[0];
  for (const std::vector<std::string>& row : rows) {
    if (row[1] != row[0]) throw std::runtime_error("an unknown territory code no longer reads as none");
    for (const std::string& point : row)
      if (point.empty() || point.find_first_of(" =:/~\n") != std::string::npos)
        throw std::runtime_error("a decimal point the table cannot hold: '" + point + "'");
    if (row != base && !IsConstant(row))
      throw std::runtime_error("a script's points depend on the territory other than the language's do");
  }
  // A code the reader does not know as a script keeps the language's own
  // point whatever follows it, which is why the lookup need not decode
  // non-ASCII text the way Qt does: any such part is unknown.
  if (!IsConstant(rows[1]) || rows[1][0] != base[0])
    throw std::runtime_error("an unknown script code no longer gives the language's own point");
}

// "codes : point TERRITORY=POINT ... / SCRIPT=POINT ...".
std::string LanguageLine(const std::vector<QString>& codes, const Answers& rows, const Grid& grid) {
  CheckForm(rows);
  const std::vector<std::string>& base = rows[0];
  std::string line;
  for (const QString& code : codes) line += code.toStdString() + ' ';
  line += ": " + base[0];
  for (size_t column = 2; column < grid.territories.size(); ++column)
    if (base[column] != base[0]) line += ' ' + grid.territories[column].toStdString() + '=' + base[column];
  std::string scriptRows;
  for (size_t row = 1; row < grid.scripts.size(); ++row)
    if (rows[row] != base)
      scriptRows +=
          ' ' + (row == 1 ? std::string("~") : grid.scripts[row].toStdString()) + '=' + rows[row][0];
  if (!scriptRows.empty()) line += " /" + scriptRows;
  return line;
}

// Codes read as no script at all: title-case codes no script has that give,
// where an unknown script would not, what no script gives, and do so for
// every territory.
std::vector<QString> AnyScriptCodes(const Codes& codes, const Grid& grid) {
  for (size_t index = 0; index < grid.languages.size(); ++index) {
    const std::vector<std::string>&base = grid.answers[index][0], &unknown = grid.answers[index][1];
    const auto differs = std::mismatch(base.begin(), base.end(), unknown.begin());
    if (differs.first == base.end()) continue;
    const QString& language = grid.languages[index];
    const QString& territory = grid.territories[differs.first - base.begin()];
    std::vector<QString> anyScripts;
    for (const QString& rest : AllStrings(kLower, 3))
      for (QChar first : kUpperAndDigits.left(26)) {
        const QString code = first + rest;
        if (std::find(codes.scripts.begin(), codes.scripts.end(), code) != codes.scripts.end() ||
            DecimalPoint(Name(language, code, territory)) != *differs.first)
          continue;
        for (const QString& each : grid.territories)
          if (DecimalPoint(Name(language, code, each)) != DecimalPoint(Name(language, QString(), each)))
            throw std::runtime_error("script code " + code.toStdString() +
                                     " reads as neither none nor unknown");
        anyScripts.push_back(code);
      }
    std::sort(anyScripts.begin(), anyScripts.end());
    return anyScripts;
  }
  throw std::runtime_error("no language tells an unknown script apart");
}

}  // namespace

std::string LocaleDecimalPointTable() {
  const Codes codes = KnownCodes();
  const Grid grid = AskEveryLanguage(codes);
  std::vector<std::string> lines;
  size_t index = 0;
  for (const auto& entry : codes.languages)
    lines.push_back(LanguageLine(entry.second, grid.answers[index++], grid));
  const std::vector<QString> anyScripts = AnyScriptCodes(codes, grid);

  std::string text =
      "// SPDX-License-Identifier: GPL-3.0-or-later\n"
      "// SPDX-FileCopyrightText: 2026 Тавремин\n"
      "\n"
      "// Generated by tools/locale from Qt " QT_VERSION_STR
      "'s locale data; do not edit. Regenerate with\n"
      "//   build/tools/locale/locale_decimal_point_table > "
      "src/platform/application/posix/LocaleDecimalPointTable.h\n"
      "// What QLocale(name).decimalPoint() answers, by the parts of the name:\n"
      "//   kScriptCodes     the script codes the name reader knows, in this case only\n"
      "//   kAnyScriptCodes  codes it reads as no script\n"
      "//   kLanguages       a line per language: its codes (any case), ':', its point,\n"
      "//                    TERRITORY=POINT where a territory (its code in upper case)\n"
      "//                    changes it, then '/' and SCRIPT=POINT for each script that\n"
      "//                    gives one point whatever the territory ('~': a script code\n"
      "//                    the reader does not know); other scripts, and no script,\n"
      "//                    follow the territories. Other territory codes read as none.\n"
      "#pragma once\n"
      "\n"
      "#include <string_view>\n"
      "\n"
      "// clang-format off\n";
  text +=
      "inline constexpr std::string_view kScriptCodes = R\"(\n" + Wrapped(Words(codes.scripts)) + ")\";\n";
  text +=
      "inline constexpr std::string_view kAnyScriptCodes = R\"(\n" + Wrapped(Words(anyScripts)) + ")\";\n";
  text += "inline constexpr std::string_view kLanguages = R\"(\n";
  for (const std::string& line : lines) text += line + '\n';
  text += ")\";\n// clang-format on\n";
  return text;
}
