/*
 * Asks the user for a file name, to open or to save under. Execute sends the request to the runner
 * set through SetFileDialogRunner or, with none set, to Qt's file dialog; both answer with a name
 * or with nothing.
 */
#include "FileDialog.h"

#include <QFileDialog>

#include "ActiveWindowReturn.h"

namespace {

FileDialogRunner& Runner() {
  static FileDialogRunner runner;
  return runner;
}

std::optional<QString> RunSystemDialog(const FileDialog& request, QWidget* parent) {
  // Declared before the dialog, so it is destroyed after it, once the dialog is gone.
  const ActiveWindowReturn activeWindow;
  QFileDialog dialog(parent);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::ReadOnly, false);
  if (request.kind() == FileDialogKind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added to a name typed without an extension: "table" becomes "table.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // The save really replaces the file now, so naming an existing one asks first.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setNameFilters({QStringLiteral("Таблицы CSV (*.csv)"), QStringLiteral("Все файлы (*)")});
  } else if (request.kind() == FileDialogKind::SaveReport) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setNameFilters({QStringLiteral("Документы PDF (*.pdf)"), QStringLiteral("Все файлы (*)")});
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
  }
  if (!request.fileName().isEmpty()) dialog.selectFile(request.fileName());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.front();
}

}  // namespace

bool FileDialog::Execute(QWidget* parent) {
  const std::optional<QString> chosen = Runner() ? Runner()(*this, parent) : RunSystemDialog(*this, parent);
  if (!chosen) return false;
  // Reached only with a name chosen, so a cancelled dialog leaves the earlier name, which
  // RunSystemDialog preselects next time.
  fileName_ = *chosen;
  return true;
}

void SetFileDialogRunner(FileDialogRunner runner) { Runner() = std::move(runner); }
