// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The table file reader on arbitrary bytes: it must fill the table or throw
// EFileError with the table left as it was, nothing else. A table it accepts,
// and the texts beside it, hold no character a cell may not hold, and written
// back with TableToCsv and read again they give the same table and texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/errors/Errors.h"
#include "core/table/CellTable.h"
#include "core/table/CsvTable.h"
#include "core/text/CellCharacters.h"

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 11;

// The input window's header row, which a file must repeat as its first record.
CellGrid InputTableHeader() {
  CellGrid table(kColumns, kRows);
  table.setCell(0, 0, "Количество опытов");
  table.setCell(1, 0, "      h");
  table.setCell(2, 0, "      L1");
  table.setCell(3, 0, "       L2");
  for (int row = 1; row < kRows; ++row) table.setCell(0, row, std::to_string(row));
  return table;
}

bool SameCells(const CellTable& a, const CellTable& b) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (a.cell(column, row) != b.cell(column, row)) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const CellGrid before = InputTableHeader();
  CellGrid table = before;
  TableFileTexts texts;
  try {
    texts = CsvToTable(bytes, "fuzz.csv", table);
  } catch (const EFileError&) {
    if (!SameCells(table, before)) std::abort();  // a refused file changed the table
    return 0;
  }
  for (int row = 1; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (FindForbiddenCharacter(table.cell(column, row))) std::abort();
    }
  }
  for (const LabelledText& labelled : kLabelledTexts) {
    const auto& text = texts.*(labelled.text);
    if (text && FindForbiddenCharacter(*text)) std::abort();
  }
  CellGrid again = InputTableHeader();
  TableFileTexts textsAgain;
  try {
    textsAgain = CsvToTable(TableToCsv(table, texts), "fuzz.csv", again);
  } catch (const EFileError&) {
    std::abort();  // what was accepted, once written, no longer reads
  }
  if (!SameCells(again, table) || textsAgain != texts) std::abort();
  return 0;
}
