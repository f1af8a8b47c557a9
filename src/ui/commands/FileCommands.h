// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The open and save commands, the same from either working window. Both
// work on the input table; only a successful read or write makes the chosen
// path the input window's title, and a failure leaves table, title and any
// existing file exactly as they were. The dialogs start at the proposal
// their caller makes (platform/dialogs/ProposedFile.h).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/table/CellTable.h"
#include "core/table/TableFileTexts.h"
#include "platform/dialogs/FileDialog.h"

class QString;

class QWidget;

// A table read from its file: the texts the file holds beside it, and how
// many numbers (cells and t) were rewritten with this desktop's decimal
// separator. More than 0, and the table differs from its file
// (TellForeignSeparatorsConverted).
struct OpenedTable {
  TableFileTexts texts;
  int rewrittenCells = 0;
};

// Runs the open dialog; on a confirmed name opens the file as OpenTableFile
// does and returns what it returns; nothing for Cancel. Throws EFileError.
std::optional<OpenedTable> OpenTableCommand(FileDialog& dialog, const FileProposal& proposal,
                                            QWidget* dialogParent, CellTable& inputTable,
                                            QWidget& inputWindow);

// The open command once the name is known, as for a file dropped on the
// input window or named on the command line: reads the file into rows
// 1 ... 10 of the input table. Numbers the file holds with the other
// desktop's decimal separator are rewritten with this one's. Throws
// EFileError.
OpenedTable OpenTableFile(const QString& fileName, CellTable& inputTable, QWidget& inputWindow);

// Runs the save dialog; on a confirmed name writes `fileBytes(path)`, the
// bytes a save of the input table and the texts beside it makes. True once
// the file is written. Throws EFileError.
bool SaveTableCommand(FileDialog& dialog, const FileProposal& proposal, QWidget* dialogParent,
                      const std::function<std::string(const std::string& path)>& fileBytes,
                      QWidget& inputWindow);

// The message box, once per file, after its numbers were rewritten.
void TellForeignSeparatorsConverted();
QString ForeignSeparatorsMessage();
