#include "ui/commands/FileCommands.h"

#include <QWidget>

#include "core/table/TableFile.h"

void OpenTableCommand(FileDialog& dialog, QWidget* dialogParent, CellTable& inputTable,
                      QWidget& inputWindow) {
  if (!dialog.Execute(dialogParent)) return;
  OpenTableFile(dialog.fileName(), inputTable, inputWindow);
}

void OpenTableFile(const QString& fileName, CellTable& inputTable, QWidget& inputWindow) {
  LoadTableFile(fileName.toStdString(), inputTable);
  inputWindow.setWindowTitle(fileName);
}

void SaveTableCommand(FileDialog& dialog, QWidget* dialogParent, const CellTable& inputTable,
                      QWidget& inputWindow) {
  if (!dialog.Execute(dialogParent)) return;
  SaveTableFile(inputTable, dialog.fileName().toStdString());
  inputWindow.setWindowTitle(dialog.fileName());
}
