// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Writes every digit the core derives from a table of number texts, so that
// the Linux build and the Windows build can be compared byte for byte
// (scripts/test-windows-core.sh runs both and compares): for each entry under
// the point and under the comma, the extended number its text reads as, to
// the bit, or the error's message; the program's formatters of it; holding
// it as a double; its square root; and the four operations and the stated
// result with the next entry.
//
//   number_identity TEXTS_FILE OUTPUT_FILE [C_LOCALE]
//
// The entries are the texts of TEXTS_FILE (one a line, written with the
// comma; lines that begin with "#" are notes), the texts and values of the
// core's conversion tables, and seeded texts (SeededNumberTexts). Output
// lines are "<separator> <index> <text|value> <shown> <results…>", fields
// separated by tabs. C_LOCALE is the C library's locale for the run (the
// program's windows switch it to the user's, and no digit may follow it).
#include <clocale>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "NumberTextTables.h"
#include "core/errors/Errors.h"
#include "core/lab/StatedResult.h"
#include "core/number/Arithmetic.h"
#include "core/number/NumberText.h"
#include "identity/SeededNumberTexts.h"

namespace {

constexpr std::uint64_t kSeed = 20261225;
constexpr int kSeededTexts = 4000;
// Enough of a long text to tell it apart; its length follows.
constexpr std::size_t kShownCharacters = 60;

struct Entry {
  std::optional<std::string> text;  // written with the comma; none for a table's value
  long double value = 0;            // the table's value when there is no text
  std::string name;
};

// Control bytes (and the backslash) as \xHH, so that every result stays on
// its line and field.
std::string Escaped(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string escaped;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte < 0x20 || byte == 0x7f || character == '\\') {
      escaped += "\\x";
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xf];
    } else {
      escaped += character;
    }
  }
  return escaped;
}

// The bytes of a value, most significant first.
std::string HexBytes(const void* value, std::size_t size) {
  static const char kHex[] = "0123456789abcdef";
  unsigned char bytes[16];
  std::memcpy(bytes, value, size);
  std::string hex;
  for (std::size_t i = size; i-- > 0;) {
    hex += kHex[bytes[i] >> 4];
    hex += kHex[bytes[i] & 0xf];
  }
  return hex;
}

// The ten bytes of the x87 format (the rest of a long double is padding).
std::string ExtendedBits(long double value) { return HexBytes(&value, 10); }

// The comma as the texts are written, or the point in its place and the
// other way round, so that each text reads as the same number under both.
std::string UnderSeparator(std::string text, const std::string& separator) {
  if (separator == ",") return text;
  for (char& character : text) {
    if (character == ',')
      character = '.';
    else if (character == '.')
      character = ',';
  }
  return text;
}

// The value with all 18 digits and its bits: two routes that must agree.
std::string Exact(long double value) {
  return NumberToGeneralText(value, 18, 10) + " " + ExtendedBits(value);
}

// What a step gives, or the message of the core's error it raises: the
// error is a result like any other here, and every other exception ends the
// run.
template <class Step>
std::string Outcome(Step step) {
  try {
    return step();
  } catch (const ELabError& error) {
    return "! " + Escaped(error.message());
  }
}

std::vector<Entry> Entries(const std::vector<std::string>& fileTexts) {
  std::vector<Entry> entries;
  entries.reserve(fileTexts.size() + kSeededTexts);  // and the tables' rows
  for (const std::string& text : fileTexts) entries.push_back({text, 0, "file"});
  for (const std::vector<ParseRow>* rows : {&ValidTextRows(), &HalfwayTextRows(), &InvalidTextRows()}) {
    for (const ParseRow& row : *rows) entries.push_back({row.text, 0, row.name});
  }
  for (const std::vector<FormatRow>* rows :
       {&FixedSevenRows(), &FixedTenRows(), &GeneralRows(), &FullPrecisionRows()}) {
    for (const FormatRow& row : *rows) entries.push_back({std::nullopt, row.value, row.name});
  }
  for (const std::string& text : SeededNumberTexts(kSeed, kSeededTexts))
    entries.push_back({text, 0, "seeded"});
  return entries;
}

std::string Shown(const Entry& entry, const std::string& separator) {
  if (!entry.text) return entry.name;
  const std::string text = UnderSeparator(*entry.text, separator);
  if (text.size() <= kShownCharacters) return Escaped(text);
  return Escaped(text.substr(0, kShownCharacters)) + "...(" + std::to_string(text.size()) + " bytes)";
}

