// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/table/CellClipboard.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "core/errors/Errors.h"
#include "core/table/ClipboardReader.h"
#include "core/table/TableFile.h"
#include "core/text/Utf8.h"

namespace {

// A text that a reader would split, or take for a quoted one, goes in quotes.
bool NeedsQuotes(const std::string& text, bool singleColumn) {
  // Only a leading quote matters here, because a quote further on does not open a field: 5" goes
  // out as it stands, while "a" goes out as """a""".
  if (!text.empty() && text.front() == kQuote) return true;
  if (text.find_first_of("\t\r\n") != std::string::npos) return true;
  // One column has no tab between cells, so a reader would split at ";".
  return singleColumn && text.find(kSemicolon) != std::string::npos;
}

void AppendQuoted(std::string& out, const std::string& text) {
  out += kQuote;
  for (char c : text) {
    // Inside quotes a quote is written twice, so that a reader does not take it for the closing
    // one.
    if (c == kQuote) out += kQuote;
    out += c;
  }
  out += kQuote;
}

// The widest row counts, since rows may differ in length; an empty block has width 0.
int BlockWidth(const CellBlock& block) {
  std::size_t width = 0;
  for (const auto& row : block) width = std::max(width, row.size());
  return static_cast<int>(width);
}

// `whole`: the figures are the block's own; otherwise the block has at least
// as many rows and columns as were counted.
[[noreturn]] void RefuseOutside(const BlockShape& block, bool whole, const CellRange& at,
                                const TableShape& table) {
  const std::string atLeast = whole ? "" : "не меньше ";
  throw EPasteError("Вставляемый блок (строк: " + atLeast + std::to_string(block.rows) +
                    ", столбцов: " + atLeast + std::to_string(block.columns) +
                    ") не помещается в таблицу, начиная со строки " + std::to_string(at.top) + ", столбца " +
                    std::to_string(at.left + 1) + ": в таблице " +
                    std::to_string(table.rows - table.headerRows) + " строк под заголовком и " +
                    std::to_string(table.columns) + " столбцов. Таблица не изменена");
}

[[noreturn]] void RefuseLongCell() {
  throw EPasteError("Вставляемый текст не помещается в ячейку таблицы: в ячейке не больше " +
                    std::to_string(kMaxCellUnits) + " символов. Таблица не изменена");
}

[[noreturn]] void RefuseHeader() {
  throw EPasteError("В строку заголовка таблицы вставлять нельзя. Таблица не изменена");
}

// Tests the right and bottom edges and a negative left, but not the header, so callers refuse a
// target in the header first. With 5 columns and left 3, a block of 2 columns fits (3 + 2 = 5) and
// one of 3 does not.
bool FitsAt(const BlockShape& block, const CellRange& at, const TableShape& table) {
  return at.left >= 0 && at.left + block.columns <= table.columns && at.top + block.rows <= table.rows;
}

void CheckFits(const BlockShape& block, const CellRange& at, const TableShape& table) {
  if (at.top < table.headerRows) RefuseHeader();
  if (!FitsAt(block, at, table)) RefuseOutside(block, true, at, table);
}

// Refuses the block for what a reading would meet first, cell by cell:
// a text longer than a cell holds, or the block passing the table.
void CheckInReadingOrder(const CellBlock& block, const CellRange& target, const TableShape& table) {
  if (target.top < table.headerRows) RefuseHeader();
  const BlockShape whole{static_cast<int>(block.size()), BlockWidth(block)};
  // The shape of the part walked so far. It grows cell by cell, so the first cell that breaks a
  // rule decides which refusal is thrown, while the message still gives the size of the whole
  // block.
  BlockShape read;
  for (std::size_t row = 0; row < block.size(); ++row) {
    for (std::size_t col = 0; col < block[row].size(); ++col) {
      read.rows = static_cast<int>(row) + 1;
      read.columns = std::max(read.columns, static_cast<int>(col) + 1);
      // Length comes before position: a cell that is both too long and outside the table is
      // refused as too long.
      if (Utf16Length(block[row][col]) > kMaxCellUnits) RefuseLongCell();
      if (!read.isOneValue() && !FitsAt(read, target, table)) RefuseOutside(whole, true, target, table);
    }
  }
  // Catches what the loop lets through: a single value outside the table, and rows without cells,
  // which never reach the inner loop.
  if (!FitsAt(whole, target, table)) RefuseOutside(whole, true, target, table);
}

template <typename Char>
std::vector<CellWrite> PlanTextPaste(std::basic_string_view<Char> text, const CellRange& target,
                                     const TableShape& table) {
  // Empty text is no paste at all, so it returns before the header check and is not refused even
  // there.
  if (text.empty()) return {};
  if (target.top < table.headerRows) RefuseHeader();
  // One value fills the target, which is checked when the block is whole.
  const auto pastTheTable = [&](const BlockShape& block) {
    return block.longCell || (!block.isOneValue() && !FitsAt(block, target, table));
  };
  BlockReading<Char> reading = ChooseReading(text, pastTheTable);
  if (reading.tooBig) {
    // The predicate stops for a long cell as well as for a block that does not fit, so the scan's
    // shape tells which refusal applies.
    if (reading.scan.shape().longCell) RefuseLongCell();
    // Counts on from where the scan stopped, with a predicate that never stops it, only to give
    // the message better figures. Whether the scan then reached the end decides if they are given
    // as exact or as a minimum.
    reading.scan.readAtMost(kMostCharactersCounted, [](const BlockShape&) { return false; });
    RefuseOutside(reading.scan.shape(), reading.scan.complete(), target, table);
  }
  // PlanPaste checks again, and for a single value this is the first check against the table, as
  // the predicate let it pass.
  return PlanPaste(ReadBlock(text, reading.separator), target, table);
}

template <typename Char>
std::optional<std::string> TextSingleValue(std::basic_string_view<Char> text) {
  if (text.empty()) return std::nullopt;
  const BlockReading<Char> reading =
      ChooseReading(text, [](const BlockShape& block) { return block.longCell || !block.isOneValue(); });
  // Must come before the tooBig test, or an overlong cell would be reported as no single value
  // instead of being refused.
  if (reading.scan.shape().longCell) RefuseLongCell();
  if (reading.tooBig) return std::nullopt;
  return ReadBlock(text, reading.separator).front().front();
}

}  // namespace

