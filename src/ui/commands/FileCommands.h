// The open and save commands, the same from either working window. Both
// work on the input table; only a successful read or write makes the chosen
// path the input window's title, and a failure leaves table, title and any
// existing file exactly as they were.
#pragma once

#include <optional>

#include "core/table/CellTable.h"
#include "core/table/TableFileTexts.h"
#include "platform/dialogs/FileDialog.h"

class QString;

class QWidget;

// Runs the open dialog; on a confirmed name reads the file into rows 1 ... 10
// of the input table and returns the texts the file holds beside it; nothing
// when the dialog was cancelled. Throws EFileError.
std::optional<TableFileTexts> OpenTableCommand(FileDialog& dialog, QWidget* dialogParent,
                                               CellTable& inputTable, QWidget& inputWindow);

// The open command once the name is known, as for a file dropped on the
// input window. Throws EFileError.
TableFileTexts OpenTableFile(const QString& fileName, CellTable& inputTable, QWidget& inputWindow);

// Runs the save dialog; on a confirmed name writes the whole input table and
// the texts beside it. Throws EFileError.
void SaveTableCommand(FileDialog& dialog, QWidget* dialogParent, const CellTable& inputTable,
                      const TableFileTexts& texts, QWidget& inputWindow);
