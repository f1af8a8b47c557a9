// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/pictures/FormulaRuns.h"

#include <QFontMetricsF>
#include <QPainter>

// Sets a line of mixed text and formulas in one font. A run that holds a formula is treated as
// that formula, and its text is not read. RunWidth serves both LineWidth and the drawing loop, so
// the aligned start and the steps between runs agree.
FormulaRun TextRun(const QString& text) { return {text, std::nullopt}; }

FormulaRun SymbolRun(Formula formula) { return {QString(), formula}; }

QString LinearText(const FormulaLine& line) {
  QString text;
  for (const FormulaRun& run : line) text += run.formula ? FormulaText(*run.formula) : run.text;
  return text;
}

namespace {

qreal RunWidth(const FormulaRun& run, const QFont& font) {
  return run.formula ? FormulaWidth(*run.formula, font) : QFontMetricsF(font).horizontalAdvance(run.text);
}

}  // namespace

qreal LineWidth(const FormulaLine& line, const QFont& font) {
  qreal width = 0;
  for (const FormulaRun& run : line) width += RunWidth(run, font);
  return width;
}

void DrawFormulaLine(QPainter& painter, const FormulaLine& line, const QRectF& box, Qt::Alignment alignment,
                     const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal width = LineWidth(line, font);
  qreal x = box.left();
  // Left is the default, and centring wins if both flags are set.
  if (alignment & Qt::AlignRight) x = box.right() - width;
  if (alignment & Qt::AlignHCenter) x = box.center().x() - width / 2;
  // Taken from the font's metrics, not the formulas' extents, so a tall formula does not shift the
  // line's text up or down.
  const qreal baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
  painter.save();
  for (const FormulaRun& run : line) {
    painter.setFont(font);
    if (run.formula)
      DrawFormulaOnBaseline(painter, *run.formula, QPointF(x, baseline), font);
    else
      painter.drawText(QPointF(x, baseline), run.text);
    x += RunWidth(run, font);
  }
  painter.restore();
}
