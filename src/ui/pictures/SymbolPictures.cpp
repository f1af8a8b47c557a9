// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/pictures/SymbolPictures.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include "ui/fonts/Fonts.h"

namespace {

// The letters are set in three sizes of one serif italic. Each size is the
// face of the largest one at another size: the same outlines rendered the
// same way, to the pixel, without a font of its own (a font per size would
// look the face up and set up its fallbacks anew before the first frame).
constexpr int kLetterPixels = 15;

void DrawLetter(QPainter& painter, const QString& letter, int pixelSize, QPoint baselineStart) {
  QRawFont face = QRawFont::fromFont(DesignedFont(kSerifFace, kLetterPixels, false, true));
  face.setPixelSize(pixelSize);
  const QList<quint32> glyphs = face.glyphIndexesForString(letter);
  if (!face.isValid() || glyphs.size() != 1 || glyphs.front() == 0) {
    // A face that cannot be resized, or lacks the letter: the font finds one that has it.
    painter.setFont(DesignedFont(kSerifFace, pixelSize, false, true));
    painter.drawText(baselineStart, letter);
    return;
  }
  QGlyphRun run;
  run.setRawFont(face);
  run.setGlyphIndexes(glyphs);
  run.setPositions({QPointF(0, 0)});
  painter.drawGlyphRun(baselineStart, run);
}

void DrawSubscriptXi(QPainter& painter) {
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  DrawLetter(painter, QStringLiteral("x"), kLetterPixels, QPoint(1, 12));
  DrawLetter(painter, QStringLiteral("i"), 9, QPoint(10, 16));
}

void DrawMeanX(QPainter& painter) {
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  painter.drawLine(1, 1, 7, 1);
  DrawLetter(painter, QStringLiteral("x"), 11, QPoint(0, 9));
}

}  // namespace

DrawnPicture SubscriptXiDrawing() { return DrawnPicture({15, 18}, DrawSubscriptXi); }
DrawnPicture MeanXDrawing() { return DrawnPicture({8, 10}, DrawMeanX); }

QPixmap SubscriptXiPicture() { return SubscriptXiDrawing().pixmap(); }
QPixmap MeanXPicture() { return MeanXDrawing().pixmap(); }
