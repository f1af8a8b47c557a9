// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Blocks of cells on the clipboard, as spreadsheets exchange them: one line
// per row, the cells of a row separated by tabs.
//
// Writing puts each cell's text as it stands, a row ending in LF, and quotes a
// text as in RFC 4180 only where a reader would otherwise split it:
//   {{"1", "0,5"}, {"2", ""}}   ->  "1\t0,5\n2\t\n"
//   {{"a\tb"}}                  ->  "\"a\tb\"\n"
//
// Reading takes tab- or semicolon-separated text (tabs win when both occur
// outside quotes), lines ended by CR LF, LF or CR, one final line end ignored,
// and RFC 4180 quoting; a quote that is never closed is an ordinary character.
// Rows may differ in length: a short row brings only the cells it has.
//   "0,12;1,5\r\n0,13;1,4\r\n"  ->  {{"0,12", "1,5"}, {"0,13", "1,4"}}
//   "\"1;5\";2"                 ->  {{"1;5", "2"}}
//   ""                          ->  {}  (nothing to paste)
//   "\n"                        ->  {{""}}  (one empty value)
//
// Planning a paste places a block in a table whose first rows are a fixed
// header: from the target's top-left cell on, or, when the block is one value
// and the target more than one cell, into every cell of the target. A block
// that would reach past the table or into the header, or holds a cell longer
// than a cell may be (kMaxCellUnits, TableFile.h), is refused as a whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/CellBlock.h"

std::string BlockToClipboardText(const CellBlock& block);
CellBlock ClipboardTextToBlock(std::string_view text);

struct CellRange {
  int left = 0;
  int top = 0;
  int columns = 1;
  int rows = 1;
};

struct TableShape {
  int columns = 0;
  int rows = 0;
  int headerRows = 0;  // rows 0 ... headerRows - 1 take no paste
};

struct CellWrite {
  int column;
  int row;
  std::string text;
  bool operator==(const CellWrite&) const = default;
};

// The writes of a paste of `block` into `target`, in row order. Throws
// EPasteError, naming the block's size and where it starts, when the block
// does not fit below the header, or naming kMaxCellUnits when a cell's text
// has more UTF-16 units (Utf16Length, Utf8.h); of the two, the one a reading
// cell by cell meets first. Nothing is to be written then.
std::vector<CellWrite> PlanPaste(CellBlock block, const CellRange& target, const TableShape& table);

// PlanPaste(ClipboardTextToBlock(text), ...) for a clipboard text as the
// window system gives it (UTF-16) or as UTF-8, read only as far as it takes
// to know the block will not fit: the refusal comes after the rows and
// columns that pass the table, and at most a million characters more
// counted for the message, which says "не меньше" of figures it could not
// count to the end. A cell longer than kMaxCellUnits is refused once that
// many units and one more are read. No cell's text is made before the whole
// block is known to fit. Only a quote opening a field makes the reading look
// ahead, without copying, for the quote that closes it.
std::vector<CellWrite> PlanClipboardPaste(std::u16string_view text, const CellRange& target,
                                          const TableShape& table);
std::vector<CellWrite> PlanClipboardPaste(std::string_view text, const CellRange& target,
                                          const TableShape& table);

// The text's one value when it is a block of one cell, read no further than
// it takes to see a second one. Throws EPasteError, as a paste would, when a
// cell read to tell is longer than kMaxCellUnits.
std::optional<std::string> ClipboardSingleValue(std::u16string_view text);

// Throws EPasteError, as a paste of a long cell does, when a cell's text
// would have more than kMaxCellUnits UTF-16 units after a paste.
void CheckPastedCellLength(std::size_t units);
