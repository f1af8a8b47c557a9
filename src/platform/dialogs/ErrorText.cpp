// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The error report's texts, apart from its box, for the windows' texts; the
// command line's report takes their UTF-8 forms (ReadableText.h), which
// decide each character the same way.
#include <QCoreApplication>
#include <QFileInfo>

#include "core/text/CellCharacters.h"
#include "platform/dialogs/ErrorReport.h"
#include "platform/dialogs/ReadableText.h"

QString ReadableText(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  bool rightToLeft = false;
  for (const QChar c : text) {
    // The characters no cell may hold are those that would cut, hide or turn
    // round the text around them.
    if (IsForbiddenInCell(c.unicode())) {
      shown += QString::fromStdString(UnitCodeText(c.unicode()));
    } else {
      rightToLeft = rightToLeft || IsRightToLeftUnit(c.unicode());
      shown += c;
    }
  }
  // A right-to-left letter first in the text would turn the whole line
  // round; the mark keeps the line left to right, the quoted text as it is.
  if (rightToLeft) shown.prepend(QChar(kLeftToRightMark));
  return shown;
}

QString ErrorReportText(const QString& message) {
  QString shown = ReadableText(message);
  if (!message.isEmpty() && message.back().unicode() > u'.') return shown + u'.';
  return shown;
}

QString ProgramTitleFromPath(const QString& executablePath) {
  const QString fileName = QFileInfo(executablePath).fileName();
  QString stem = fileName.left(fileName.indexOf(u'.'));
  if (stem.isEmpty()) return stem;
  return stem.left(1) + stem.mid(1).toLower();
}

QString ProgramTitle() {
  static const QString title = ProgramTitleFromPath(
      QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QStringLiteral("vagonetka"));
  return title;
}
