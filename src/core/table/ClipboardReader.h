// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The reader of a pasted block (CellClipboard.h says what it takes): the
// fields of a clipboard text, scanned in place over UTF-8 or UTF-16 without
// copying, the shape of the block they make, read only as far as a paste
// needs to know whether it fits, and the separator the text takes. Only the
// clipboard's planning of a paste uses it.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/CellBlock.h"
#include "core/table/TableFile.h"
#include "core/text/Utf8.h"

inline constexpr char kTab = '\t';
inline constexpr char kSemicolon = ';';
inline constexpr char kQuote = '"';

inline void AppendUtf8(std::string& out, std::string_view text) { out += text; }
// Separators, quotes and line ends are ASCII, so no field splits a pair; a
// surrogate without its partner becomes U+FFFD.
void AppendUtf8(std::string& out, std::u16string_view text);

// The UTF-16 units of a field's text counted as the field is scanned, less
// one for each doubled quote, which stands for one.
template <typename Char>
class FieldUnits {
 public:
  explicit FieldUnits(std::size_t doubledQuotes = 0) : doubledQuotes_(doubledQuotes) {}

  void add(Char c) {
    if constexpr (sizeof(Char) == 1)
      utf8_.add(static_cast<unsigned char>(c));
    else
      ++utf16_;
  }
  bool exceed(std::size_t most) const {
    const std::size_t counted = sizeof(Char) == 1 ? utf8_.units() : utf16_;
    return counted > doubledQuotes_ && counted - doubledQuotes_ > most;
  }

 private:
  std::size_t doubledQuotes_;
  Utf16UnitCount utf8_;
  std::size_t utf16_ = 0;
};

// The fields of a clipboard text read with one separator, in order, over
// UTF-8 (char) or UTF-16 (char16_t, as the window system gives it) without
// copying the text: a field is located, and its text made only on request.
// A scanner given a most a field's text may hold scans a longer field only
// that far, gives it as too long, and goes on to the rest of it when asked
// for the next field.
template <typename Char>
class FieldScanner {
 public:
  struct Field {
    std::size_t begin;
    std::size_t end;
    std::size_t closingQuote;  // npos for a plain field
    bool endsRow;
    bool tooLong = false;     // its text holds more than the most; `end` is where the scan stopped
    bool restOfLong = false;  // no field, but the rest of the one before, which was too long
  };

  static constexpr std::size_t kAnyLength = std::string_view::npos;

  FieldScanner(std::basic_string_view<Char> text, char separator, std::size_t mostUnits)
      : text_(text), separator_(static_cast<Char>(separator)), mostUnits_(mostUnits) {}

  bool atEnd() const { return done_; }
  bool cut() const { return cut_; }
  std::size_t position() const { return pos_; }

  // From here on nothing at or past `limit` is read: the scan ends there, or
  // before a quoted field whose closing quote would lie beyond it.
  void stopAt(std::size_t limit) {
    if (limit >= text_.size()) return;
    text_ = text_.substr(0, limit);
    cut_ = true;
    done_ = done_ || pos_ >= limit;
  }