// One line of results for an entry's value `x` and the next entry's value
// `next` (none when its text is not a number).
std::string Results(long double x, const std::optional<long double>& next) {
  using namespace Arithmetic;
  std::string line;
  const auto field = [&line](const char* label, const std::string& result) {
    line += '\t';
    line += label;
    line += ' ';
    line += result;
  };
  field("read", ExtendedBits(x));
  // The input table, the results table, the result line, the report's G.
  field("fixed7", NumberToFixedText(x, 5, 7));
  field("fixed10", NumberToFixedText(x, 5, 10));
  field("general", NumberToGeneralText(x, 5, 10));
  field("fixed3", NumberToFixedText(x, 5, 3));
  field("general18", NumberToGeneralText(x, 18, 10));
  field("fixed18", NumberToFixedText(x, 18, 18));
  field("hold", Outcome([x] {
          const double held = Hold(x);
          return HexBytes(&held, sizeof held) + " " + NumberToGeneralText(held, 18, 10);
        }));
  field("sqrt", Outcome([x] { return Exact(SquareRoot(x)); }));
  if (!next) return line;
  const long double y = *next;
  field("+", Outcome([x, y] { return Exact(Add(x, y)); }));
  field("-", Outcome([x, y] { return Exact(Subtract(x, y)); }));
  field("*", Outcome([x, y] { return Exact(Multiply(x, y)); }));
  field("/", Outcome([x, y] { return Exact(Divide(x, y)); }));
  // The stated result of a mean and a maximum error as the tables show
  // them, where both are in positional form (a scientific one may spread
  // over thousands of digits).
  const std::string mean = NumberToFixedText(x, 5, 7);
  const std::string error = NumberToFixedText(y, 5, 10);
  if (mean.find('E') == std::string::npos && error.find('E') == std::string::npos) {
    field("stated", Outcome([&mean, &error] {
            const StatedResult stated = StateResult(mean, error);
            return stated.mean + " +- " + stated.error;
          }));
  }
  return line;
}

// An entry's value under the separator, or the message of its text's error.
struct Reading {
  std::optional<long double> value;
  std::string message;
};

Reading Read(const Entry& entry, const std::string& separator) {
  if (!entry.text) return {entry.value, ""};
  try {
    return {TextToNumber(UnderSeparator(*entry.text, separator)), ""};
  } catch (const EConvertError& error) {
    return {std::nullopt, Escaped(error.message())};
  }
}

std::vector<std::string> FileTexts(std::ifstream& file) {
  std::vector<std::string> texts;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.front() != '#') texts.push_back(line);
  }
  return texts;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: number_identity TEXTS_FILE OUTPUT_FILE [C_LOCALE]\n";
    return 2;
  }
  if (argc == 4 && std::setlocale(LC_ALL, argv[3]) == nullptr) {
    std::cerr << "number_identity: the C library has no locale " << argv[3] << "\n";
    return 1;
  }
  // Binary both ways: Windows' C run-time would otherwise turn "\n" into "\r\n".
  std::ifstream input(argv[1], std::ios::binary);
  if (!input) {
    std::cerr << "number_identity: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::vector<Entry> entries = Entries(FileTexts(input));
  std::ofstream output(argv[2], std::ios::binary);
  Arithmetic::SetUpMode();
  std::size_t lines = 0;
  for (const char* separator : {".", ","}) {
    SetDecimalSeparator(separator);
    std::vector<Reading> readings;
    readings.reserve(entries.size());
    for (const Entry& entry : entries) readings.push_back(Read(entry, separator));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Reading& reading = readings[i];
      const Reading& next = readings[(i + 1) % entries.size()];
      output << separator << '\t' << i << '\t' << (entries[i].text ? "text" : "value") << '\t'
             << Shown(entries[i], separator)
             << (reading.value ? Results(*reading.value, next.value) : "\t! " + reading.message) << '\n';
      ++lines;
    }
  }
  output.close();
  if (!output) {
    std::cerr << "number_identity: cannot write " << argv[2] << "\n";
    return 1;
  }
  std::cout << "number_identity: " << entries.size() << " entries, " << lines << " result lines\n";
  return 0;
}
