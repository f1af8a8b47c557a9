/*
 * Turns a block of cells into clipboard text and back, and plans where a pasted block lands in a
 * table. Writing and reading share one quoting rule, so a cell holding tabs, line ends or a
 * leading quote comes back as one cell. Reading tries tabs first and falls back to semicolons.
 * Planning checks the whole block against the table before it lists a single write, so a refused
 * paste throws with nothing planned.
 */
#include "CellClipboard.h"

#include <algorithm>
#include <cstddef>

#include "Errors.h"

namespace {

constexpr char kTab = '\t';
constexpr char kSemicolon = ';';
constexpr char kQuote = '"';

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// A text that a reader would split, or take for a quoted one, goes in quotes.
bool NeedsQuotes(const std::string& text, bool singleColumn) {
  // A quote matters only as the first character, because ReadField looks for an opening one only
  // there; a"b goes out bare.
  if (!text.empty() && text.front() == kQuote) return true;
  if (text.find_first_of("\t\r\n") != std::string::npos) return true;
  // One column has no tab between cells, so a reader would split at ";".
  return singleColumn && text.find(kSemicolon) != std::string::npos;
}

void AppendQuoted(std::string& out, const std::string& text) {
  out += kQuote;
  for (char c : text) {
    // Inner quotes are doubled so the reader can tell them from the closing one: "a is written as
    // """a".
    if (c == kQuote) out += kQuote;
    out += c;
  }
  out += kQuote;
}

// Reads one field from `pos`, leaving `pos` on the separator, line end or end
// of text after it.
std::string ReadField(std::string_view text, std::size_t& pos, char separator) {
  const auto endsField = [&](std::size_t i) {
    return i == text.size() || text[i] == separator || IsLineEnd(text[i]);
  };
  std::string value;
  if (pos < text.size() && text[pos] == kQuote) {
    std::size_t i = pos + 1;
    bool closed = false;
    while (i < text.size()) {
      if (text[i] == kQuote) {
        if (i + 1 < text.size() && text[i + 1] == kQuote) {
          value += kQuote;
          i += 2;
          continue;
        }
        closed = true;
        ++i;
        break;
      }
      value += text[i++];
    }
    // An unclosed field has not moved pos, so it is read again from its opening quote: "ab, a tab
    // and c give the two cells "ab and c.
    if (closed) {
      // Whatever stands between the closing quote and the separator is kept.
      while (!endsField(i)) value += text[i++];
      pos = i;
      return value;
    }
    value.clear();  // never closed: the quote is an ordinary character
  }
  while (!endsField(pos)) value += text[pos++];
  return value;
}

CellBlock ReadBlock(std::string_view text, char separator) {
  CellBlock rows;
  std::vector<std::string> row;
  std::size_t pos = 0;
  while (true) {
    row.push_back(ReadField(text, pos, separator));
    // A text that ends in a separator still gets its last, empty cell: 1;2; reads as three cells.
    if (pos == text.size()) {
      rows.push_back(std::move(row));
      break;
    }
    if (text[pos] == separator) {
      ++pos;
      continue;
    }
    // CR LF is stepped over as one line end; taken singly, it would put an empty row after each
    // line.
    pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
    rows.push_back(std::move(row));
    // A moved-from vector has no specified content, so it is cleared before reuse.
    row.clear();
    if (pos == text.size()) break;  // the final line end ends the last row, not a new one
  }
  return rows;
}

bool HasSeveralColumns(const CellBlock& block) {
  return std::any_of(block.begin(), block.end(), [](const auto& row) { return row.size() > 1; });
}

int BlockWidth(const CellBlock& block) {
  std::size_t width = 0;
  for (const auto& row : block) width = std::max(width, row.size());
  return static_cast<int>(width);
}

[[noreturn]] void RefuseOutside(int blockRows, int blockColumns, const CellRange& at,
                                const TableShape& table) {
  // The column is counted from zero and shown from one, so left = 2 reads as column 3.
  throw EPasteError("Вставляемый блок (строк: " + std::to_string(blockRows) + ", столбцов: " +
                    std::to_string(blockColumns) + ") не помещается в таблицу, начиная со строки " +
                    std::to_string(at.top) + ", столбца " + std::to_string(at.left + 1) + ": в таблице " +
                    std::to_string(table.rows - table.headerRows) + " строк под заголовком и " +
                    std::to_string(table.columns) + " столбцов. Таблица не изменена");
}

void CheckFits(int blockRows, int blockColumns, const CellRange& at, const TableShape& table) {
  if (at.top < table.headerRows)
    throw EPasteError("В строку заголовка таблицы вставлять нельзя. Таблица не изменена");
  // The sums are one past the last cell, so equality still fits: in 6 columns, a block 2 wide fits
  // at left = 4, one 3 wide does not.
  if (at.left < 0 || at.left + blockColumns > table.columns || at.top + blockRows > table.rows)
    RefuseOutside(blockRows, blockColumns, at, table);
}

}  // namespace

std::string BlockToClipboardText(const CellBlock& block) {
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
    out += '\n';
  }
  return out;
}

CellBlock ClipboardTextToBlock(std::string_view text) {
  if (text.empty()) return {};
  CellBlock byTabs = ReadBlock(text, kTab);
  // One tab outside quotes settles it for the whole text, and semicolons then stay in their cells.
  if (HasSeveralColumns(byTabs)) return byTabs;
  return ReadBlock(text, kSemicolon);
}

std::vector<CellWrite> PlanPaste(const CellBlock& block, const CellRange& target, const TableShape& table) {
  std::vector<CellWrite> writes;
  if (block.empty()) return writes;
  const bool oneValue = block.size() == 1 && block.front().size() == 1;
  // A single value fills the whole selection; any other block uses only the selection's top left
  // corner.
  if (oneValue && (target.columns > 1 || target.rows > 1)) {
    CheckFits(target.rows, target.columns, target, table);
    for (int row = target.top; row < target.top + target.rows; ++row)
      for (int col = target.left; col < target.left + target.columns; ++col)
        writes.push_back({col, row, block.front().front()});
    return writes;
  }
  // The widest row decides the fit; shorter rows plan no writes for the cells they lack.
  CheckFits(static_cast<int>(block.size()), BlockWidth(block), target, table);
  for (std::size_t row = 0; row < block.size(); ++row)
    for (std::size_t col = 0; col < block[row].size(); ++col)
      writes.push_back(
          {target.left + static_cast<int>(col), target.top + static_cast<int>(row), block[row][col]});
  return writes;
}