  // Precondition: !atEnd(). A quote opening the field quotes it up to the
  // next lone quote; one never closed is an ordinary character.
  std::optional<Field> next() {
    Field field{pos_, pos_, std::string_view::npos, true};
    if (inLongField_) {
      inLongField_ = false;
      field.restOfLong = true;
      while (pos_ < text_.size() && !EndsField(text_[pos_])) ++pos_;
      return finishedAt(field);
    }
    std::size_t doubledQuotes = 0;
    if (pos_ < text_.size() && text_[pos_] == Char{kQuote}) {
      const std::size_t close = ClosingQuote(pos_ + 1, doubledQuotes);
      if (close == std::string_view::npos && cut_) {
        done_ = true;  // closed or not, only the rest of the text can tell
        return std::nullopt;
      }
      if (close != std::string_view::npos) {
        field.begin = pos_ + 1;
        field.closingQuote = close;
        pos_ = close + 1;  // whatever stands between the quote and the separator is kept
      } else {
        doubledQuotes = 0;  // an ordinary character, as are the quotes after it
      }
    }
    if (mostUnits_ == kAnyLength) {
      while (pos_ < text_.size() && !EndsField(text_[pos_])) ++pos_;
      return finishedAt(field);
    }
    FieldUnits<Char> units(doubledQuotes);
    if (field.closingQuote != std::string_view::npos) {
      for (std::size_t i = field.begin; i < field.closingQuote && !units.exceed(mostUnits_); ++i)
        units.add(text_[i]);
    }
    while (pos_ < text_.size() && !EndsField(text_[pos_]) && !units.exceed(mostUnits_))
      units.add(text_[pos_++]);
    field.tooLong = units.exceed(mostUnits_);
    if (field.tooLong && pos_ < text_.size() && !EndsField(text_[pos_])) {
      inLongField_ = true;  // the rest of it is no concern of the paste, which is refused
      field.end = pos_;
      field.endsRow = false;
      return field;
    }
    return finishedAt(field);
  }

  // Precondition: the scanner reads fields of any length.
  std::string textOf(const Field& field) const {
    assert(!field.tooLong && !field.restOfLong);
    std::string value;
    if (field.closingQuote == std::string_view::npos) {
      AppendUtf8(value, text_.substr(field.begin, field.end - field.begin));
      return value;
    }
    // A doubled quote inside stands for one.
    for (std::size_t i = field.begin;;) {
      const std::size_t quote = FindQuote(i, field.closingQuote);
      AppendUtf8(value, text_.substr(i, quote - i));
      if (quote == field.closingQuote) break;
      value += kQuote;
      i = quote + 2;
    }
    AppendUtf8(value, text_.substr(field.closingQuote + 1, field.end - field.closingQuote - 1));
    return value;
  }

 private:
  static bool IsLineEnd(Char c) { return c == Char{'\r'} || c == Char{'\n'}; }
  bool EndsField(Char c) const { return c == separator_ || IsLineEnd(c); }

  // The field ends at pos_: the separator or line end there is passed.
  Field finishedAt(Field field) {
    field.end = pos_;
    if (pos_ == text_.size()) {
      done_ = true;
    } else if (text_[pos_] == separator_) {
      field.endsRow = false;
      ++pos_;
    } else {
      pos_ += text_[pos_] == Char{'\r'} && pos_ + 1 < text_.size() && text_[pos_ + 1] == Char{'\n'} ? 2 : 1;
      done_ = pos_ == text_.size();  // the final line end ends the last row, not a new one
    }
    return field;
  }

  std::size_t FindQuote(std::size_t from, std::size_t to) const {
    const auto first = text_.begin() + static_cast<std::ptrdiff_t>(std::min(from, to));
    return static_cast<std::size_t>(
        std::find(first, text_.begin() + static_cast<std::ptrdiff_t>(to), Char{kQuote}) - text_.begin());
  }

  // The lone quote closing a quoted field that opened before `from`, or
  // npos; `doubled` counts the doubled quotes before it.
  std::size_t ClosingQuote(std::size_t from, std::size_t& doubled) const {
    for (std::size_t i = FindQuote(from, text_.size()); i < text_.size();
         i = FindQuote(i + 2, text_.size()), ++doubled) {
      if (i + 1 == text_.size() || text_[i + 1] != Char{kQuote}) return i;
    }
    return std::string_view::npos;
  }

  std::basic_string_view<Char> text_;
  Char separator_;
  std::size_t mostUnits_;
  std::size_t pos_ = 0;
  bool done_ = false;
  bool cut_ = false;
  bool inLongField_ = false;
};

