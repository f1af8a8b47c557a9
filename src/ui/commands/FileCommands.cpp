#include "ui/commands/FileCommands.h"

#include <QWidget>

#include "core/number/NumberText.h"
#include "core/table/ForeignSeparators.h"
#include "core/table/TableFile.h"
#include "platform/dialogs/ErrorReport.h"
#include "platform/dialogs/MessageBox.h"

int OpenTableCommand(FileDialog& dialog, const FileProposal& proposal, QWidget* dialogParent,
                     CellTable& inputTable, QWidget& inputWindow) {
  if (!dialog.Execute(dialogParent, proposal)) return 0;
  return OpenTableFile(dialog.fileName(), inputTable, inputWindow);
}

int OpenTableFile(const QString& fileName, CellTable& inputTable, QWidget& inputWindow) {
  LoadTableFile(fileName.toStdString(), inputTable);
  inputWindow.setWindowTitle(fileName);
  return ConvertForeignSeparators(inputTable);
}

void SaveTableCommand(FileDialog& dialog, const FileProposal& proposal, QWidget* dialogParent,
                      const CellTable& inputTable, QWidget& inputWindow) {
  if (!dialog.Execute(dialogParent, proposal)) return;
  SaveTableFile(inputTable, dialog.fileName().toStdString());
  inputWindow.setWindowTitle(dialog.fileName());
}

void TellForeignSeparatorsConverted() {
  ShowMessageBox(ProgramTitle(), ForeignSeparatorsMessage(), MessageIcon::None);
}

QString ForeignSeparatorsMessage() {
  return QStringLiteral("Числа таблицы были записаны с другим десятичным разделителем и приведены к «%1».")
      .arg(QString::fromStdString(DecimalSeparator()));
}
