// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/table/CsvTable.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "core/errors/Errors.h"
#include "core/text/CellCharacters.h"
#include "core/text/QuotedText.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kSeparator = ';';
constexpr char kQuote = '"';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool NeedsQuotes(const std::string& field) {
  if (field.empty()) return false;
  if (IsBlank(field.front()) || IsBlank(field.back())) return true;
  return field.find_first_of(";\"\r\n") != std::string::npos;
}

void AppendField(std::string& out, const std::string& field) {
  if (!NeedsQuotes(field)) {
    out += field;
    return;
  }
  out += kQuote;
  for (char c : field) {
    if (c == kQuote) out += kQuote;
    out += c;
  }
  out += kQuote;
}

[[noreturn]] void Reject(const std::string& fileName, int line, const std::string& reason) {
  throw EFileError("Файл «" + fileName + "», строка " + std::to_string(line) + ": " + reason);
}

// The length of the UTF-8 sequence at `pos`, or 0 when it is not well formed
// (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  if (byte(pos + 1) < low || byte(pos + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(pos + i) < 0x80 || byte(pos + i) > 0xBF) return 0;
  }
  return length;
}

void CheckUtf8(std::string_view text, const std::string& fileName) {
  int line = 1;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, pos);
    if (length == 0) Reject(fileName, line, "текст не в кодировке UTF-8");
    if (text[pos] == '\n') ++line;
    pos += length;
  }
}

struct Field {
  std::string text;
  int line;  // where the field starts
};
using Record = std::vector<Field>;

// Splits the text into records of fields; `lines[i]` is the line on which
// record i starts, for the messages about it.
class CsvParser {
 public:
  CsvParser(std::string_view text, const std::string& fileName) : text_(text), fileName_(fileName) {}

  void Parse(std::vector<Record>& records, std::vector<int>& lines) {
    while (pos_ < text_.size()) {
      lines.push_back(line_);
      records.push_back(ParseRecord());
    }
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return text_[pos_]; }

  // True, having consumed it, when a line end (CRLF or LF) or the end of the text is next.
  bool TakeLineEnd() {
    if (AtEnd()) return true;
    if (Peek() == '\n') {
      ++pos_;
      ++line_;
      return true;
    }
    if (Peek() == '\r') {
      if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') {
        pos_ += 2;
        ++line_;
        return true;
      }
      Reject(fileName_, line_, "символ CR без LF вне кавычек");
    }
    return false;
  }

  Record ParseRecord() {
    Record record;
    for (;;) {
      const int line = line_;
      record.push_back({AtEnd() || Peek() != kQuote ? ParsePlainField() : ParseQuotedField(), line});
      if (TakeLineEnd()) return record;
      // A field ends at a separator, a line end or the end of the text.
      ++pos_;
    }
  }

  std::string ParsePlainField() {
    const std::size_t start = pos_;
    while (!AtEnd() && Peek() != kSeparator && Peek() != '\n' && Peek() != '\r') {
      if (Peek() == kQuote) Reject(fileName_, line_, "кавычка внутри поля без кавычек");
      ++pos_;
    }
    std::string field(text_.substr(start, pos_ - start));
    if (!field.empty() && (IsBlank(field.front()) || IsBlank(field.back()))) {
      Reject(fileName_, line_, "поле с пробелом в начале или в конце не заключено в кавычки");
    }
    return field;
  }

  std::string ParseQuotedField() {
    const int openingLine = line_;
    ++pos_;  // the opening quote
    std::string field;
    for (;;) {
      if (AtEnd()) Reject(fileName_, openingLine, "не закрыта кавычка поля");
      const char c = Peek();
      ++pos_;
      if (c == kQuote) {
        if (AtEnd() || Peek() != kQuote) break;
        ++pos_;  // a doubled quote stands for one
      } else if (c == '\n') {
        ++line_;
      }
      field += c;
    }
    if (!AtEnd() && Peek() != kSeparator && Peek() != '\n' && Peek() != '\r') {
      Reject(fileName_, line_, "после закрывающей кавычки нет «;» или конца строки");
    }
    return field;
  }

  std::string_view text_;
  const std::string& fileName_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// A cell may not hold what no one can type into it. The field counts from 1;
// its line is the character's too, since a line feed is refused itself.
void RejectForbiddenCharacter(const std::string& fileName, const Field& field, std::size_t fieldNumber) {
  const auto found = FindForbiddenCharacter(field.text);
  if (!found) return;
  throw EFileError("Файл «" + fileName + "», строка " + std::to_string(field.line) + ", поле " +
                   std::to_string(fieldNumber) + ": " + DescribeForbiddenCharacter(found->codePoint));
}

