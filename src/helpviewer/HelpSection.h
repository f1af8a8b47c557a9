// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The first part of a help page, which the viewer lays out and paints before
// the whole page: the page's head, so that its character set and styles
// hold, and the text from the heading that holds a topic's anchor on, about a
// screen of it, cut where a heading or a paragraph begins. Only markup is
// looked at; nothing is laid out.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// On the shipped help file 4 KiB of markup fill the viewer's pane as it
// opens with a quarter to spare; 6 KiB leave room for a taller pane and lay
// out at about the same cost, most of which is the screen painted.
constexpr qsizetype kFirstPartBytes = qsizetype{6} * 1024;

// The first part of `page` for the anchor `name` (an <a name="…"> or an
// id="…"), ending before the first heading or paragraph that begins
// `budget` bytes or more after the part's start; nothing when the page has
// no such anchor or the part would be the whole page.
//   "<html><body><h1><a name="c-1"></a>A</h1><p>1</p><h1>B</h1>", "c-1", 30
//     -> "<html><body><h1><a name="c-1"></a>A</h1><p>1</p>"
//   the same page, "c-1", 1000 -> nothing (the part is the whole page)
std::optional<QByteArray> TopicFirstPart(const QByteArray& page, const QString& name, qsizetype budget);
