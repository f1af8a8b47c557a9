// The open and save commands, the same from either working window. Both
// work on the input table; only a successful read or write makes the chosen
// path the input window's title, and a failure leaves table, title and any
// existing file exactly as they were.
#pragma once

#include <functional>
#include <string>

#include "core/table/CellTable.h"
#include "platform/dialogs/FileDialog.h"

class QString;

class QWidget;

// Runs the open dialog; on a confirmed name reads the file into rows 1 ... 10
// of the input table; true once it is read. Throws EFileError.
bool OpenTableCommand(FileDialog& dialog, QWidget* dialogParent, CellTable& inputTable, QWidget& inputWindow);

// The open command once the name is known, as for a file dropped on the
// input window. Throws EFileError.
void OpenTableFile(const QString& fileName, CellTable& inputTable, QWidget& inputWindow);

// Runs the save dialog; on a confirmed name writes `fileBytes(path)`, the
// bytes a save of the input table makes. True once the file is written.
// Throws EFileError.
bool SaveTableCommand(FileDialog& dialog, QWidget* dialogParent,
                      const std::function<std::string(const std::string& path)>& fileBytes,
                      QWidget& inputWindow);
