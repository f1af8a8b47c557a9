// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/dialogs/FileDialog.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

#include "platform/application/ScreenFit.h"
#include "platform/dialogs/ActiveWindowReturn.h"

namespace {

FileDialogRunner& Runner() {
  static FileDialogRunner runner;
  return runner;
}

// The dialog lists every folder a typed name passes through, and Qt's own
// icons and types of a file come from a look at its first bytes. On the
// window's thread, that look at a file whose reading never ends (/proc/kmsg)
// freezes the program; here a file's icon and type come from its name alone,
// and everything else (folders, drives, links) is Qt's, which reads nothing.
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  QIcon icon(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::icon(info);
    const QMimeType type = MimeTypeByName(info);
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), icon(IconType::File)));
  }
  using QFileIconProvider::icon;

  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QMimeType type = MimeTypeByName(info);
    return type.comment().isEmpty() ? type.name() : type.comment();
  }

 private:
  QMimeType MimeTypeByName(const QFileInfo& info) const {
    return mimeTypes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  }
  QMimeDatabase mimeTypes_;
};

std::optional<QString> RunSystemDialog(const FileDialog& request, QWidget* parent) {
  const ActiveWindowReturn activeWindow;
  NameOnlyIconProvider icons;  // outlives the dialog, which does not own it
  QFileDialog dialog(parent);
  dialog.setIconProvider(&icons);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::ReadOnly, false);
  if (request.kind() == FileDialogKind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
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
  dialog.setDirectory(request.proposal().folder);
  if (!request.proposal().name.isEmpty()) dialog.selectFile(request.proposal().name);
  KeepOnScreen(&dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.front();
}

}  // namespace

bool FileDialog::Execute(QWidget* parent, const FileProposal& proposal) {
  proposal_ = proposal;
  const std::optional<QString> chosen = Runner() ? Runner()(*this, parent) : RunSystemDialog(*this, parent);
  if (!chosen) return false;
  fileName_ = *chosen;
  return true;
}

void SetFileDialogRunner(FileDialogRunner runner) { Runner() = std::move(runner); }
