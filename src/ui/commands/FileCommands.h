// The open and save commands, the same from either working window. Both
// work on the input table; only a successful read or write makes the chosen
// path the input window's title, and a failure leaves table, title and any
// existing file exactly as they were. The dialogs start at the proposal
// their caller makes (platform/dialogs/ProposedFile.h).
#pragma once

#include "core/table/CellTable.h"
#include "platform/dialogs/FileDialog.h"

class QString;

class QWidget;

// Runs the open dialog; on a confirmed name opens the file as OpenTableFile
// does and returns what it returns; 0 for Cancel. Throws EFileError.
int OpenTableCommand(FileDialog& dialog, const FileProposal& proposal, QWidget* dialogParent,
                     CellTable& inputTable, QWidget& inputWindow);

// The open command once the name is known, as for a file dropped on the
// input window or named on the command line: reads the file into rows
// 1 ... 10 of the input table. Numbers the file holds with the other
// desktop's decimal separator are rewritten with this one's. Returns how
// many cells were rewritten: more than 0, and the table differs from its
// file (TellForeignSeparatorsConverted). Throws EFileError.
int OpenTableFile(const QString& fileName, CellTable& inputTable, QWidget& inputWindow);

// Runs the save dialog; on a confirmed name writes the whole input table.
// Throws EFileError.
void SaveTableCommand(FileDialog& dialog, const FileProposal& proposal, QWidget* dialogParent,
                      const CellTable& inputTable, QWidget& inputWindow);

// The message box, once per file, after its numbers were rewritten.
void TellForeignSeparatorsConverted();
QString ForeignSeparatorsMessage();