std::string BlockToClipboardText(const CellBlock& block) {
  // With a second column the tabs settle the separator, so "1;5" next to "2" needs no quotes;
  // alone in its column it does.
  const bool singleColumn = BlockWidth(block) <= 1;
  std::string out;
  for (const auto& row : block) {
    for (std::size_t col = 0; col < row.size(); ++col) {
      if (col > 0) out += kTab;
      if (NeedsQuotes(row[col], singleColumn))
        AppendQuoted(out, row[col]);
      else
        out += row[col];
    }
    // The last row gets its line end too, so a block of one empty cell gives "\n" and stays
    // distinct from an empty block.
    out += '\n';
  }
  return out;
}

CellBlock ClipboardTextToBlock(std::string_view text) {
  if (text.empty()) return {};
  // Never stops the reading, so the separator is chosen with no limit on the block's size.
  const auto never = [](const BlockShape&) { return false; };
  return ReadBlock(text, ChooseReading(text, never).separator);
}

std::vector<CellWrite> PlanPaste(CellBlock block, const CellRange& target, const TableShape& table) {
  std::vector<CellWrite> writes;
  if (block.empty()) return writes;
  const bool oneValue = block.size() == 1 && block.front().size() == 1;
  // A single value aimed at a single cell takes the general path below, which gives the same one
  // write.
  if (oneValue && (target.columns > 1 || target.rows > 1)) {
    if (target.top < table.headerRows) RefuseHeader();
    if (Utf16Length(block.front().front()) > kMaxCellUnits) RefuseLongCell();
    // The target's own size stands in for the block's, so a fill is refused whole if any target
    // cell lies outside: 3 rows from row 4 need 7 rows in the table.
    CheckFits({target.rows, target.columns}, target, table);
    for (int row = target.top; row < target.top + target.rows; ++row)
      for (int col = target.left; col < target.left + target.columns; ++col)
        writes.push_back({col, row, block.front().front()});
    return writes;
  }
  // All checks run before the first write is planned, so a refusal never leaves a partial plan.
  // The loop below may then move the texts out, as the block was taken by value.
  CheckInReadingOrder(block, target, table);
  for (std::size_t row = 0; row < block.size(); ++row)
    for (std::size_t col = 0; col < block[row].size(); ++col)
      writes.push_back({target.left + static_cast<int>(col), target.top + static_cast<int>(row),
                        std::move(block[row][col])});
  return writes;
}

std::vector<CellWrite> PlanClipboardPaste(std::u16string_view text, const CellRange& target,
                                          const TableShape& table) {
  return PlanTextPaste(text, target, table);
}

std::vector<CellWrite> PlanClipboardPaste(std::string_view text, const CellRange& target,
                                          const TableShape& table) {
  return PlanTextPaste(text, target, table);
}

std::optional<std::string> ClipboardSingleValue(std::u16string_view text) { return TextSingleValue(text); }

void CheckPastedCellLength(std::size_t units) {
  // A text of exactly kMaxCellUnits units still passes.
  if (units > kMaxCellUnits) RefuseLongCell();
}
