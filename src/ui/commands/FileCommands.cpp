#include "ui/commands/FileCommands.h"

#include <QWidget>

#include "core/table/TableFile.h"

std::optional<TableFileTexts> OpenTableCommand(FileDialog& dialog, QWidget* dialogParent,
                                               CellTable& inputTable, QWidget& inputWindow) {
  if (!dialog.Execute(dialogParent)) return std::nullopt;
  return OpenTableFile(dialog.fileName(), inputTable, inputWindow);
}

TableFileTexts OpenTableFile(const QString& fileName, CellTable& inputTable, QWidget& inputWindow) {
  TableFileTexts texts = LoadTableFile(fileName.toStdString(), inputTable);
  inputWindow.setWindowTitle(fileName);
  return texts;
}

void SaveTableCommand(FileDialog& dialog, QWidget* dialogParent, const CellTable& inputTable,
                      const TableFileTexts& texts, QWidget& inputWindow) {
  if (!dialog.Execute(dialogParent)) return;
  SaveTableFile(inputTable, dialog.fileName().toStdString(), texts);
  inputWindow.setWindowTitle(dialog.fileName());
}
