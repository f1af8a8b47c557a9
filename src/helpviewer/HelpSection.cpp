// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "helpviewer/HelpSection.h"

namespace {

bool IsHeadingTag(const QByteArray& lower, qsizetype at) {
  return lower.mid(at, 2) == "<h" && at + 2 < lower.size() && lower[at + 2] >= '1' && lower[at + 2] <= '6';
}

bool IsParagraphTag(const QByteArray& lower, qsizetype at) {
  if (lower.mid(at, 2) != "<p" || at + 2 >= lower.size()) return false;
  const char next = lower[at + 2];
  return next == '>' || next == ' ' || next == '\t' || next == '\n' || next == '\r';
}

// Where the anchor's attribute stands, quoted either way, or -1.
qsizetype AnchorAt(const QByteArray& lower, const QByteArray& name) {
  for (const QByteArray& attribute : {QByteArray("name="), QByteArray("id=")}) {
    for (const char quote : {'"', '\''}) {
      const qsizetype at = lower.indexOf(attribute + quote + name + quote);
      if (at >= 0) return at;
    }
  }
  return -1;
}

}  // namespace

std::optional<QByteArray> TopicFirstPart(const QByteArray& page, const QString& name, qsizetype budget) {
  // Only ASCII letters change case, so every offset holds in `page` too.
  const QByteArray lower = page.toLower();
  const qsizetype anchor = AnchorAt(lower, name.toUtf8().toLower());
  if (anchor < 0) return std::nullopt;
  const qsizetype body = lower.indexOf("<body");
  const qsizetype bodyEnd = body < 0 ? 0 : lower.indexOf('>', body) + 1;
  if (bodyEnd <= 0 || bodyEnd > anchor) return std::nullopt;
  // The part begins at the heading that holds the anchor, or at the anchor's
  // own tag when it stands outside a heading.
  qsizetype start = lower.lastIndexOf('<', anchor);
  const qsizetype heading = lower.lastIndexOf("<h", anchor);
  if (heading >= bodyEnd && IsHeadingTag(lower, heading) && lower.indexOf("</h", heading) > anchor)
    start = heading;
  start = qMax(start, bodyEnd);
  for (qsizetype at = lower.indexOf('<', start + budget); at >= 0; at = lower.indexOf('<', at + 1)) {
    if (IsHeadingTag(lower, at) || IsParagraphTag(lower, at))
      return page.left(bodyEnd) + page.mid(start, at - start);
  }
  return std::nullopt;
}
