// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "helpviewer/HelpContents.h"

#include <QTextDocument>
#include <QUrl>

namespace {

const QString kHeadingPrefix = QStringLiteral("heading-");
// Each level below the first moves its links this far right, as a printed
// table of contents does.
constexpr int kIndentPerLevel = 24;

QString AnchorOf(const QTextBlock& block) {
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QStringList names = it.fragment().charFormat().anchorNames();
    if (!names.isEmpty()) return names.first();
  }
  return {};
}

// Calls `visit(block, place)` for each heading block, `place` counting from
// 1, until it returns true.
template <class Visit>
void ForEachHeading(const QTextDocument& document, Visit visit) {
  int place = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0 && visit(block, ++place)) return;
  }
}

}  // namespace

QTextBlock AnchorBlock(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(name)) return block;
    }
  }
  return {};
}

bool HasAnchor(const QTextDocument& document, const QString& name) {
  return AnchorBlock(document, name).isValid();
}

QList<HelpHeading> HelpHeadings(const QTextDocument& document) {
  QList<HelpHeading> headings;
  ForEachHeading(document, [&headings](const QTextBlock& block, int place) {
    // A picture stands in the text as one object character.
    const QString title = block.text().remove(QChar::ObjectReplacementCharacter).simplified();
    if (title.isEmpty()) return false;  // a heading of a picture alone has no title to list
    const QString anchor = AnchorOf(block);
    headings.append({title, block.blockFormat().headingLevel(),
                     anchor.isEmpty() ? kHeadingPrefix + QString::number(place) : anchor});
    return false;
  });
  return headings;
}

QTextBlock HeadingBlock(const QTextDocument& document, const QString& name) {
  if (!name.startsWith(kHeadingPrefix)) return {};
  bool isNumber = false;
  const int wanted = name.mid(kHeadingPrefix.size()).toInt(&isNumber);
  QTextBlock found;
  if (!isNumber) return found;
  ForEachHeading(document, [&found, wanted](const QTextBlock& block, int place) {
    if (place == wanted) found = block;
    return place == wanted;
  });
  return found;
}

QString HelpContentsPage(const QList<HelpHeading>& headings, const QUrl& helpFile) {
  QString page = QStringLiteral("<html><head><title>Содержание</title></head><body><h1>Содержание</h1>");
  for (const HelpHeading& heading : headings) {
    QUrl link = helpFile;
    link.setFragment(heading.anchor);
    page += QStringLiteral("<p style=\"margin-left:%1px\"><a href=\"%2\">%3</a></p>")
                .arg((heading.level - 1) * kIndentPerLevel)
                .arg(link.toString(QUrl::FullyEncoded).toHtmlEscaped(), heading.title.toHtmlEscaped());
  }
  return page + QStringLiteral("</body></html>");
}
