// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A very small formula setter for the pictures of the results window: text
// runs, sub- and superscripts, a bar over a symbol, fractions, square roots
// and a summation sign with its limits. Each piece measures itself in the
// font it is given and draws itself from a baseline point, so a formula is
// put together once and can be scaled into any box.
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

namespace FormulaLayout {

// Extents around the baseline, in pixels: ascent above it, descent below it.
struct Extent {
  qreal width = 0;
  qreal ascent = 0;
  qreal descent = 0;
};

class Piece {
 public:
  virtual ~Piece() = default;
  virtual Extent measure(const QFont& font) const = 0;
  virtual void draw(QPainter& painter, QPointF baselineStart, const QFont& font) const = 0;
  // The formula written on one line ("S_x̄ = S_x / √n"), for the picture's
  // accessible name.
  virtual QString linear() const = 0;
  // Whether the one-line form needs parentheses inside a fraction or a root.
  virtual bool compound() const { return false; }
};

using PiecePtr = std::shared_ptr<const Piece>;

enum class Slant { Upright, Italic };

PiecePtr Text(const QString& text, Slant slant = Slant::Upright);
PiecePtr Symbol(const QString& letters);  // an italic variable name
PiecePtr Operator(const QString& sign);   // a sign with a little room either side: " = ", " − "
PiecePtr Row(std::vector<PiecePtr> pieces);
PiecePtr Scripts(PiecePtr base, PiecePtr subscript, PiecePtr superscript);  // either script may be null
PiecePtr Bar(PiecePtr base);                                                // x̄
PiecePtr Fraction(PiecePtr numerator, PiecePtr denominator);
PiecePtr SquareRoot(PiecePtr radicand);
enum class Limits { Stacked, Beside };  // under and over Σ, or as its scripts
PiecePtr Summation(PiecePtr lower, PiecePtr upper, Limits placement);

}  // namespace FormulaLayout
