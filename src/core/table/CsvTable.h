// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The measurement table as a CSV file that spreadsheets open directly: UTF-8
// with a byte-order mark (so the Cyrillic header reads right), one record per
// table row from row 0 on, fields separated by ";" (the decimal separator is
// often ","), CRLF line ends, and a field quoted as in RFC 4180 when it holds
// ";", a quote, CR, LF or a leading or trailing blank.
//
//   header "№", "h, мм" and a row "1", " 2,5"  ->  "\xEF\xBB\xBF№;h, мм\r\n1;\" 2,5\"\r\n"
//
// The texts of TableFileTexts that are present follow the table, after one
// empty record, one labelled record each ("Студент;Иванова А. П."), quoted
// as the cells are; with none present the file is the table alone:
//
//   a 1 × 1 table "№" and t "2,3"  ->  "\xEF\xBB\xBF№\r\n\r\nКоэффициент Стьюдента;2,3\r\n"
//
// Reading accepts what writing produces and nothing else: an optional mark,
// CRLF or LF, quoted or plain fields, exactly one record per table row with
// one field per column, the first record equal to the table's header, and no
// data cell holding a control character or a direction mark (CellCharacters.h).
// After the table: nothing, or an empty record and then one or more records
// of a known label and a value (two fields), each label at most once, in any
// order, the value held to the cells' rules. A label the program does not
// know is refused, not passed over: a save would drop it without a word.
#pragma once

#include <string>
#include <string_view>

#include "core/table/CellTable.h"
#include "core/table/TableFileTexts.h"

std::string TableToCsv(const CellTable& table, const TableFileTexts& texts = {});

// Fills rows 1 ... last of `table` from `csv`; row 0 (the header) is fixed.
// Returns the texts the file holds beside the table.
// Throws EFileError naming `fileName` and the line at fault; the table is
// then left exactly as it was.
TableFileTexts CsvToTable(std::string_view csv, const std::string& fileName, CellTable& table);
