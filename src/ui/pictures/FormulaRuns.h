// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A line of text that writes the windows' symbols among its words, as the
// report page does: "штриховая линия: x̄", a header cell "k_γ, %". Each run
// is plain text or one formula of FormulaPictures, set in the line's font,
// so subscripts are real subscripts and the mean carries its bar; plain runs
// stay text for a PDF reader's search.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "ui/pictures/FormulaPictures.h"

class QPainter;

struct FormulaRun {
  QString text;                    // used when there is no formula
  std::optional<Formula> formula;  // drawn as the windows draw it
};
using FormulaLine = std::vector<FormulaRun>;

FormulaRun TextRun(const QString& text);
FormulaRun SymbolRun(Formula formula);

// The line written on one line with "_" for subscripts, as the accessible
// names and the copied tables write it: {SymbolRun(RelativeErrorSymbol),
// TextRun(", %")} -> "k_γ, %".
QString LinearText(const FormulaLine& line);

qreal LineWidth(const FormulaLine& line, const QFont& font);

// Draws the line in `box`, aligned left, centred or right as `alignment`
// says, its baseline placed so that the font's ascent and descent are centred
// vertically. The painter's pen colour is kept.
void DrawFormulaLine(QPainter& painter, const FormulaLine& line, const QRectF& box, Qt::Alignment alignment,
                     const QFont& font);
