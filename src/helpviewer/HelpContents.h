// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The help file's contents: its headings in the order they come, each with
// the anchor a link to it names, and the contents page that lists them as
// links. A heading that carries an anchor of its own (a topic's
// "context-N", a section's name) is linked by it; one without is given the
// name "heading-N", N its place among the headings, which the text pane
// resolves itself (HeadingBlock). Nothing here lays the text out.
#pragma once

#include <QList>
#include <QString>
#include <QTextBlock>

class QTextDocument;
class QUrl;

struct HelpHeading {
  QString title;
  int level = 1;  // 1 for <h1>, 2 for <h2> ...
  QString anchor;
  friend bool operator==(const HelpHeading&, const HelpHeading&) = default;
};

// The first block with a text that carries the anchor `name`, or an invalid
// block when there is none.
QTextBlock AnchorBlock(const QTextDocument& document, const QString& name);
// Whether any text of `document` carries the anchor `name`.
bool HasAnchor(const QTextDocument& document, const QString& name);
// Every heading of `document` that has a text, first to last.
//   <h1><a name="context-1"></a>Ввод</h1><h2>Печать</h2>
//     -> {"Ввод", 1, "context-1"}, {"Печать", 2, "heading-2"}
QList<HelpHeading> HelpHeadings(const QTextDocument& document);
// The heading block that a name of the form "heading-N" gives, or an invalid
// block for any other name and for N past the last heading.
QTextBlock HeadingBlock(const QTextDocument& document, const QString& name);
// The contents page in HTML: its title, then a link per heading to
// `helpFile` at the heading's anchor, indented by the heading's level.
QString HelpContentsPage(const QList<HelpHeading>& headings, const QUrl& helpFile);
