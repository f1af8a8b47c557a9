// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The input table on disk, and the messages of the files the program saves
// (the table, the report's PDF). Saving replaces the file safely and loading
// reads only a regular file, as core/system/FileSystem.h describes: a failed
// save leaves an existing file exactly as it was, the file replaced keeps its
// owner, group and permissions, a symbolic link saves into the file it
// points to, and anything that is not a regular file is refused and left as
// it is, by the save and the load alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/table/CellTable.h"
#include "core/table/TableFileTexts.h"

// A full table of measurements is a few hundred bytes; a file beyond this is
// not one of ours, and reading it whole would only waste memory. Save keeps
// to the same limit, so what is saved opens again.
constexpr std::size_t kMaxTableFileBytes = std::size_t{1024} * 1024;
// A cell holds at most as much text as a table file may: no more UTF-16
// units than the file has bytes. Units, because the cell's editor counts
// them (its maxLength) and lays out each of them; every unit takes at least
// one byte of UTF-8, so no cell a file brings is longer.
constexpr std::size_t kMaxCellUnits = kMaxTableFileBytes;

// Both throw EFileError naming the file and the reason, in Russian.
// A cell or text holding a character no file of ours may hold, or a table
// whose file would be larger than kMaxTableFileBytes, is refused by the save
// before anything is written, so every saved table opens again. The texts
// present are saved after the table (CsvTable.h); with none the file is the
// table alone, as every file was before they were kept.
void SaveTableFile(const CellTable& table, const std::string& path, const TableFileTexts& texts = {});
// Fills rows 1 ... last of `table`; returns the texts the file holds beside it.
TableFileTexts LoadTableFile(const std::string& path, CellTable& table);

// The bytes SaveTableFile would write to `path` now, after the same checks
// (`path` only names the file in the messages), for a copy kept elsewhere
// such as a recovery file. Throws EFileError as the save does.
std::string TableFileBytes(const CellTable& table, const TableFileTexts& texts, const std::string& path);

// The building blocks, for other callers and the tests. A named temporary
// file is what a file system without unnamed files gets.
enum class TemporaryFileKind { UnnamedWherePossible, Named };
void WriteFileReplacing(const std::string& path, std::string_view bytes,
                        TemporaryFileKind kind = TemporaryFileKind::UnnamedWherePossible);
std::string ReadFileLimited(const std::string& path, std::size_t maxBytes);