bool IsEmptyRecord(const Record& record) { return record.size() == 1 && record[0].text.empty(); }

[[noreturn]] void RejectRecordCount(const std::string& fileName, std::size_t records, std::size_t rows) {
  throw EFileError("Файл «" + fileName + "»: записей в нём " + std::to_string(records) + ", а нужно " +
                   std::to_string(rows) + ", по одной на строку таблицы");
}

// Whether the file has a record for each table row and the records after
// them are as a save writes them: none, or an empty one and at least one
// after it. Anything else is a wrong count of records, as it was before a
// file held more than the table.
bool TableIsFollowedAsSaved(const std::vector<Record>& records, std::size_t rows) {
  if (records.size() == rows) return true;
  return records.size() > rows + 1 && IsEmptyRecord(records[rows]);
}

// The labelled records after the table's and its empty record.
// Precondition: TableIsFollowedAsSaved.
TableFileTexts ReadLabelledRecords(const std::vector<Record>& records, const std::vector<int>& lines,
                                   std::size_t rows, const std::string& fileName) {
  TableFileTexts texts;
  for (std::size_t r = rows + 1; r < records.size(); ++r) {
    const Record& record = records[r];
    if (record.size() != 2) {
      Reject(fileName, lines[r],
             "полей в записи после таблицы: " + std::to_string(record.size()) +
                 ", а нужно 2: название и значение");
    }
    RejectForbiddenCharacter(fileName, record[0], 1);
    const std::string& label = record[0].text;
    const LabelledText* known = nullptr;
    for (const LabelledText& candidate : kLabelledTexts) {
      if (candidate.label == label) known = &candidate;
    }
    if (known == nullptr) {
      Reject(fileName, lines[r],
             "неизвестная запись «" + ShortenedText(label) + "»; после таблицы бывают только записи «" +
                 std::string(kStudentCoefficientLabel) + "», «" + std::string(kStudentLabel) + "» и «" +
                 std::string(kGroupLabel) + "»");
    }
    std::optional<std::string>& text = texts.*(known->text);
    if (text) Reject(fileName, lines[r], "запись «" + label + "» уже была");
    RejectForbiddenCharacter(fileName, record[1], 2);
    text = record[1].text;
  }
  return texts;
}

}  // namespace

std::string TableToCsv(const CellTable& table, const TableFileTexts& texts) {
  std::string out(kByteOrderMark);
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int column = 0; column < table.columnCount(); ++column) {
      if (column > 0) out += kSeparator;
      AppendField(out, table.cell(column, row));
    }
    out += "\r\n";
  }
  bool separated = false;
  for (const LabelledText& labelled : kLabelledTexts) {
    const std::optional<std::string>& text = texts.*(labelled.text);
    if (!text) continue;
    if (!separated) out += "\r\n";
    separated = true;
    AppendField(out, std::string(labelled.label));
    out += kSeparator;
    AppendField(out, *text);
    out += "\r\n";
  }
  return out;
}

TableFileTexts CsvToTable(std::string_view csv, const std::string& fileName, CellTable& table) {
  if (csv.starts_with(kByteOrderMark)) csv.remove_prefix(kByteOrderMark.size());
  CheckUtf8(csv, fileName);

  std::vector<Record> records;
  std::vector<int> lines;
  CsvParser(csv, fileName).Parse(records, lines);

  const auto rows = static_cast<std::size_t>(table.rowCount());
  const auto columns = static_cast<std::size_t>(table.columnCount());
  for (std::size_t r = 0; r < records.size() && r < rows; ++r) {
    if (records[r].size() != columns) {
      Reject(fileName, lines[r],
             "полей в записи: " + std::to_string(records[r].size()) + ", а нужно " + std::to_string(columns));
    }
  }
  if (!TableIsFollowedAsSaved(records, rows)) RejectRecordCount(fileName, records.size(), rows);
  for (std::size_t c = 0; c < columns; ++c) {
    if (records[0][c].text != table.cell(static_cast<int>(c), 0)) {
      Reject(fileName, lines[0], "первая запись не совпадает с заголовком таблицы");
    }
  }

  for (std::size_t r = 1; r < rows; ++r) {
    for (std::size_t c = 0; c < columns; ++c) RejectForbiddenCharacter(fileName, records[r][c], c + 1);
  }
  TableFileTexts texts = ReadLabelledRecords(records, lines, rows, fileName);

  // Every check is behind us, so the table changes all at once or not at all.
  for (std::size_t r = 1; r < rows; ++r) {
    for (std::size_t c = 0; c < columns; ++c) {
      table.setCell(static_cast<int>(c), static_cast<int>(r), records[r][c].text);
    }
  }
  return texts;
}