// Once a block is known not to fit, it is counted on for this many more
// characters (about a millisecond), so the refusal names the whole size of
// any block a person copies; a longer text is not read any further.
inline constexpr std::size_t kMostCharactersCounted = std::size_t{1} << 20;

// How far a reading with one separator has come: the rows begun, the
// widest of them, and whether a cell's text was longer than a cell holds.
// None of them ever shrinks or is undone as the reading goes on.
struct BlockShape {
  int rows = 0;
  int columns = 0;
  bool longCell = false;
  bool isOneValue() const { return rows == 1 && columns == 1; }
};

template <typename Char>
class ShapeScan {
 public:
  ShapeScan(std::basic_string_view<Char> text, char separator) : fields_(text, separator, kMaxCellUnits) {}

  // Reads on until `stop` holds for the shape or the text ends. True when `stop` held.
  template <typename Stop>
  bool readUntil(Stop stop) {
    while (!fields_.atEnd()) {
      const auto field = fields_.next();
      if (!field) break;
      if (!field->restOfLong) {
        if (rowFields_ == 0) ++shape_.rows;
        shape_.columns = std::max(shape_.columns, ++rowFields_);
      }
      shape_.longCell = shape_.longCell || field->tooLong;
      if (field->endsRow) rowFields_ = 0;
      if (stop(shape_)) return true;
    }
    return false;
  }

  // The same, reading on for `characters` more at most, and never further
  // than that afterwards.
  template <typename Stop>
  bool readAtMost(std::size_t characters, Stop stop) {
    fields_.stopAt(fields_.position() + characters);
    return readUntil(stop);
  }

  const BlockShape& shape() const { return shape_; }
  bool complete() const { return fields_.atEnd() && !fields_.cut(); }

 private:
  FieldScanner<Char> fields_;
  BlockShape shape_;
  int rowFields_ = 0;
};

template <typename Char>
CellBlock ReadBlock(std::basic_string_view<Char> text, char separator) {
  CellBlock rows;
  if (text.empty()) return rows;
  FieldScanner<Char> fields(text, separator, FieldScanner<Char>::kAnyLength);
  std::vector<std::string> row;
  while (!fields.atEnd()) {
    const auto field = fields.next();
    row.push_back(fields.textOf(*field));
    if (field->endsRow) {
      rows.push_back(std::move(row));
      row.clear();
    }
  }
  return rows;
}

// A text's reading with the separator it takes, tabs when any row has a tab
// outside quotes, else semicolons, read only until `tooBig` holds for its
// shape: no shape shrinks as a reading goes on, so the rest of the text
// could not make the block fit. Without `tooBig`, the scan is whole.
template <typename Char>
struct BlockReading {
  ShapeScan<Char> scan;
  char separator;
  bool tooBig;
};

template <typename Char, typename TooBig>
BlockReading<Char> ChooseReading(std::basic_string_view<Char> text, TooBig tooBig) {
  const auto severalColumns = [](const BlockShape& shape) { return shape.columns > 1; };
  ShapeScan<Char> tabs(text, kTab);
  tabs.readUntil([&](const BlockShape& shape) { return severalColumns(shape) || tooBig(shape); });
  if (severalColumns(tabs.shape())) {
    const bool big = tooBig(tabs.shape()) || tabs.readUntil(tooBig);
    return {tabs, kTab, big};
  }
  ShapeScan<Char> semicolons(text, kSemicolon);
  // Too big read either way. The message names the reading the text takes,
  // as far as a bounded look for a row with tabs can tell.
  if (semicolons.readUntil(tooBig)) {
    if (tabs.readAtMost(kMostCharactersCounted, severalColumns)) return {tabs, kTab, true};
    return {semicolons, kSemicolon, true};
  }
  if (!tabs.complete() && tabs.readUntil(severalColumns)) {
    const bool big = tooBig(tabs.shape()) || tabs.readUntil(tooBig);
    return {tabs, kTab, big};
  }
  return {semicolons, kSemicolon, false};
}
