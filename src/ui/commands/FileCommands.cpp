#include "ui/commands/FileCommands.h"

#include <QWidget>

#include "core/table/TableFile.h"

bool OpenTableCommand(FileDialog& dialog, QWidget* dialogParent, CellTable& inputTable,
                      QWidget& inputWindow) {
  if (!dialog.Execute(dialogParent)) return false;
  OpenTableFile(dialog.fileName(), inputTable, inputWindow);
  return true;
}

void OpenTableFile(const QString& fileName, CellTable& inputTable, QWidget& inputWindow) {
  LoadTableFile(fileName.toStdString(), inputTable);
  inputWindow.setWindowTitle(fileName);
}

bool SaveTableCommand(FileDialog& dialog, QWidget* dialogParent,
                      const std::function<std::string(const std::string& path)>& fileBytes,
                      QWidget& inputWindow) {
  if (!dialog.Execute(dialogParent)) return false;
  const std::string path = dialog.fileName().toStdString();
  WriteFileReplacing(path, fileBytes(path));
  inputWindow.setWindowTitle(dialog.fileName());
  return true;
}
