// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/pictures/FormulaPictures.h"

#include <QPainter>
#include <algorithm>

#include "ui/fonts/Fonts.h"
#include "ui/pictures/FormulaLayout.h"

using namespace FormulaLayout;

namespace {

// Turns a Formula value into a tree of layout pieces, then writes, measures or draws it. Small
// builders make the recurring symbols, DesignOf combines them and picks a pixel size, and the
// public functions ask it anew on each call, so no tree is kept. DrawFormula fits a formula into a
// box at its designed size or smaller, while FormulaWidth and DrawFormulaOnBaseline leave that
// size aside and use the caller's font unscaled. FormulaPicture is a widget that calls DrawFormula
// whenever it is painted.
const QString kBar = QString(QChar(0x0304));
// These strings are built during static initialization, so a static object in another source file
// must not ask for a formula in its constructor.
const QString kDelta = QString(QChar(0x0394));
const QString kGamma = QString(QChar(0x03B3));
const QString kMinus = QString(QChar(0x2212));
const QString kDot = QString(QChar(0x00B7));
const QString kPlusMinus = QString(QChar(0x00B1));

PiecePtr Mean() { return Bar(Symbol("x")); }
PiecePtr Trial() { return Scripts(Symbol("x"), Symbol("i"), nullptr); }
PiecePtr Deviation() { return Row({Text(kDelta), Scripts(Symbol("x"), Symbol("i"), nullptr)}); }
// Both scripts belong to the one x, so the 2 stands above the i; on one line this reads "Δx_i^2".
PiecePtr SquaredDeviationPiece() { return Row({Text(kDelta), Scripts(Symbol("x"), Symbol("i"), Text("2"))}); }
PiecePtr ObservationDeviation() { return Scripts(Symbol("S"), Symbol("x"), nullptr); }
PiecePtr MeanDeviation() { return Scripts(Symbol("S"), Bar(Symbol("x")), nullptr); }
PiecePtr MaximumError() { return Row({Text(kDelta), Symbol("x")}); }
PiecePtr RelativeError() { return Scripts(Symbol("k"), Symbol(kGamma), nullptr); }
// The comma is plain text without padding, which keeps the subscript tight. On one line it reads
// "t_(γ,n)".
PiecePtr StudentCoefficient() {
  return Scripts(Symbol("t"), Row({Symbol(kGamma), Text(","), Symbol("n")}), nullptr);
}
PiecePtr Equals() { return Operator("="); }
// A plain "=" instead of Equals() keeps the lower limit narrow and its one-line form free of
// spaces: "i=1".
PiecePtr SumOverTrials(Limits placement) {
  return Summation(Row({Symbol("i"), Text("="), Text("1")}), Symbol("n"), placement);
}

struct Design {
  PiecePtr piece;
  int pixelSize;  // the size it is drawn at when the box has room
};

// A value that no case catches gets an empty text, which DrawFormula skips because its width is 0.
Design DesignOf(Formula formula) {
  switch (formula) {
    case Formula::MeanDefinition:
      return {Row({Mean(), Equals(), Fraction(Row({SumOverTrials(Limits::Stacked), Trial()}), Symbol("n"))}),
              15};
    case Formula::DeviationDefinition:
      return {Row({Deviation(), Equals(), Trial(), Operator(kMinus), Mean()}), 14};
    case Formula::SquaredDeviation:
      return {SquaredDeviationPiece(), 15};
    case Formula::ObservationDeviationDefinition:
      // With the limits beside the sign, the fraction under the root stays lower than with stacked
      // ones.
      return {Row({ObservationDeviation(), Equals(),
                   SquareRoot(Fraction(Row({SumOverTrials(Limits::Beside), SquaredDeviationPiece()}),
                                       Row({Symbol("n"), Operator(kMinus), Text("1")})))}),
              14};
    case Formula::MeanDeviationDefinition:
      // The mean of n observations scatters √n times less than one of them.
      return {Row({MeanDeviation(), Equals(), Fraction(ObservationDeviation(), SquareRoot(Symbol("n")))}),
              14};
    case Formula::MaximumErrorDefinition:
      return {Row({MaximumError(), Equals(), StudentCoefficient(), Operator(kDot), MeanDeviation()}), 14};
    case Formula::RelativeErrorDefinition:
      return {
          Row({RelativeError(), Equals(), Fraction(MaximumError(), Mean()), Operator(kDot), Text("100%")}),
          14};
    case Formula::MeanSymbol:
      return {Mean(), 14};
    case Formula::DeviationSymbol:
      return {Deviation(), 14};
    case Formula::ObservationDeviationSymbol:
      return {ObservationDeviation(), 14};
    case Formula::MeanDeviationSymbol:
      return {MeanDeviation(), 14};
    case Formula::MaximumErrorSymbol:
      return {MaximumError(), 14};
    case Formula::RelativeErrorSymbol:
      return {RelativeError(), 14};
    case Formula::ResultLineTitle:
      return {Row({Symbol("x"), Equals(), Mean(), Operator(kPlusMinus), MaximumError()}), 14};
    case Formula::PlusMinus:
      return {Text(kPlusMinus), 14};
    case Formula::TrialSymbol:
      return {Trial(), 14};
    case Formula::StudentCoefficientSymbol:
      return {StudentCoefficient(), 14};
    case Formula::ResultLineBand:
      return {Row({Mean(), Operator(kPlusMinus), MaximumError()}), 14};
  }
  return {Text({}), 14};
}

}  // namespace

