// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/dialogs/ProposedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The name is there even where the folder was never made.
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

FileProposal ProposedTableFile(const QString& lastTableFile, FileDialogKind kind) {
  if (lastTableFile.isEmpty())
    return {DocumentsFolder(), kind == FileDialogKind::Open ? QString() : kUntitledTableName};
  const QFileInfo table(lastTableFile);
  return {table.absolutePath(), table.fileName()};
}

FileProposal ProposedReportFile(const QString& lastTableFile) {
  if (lastTableFile.isEmpty()) return {DocumentsFolder(), kUntitledReportName};
  const QFileInfo table(lastTableFile);
  // "опыт.csv" and "опыт" alike give "опыт.pdf"; "a.b.csv" gives "a.b.pdf".
  const QString stem = table.suffix().isEmpty() ? table.fileName() : table.completeBaseName();
  return {table.absolutePath(), stem + QStringLiteral(".pdf")};
}
