// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The designed faces stand in by installed ones, but a cell may hold any
// character a user types or loads: one that those faces lack must still show
// through a fallback face, never as the empty box of a missing glyph.
#include <QGlyphRun>
#include <QTest>
#include <QTextLayout>

#include "ui/fonts/Fonts.h"

namespace {

// The glyphs a font lays the text out with; index 0 is the missing glyph.
QList<quint32> GlyphsOf(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QList<quint32> glyphs;
  for (const QGlyphRun& run : layout.glyphRuns()) glyphs += run.glyphIndexes();
  return glyphs;
}

}  // namespace

class FontsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void charactersBeyondTheFacesShow_data();
  void charactersBeyondTheFacesShow();
};

void FontsTest::charactersBeyondTheFacesShow_data() {
  QTest::addColumn<QFont>("font");
  QTest::addColumn<QString>("text");
  // U+2654 is in DejaVu Sans only: neither Liberation face nor DejaVu Serif has it.
  QTest::newRow("input table, a chess king") << DesignedFont(kSerifFace, 16) << QStringLiteral("\u2654");
  QTest::newRow("window font, a chess king") << WindowFont() << QStringLiteral("\u2654");
  QTest::newRow("window font, a double integral") << WindowFont() << QStringLiteral("\u222F");
}

void FontsTest::charactersBeyondTheFacesShow() {
  QFETCH(QFont, font);
  QFETCH(QString, text);
  const QList<quint32> glyphs = GlyphsOf(text, font);
  QVERIFY(!glyphs.isEmpty());
  QVERIFY2(!glyphs.contains(0), "a character shows as the missing glyph");
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
