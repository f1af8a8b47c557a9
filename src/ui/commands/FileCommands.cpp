// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/commands/FileCommands.h"

#include <QWidget>

#include "core/number/ForeignSeparator.h"
#include "core/number/NumberText.h"
#include "core/table/ForeignSeparators.h"
#include "core/table/TableFile.h"
#include "platform/dialogs/ErrorReport.h"
#include "platform/dialogs/MessageBox.h"

std::optional<OpenedTable> OpenTableCommand(FileDialog& dialog, const FileProposal& proposal,
                                            QWidget* dialogParent, CellTable& inputTable,
                                            QWidget& inputWindow) {
  // Cancel returns before the table or the title is touched.
  if (!dialog.Execute(dialogParent, proposal)) return std::nullopt;
  return OpenTableFile(dialog.fileName(), inputTable, inputWindow);
}

OpenedTable OpenTableFile(const QString& fileName, CellTable& inputTable, QWidget& inputWindow) {
  // Loading comes first: if it throws, the title below is not reached and keeps the earlier name.
  // The count starts at 0 and is filled in by the conversions that follow.
  OpenedTable opened{LoadTableFile(fileName.toStdString(), inputTable), 0};
  inputWindow.setWindowTitle(fileName);
  opened.rewrittenCells = ConvertForeignSeparators(inputTable);
  // The typed t travels with the table, so it takes this desktop's separator too.
  if (auto& coefficient = opened.texts.studentCoefficient) {
    // An empty result leaves both the text and the count alone. With 3 cells rewritten and t as
    // well, the count ends at 4.
    if (auto rewritten = WithProgramSeparator(*coefficient)) {
      *coefficient = std::move(*rewritten);
      ++opened.rewrittenCells;
    }
  }
  return opened;
}

bool SaveTableCommand(FileDialog& dialog, const FileProposal& proposal, QWidget* dialogParent,
                      const std::function<std::string(const std::string& path)>& fileBytes,
                      QWidget& inputWindow) {
  if (!dialog.Execute(dialogParent, proposal)) return false;
  const std::string path = dialog.fileName().toStdString();
  // The bytes are complete before the write begins, so an exception while they are made leaves an
  // existing file untouched.
  WriteFileReplacing(path, fileBytes(path));
  inputWindow.setWindowTitle(dialog.fileName());
  // False means only Cancel; a failure leaves as an exception.
  return true;
}

void TellForeignSeparatorsConverted() {
  ShowMessageBox(ProgramTitle(), ForeignSeparatorsMessage(), MessageIcon::None);
}

QString ForeignSeparatorsMessage() {
  return QStringLiteral("Числа таблицы были записаны с другим десятичным разделителем и приведены к «%1».")
      .arg(QString::fromStdString(DecimalSeparator()));
}