QString FormulaText(Formula formula) { return DesignOf(formula).piece->linear(); }

// The formula is measured at its designed size and the painter is scaled. One of 100 x 25 in a box
// of 60 x 22 gets the smaller of 58 / 100 and 20 / 25, so 0.58; in a roomy box the 1.0 wins.
void DrawFormula(QPainter& painter, Formula formula, const QRectF& box) {
  const Design design = DesignOf(formula);
  const QFont font = DesignedFont(kSerifFace, design.pixelSize);
  const Extent extent = design.piece->measure(font);
  const qreal height = extent.ascent + extent.descent;
  // Also keeps the divisions below from dividing by zero.
  if (extent.width <= 0 || height <= 0) return;
  // A one-pixel margin keeps antialiased edges inside the box.
  const qreal scale = std::min({1.0, (box.width() - 2) / extent.width, (box.height() - 2) / height});
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  painter.translate(box.center());
  painter.scale(scale, scale);
  // The origin is now the box's centre. With an ascent of 12 and a descent of 4 the baseline goes
  // 4 below it, so the formula spans -8 to 8.
  design.piece->draw(painter, QPointF(-extent.width / 2, (extent.ascent - extent.descent) / 2), font);
  painter.restore();
}

qreal FormulaWidth(Formula formula, const QFont& font) {
  return DesignOf(formula).piece->measure(font).width;
}

// Keeps the painter's pen, so the formula takes the colour of the text around it. The pieces set
// the painter's font, which the restore undoes.
void DrawFormulaOnBaseline(QPainter& painter, Formula formula, QPointF baselineStart, const QFont& font) {
  painter.save();
  DesignOf(formula).piece->draw(painter, baselineStart, font);
  painter.restore();
}

FormulaPicture::FormulaPicture(Formula formula, const QRect& box, QWidget* parent)
    : QWidget(parent), formula_(formula) {
  setGeometry(box);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAccessibleName(FormulaText(formula));
}

// Needs a parent, whose area is mapped into this widget's coordinates: a box 40 high placed at y =
// -10 leaves the 30 rows from y = 10 on.
void FormulaPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A box may reach past its parent's edge (the mean's definition starts
  // above the client area); the formula goes into the part that is seen.
  const QRect seen = rect() & QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size());
  DrawFormula(painter, formula_, QRectF(seen));
}
