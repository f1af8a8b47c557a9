// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "helpviewer/HelpFolderFile.h"

#include <QFileInfo>
#include <QUrl>

QString HelpFolderOf(const QString& helpFilePath) {
  const QString canonical = QFileInfo(helpFilePath).canonicalFilePath();
  return canonical.isEmpty() ? QString() : QFileInfo(canonical).path();
}

QString HelpFolderFilePath(const QString& folder, const QUrl& url) {
  if (folder.isEmpty() || !url.isValid() || !url.isLocalFile() || !url.host().isEmpty() || url.hasQuery())
    return {};
  const QFileInfo file(url.toLocalFile());
  if (!file.isAbsolute()) return {};
  // The canonical path has every "..", "." and link resolved, so a path that
  // still begins with the folder lies inside it.
  QString canonical = file.canonicalFilePath();
  const QString inside = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
  if (canonical.isEmpty() || !canonical.startsWith(inside)) return {};
  if (!QFileInfo(canonical).isFile()) return {};
  return canonical;
}
