// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/pictures/FormulaLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace FormulaLayout {
namespace {

// Sets formulas as a tree of immutable pieces that measure and draw themselves in the font passed
// in. A container measures its children, places their baselines from those extents and hands them
// its font, or a resized one for scripts, limits and the large sum sign. measure and draw use the
// same distances, so a change to one must be matched in the other or parts leave their box.
// Lengths scale with Em: the pixel size or, for a font set in points, the line height. linear and
// compound build the one-line text along the same tree.
qreal Em(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : QFontMetricsF(font).height(); }

// Scripts and limits are set smaller, but never below what stays legible.
constexpr qreal kScriptScale = 0.7;
// Nested scripts shrink step by step until they stop here: a 14 px font gives 10, then 7, and
// stays at 7.
constexpr int kSmallestScriptPixels = 7;

QFont ScriptFont(const QFont& font) {
  QFont script = font;
  script.setPixelSize(std::max(kSmallestScriptPixels, qRound(Em(font) * kScriptScale)));
  return script;
}

// Held at one pixel or more so that small formulas keep a full line: 14 px would give 0.84 and
// gets 1, while 20 px gives 1.2.
qreal RuleThickness(const QFont& font) { return std::max<qreal>(1.0, Em(font) * 0.06); }

// A part of a one-line form, in parentheses where it would otherwise read
// ambiguously.
QString Grouped(const Piece& piece) { return piece.compound() ? "(" + piece.linear() + ")" : piece.linear(); }

// Counts the characters a reader sees: a combining bar adds none.
bool SingleCharacter(const QString& text) {
  return std::count_if(text.begin(), text.end(),
                       [](QChar c) { return c.category() != QChar::Mark_NonSpacing; }) <= 1;
}

// A missing script adds nothing. More than one visible character calls for parentheses: "i" gives
// "_i", "i=1" gives "_(i=1)", and an x with its combining bar stays bare.
QString ScriptLinear(const QString& mark, const PiecePtr& script) {
  if (!script) return {};
  const QString text = script->linear();
  return mark + (SingleCharacter(text) ? text : "(" + text + ")");
}

// A run of text in one slant, the leaf of the tree. Its padding is room in measure and draw, and a
// space on either side in linear.
class TextPiece final : public Piece {
 public:
  TextPiece(QString text, Slant slant, qreal padding)
      : text_(std::move(text)), slant_(slant), padding_(padding) {}

  // The height comes from the ink, not from the font's line height, so bars and fraction rules lie
  // close to the letters. The rectangle's y grows downwards from the baseline, hence the negated
  // top; a minus sign floats above the baseline, and its negative bottom is held at a descent of
  // 0.
  Extent measure(const QFont& font) const override {
    const QFontMetricsF metrics(styled(font));
    const QRectF ink = metrics.tightBoundingRect(text_);
    // Italic letters lean past their advance; the overhang is kept inside.
    const qreal overhang = slant_ == Slant::Italic ? Em(font) * 0.08 : 0;
    return {metrics.horizontalAdvance(text_) + overhang + 2 * padding_ * Em(font),
            std::max<qreal>(0, -ink.top()), std::max<qreal>(0, ink.bottom())};
  }

  void draw(QPainter& painter, QPointF baselineStart, const QFont& font) const override {
    painter.setFont(styled(font));
    painter.drawText(baselineStart + QPointF(padding_ * Em(font), 0), text_);
  }

  // These spaces are what RowPiece::compound looks for when it decides whether a row needs
  // parentheses.
  QString linear() const override { return padding_ > 0 ? " " + text_ + " " : text_; }

 private:
  // Shared by measure and draw, so that the width measured is that of the letters painted.
  QFont styled(const QFont& font) const {
    QFont result = font;
    result.setItalic(slant_ == Slant::Italic);
    return result;
  }

  QString text_;
  Slant slant_;
  qreal padding_;  // in em, either side
};

class RowPiece final : public Piece {
 public:
  explicit RowPiece(std::vector<PiecePtr> pieces) : pieces_(std::move(pieces)) {}

  // Widths add up, while ascent and descent are the largest among the parts; an empty row measures
  // zero.
  Extent measure(const QFont& font) const override {
    Extent row;
    for (const PiecePtr& piece : pieces_) {
      const Extent part = piece->measure(font);
      row.width += part.width;
      row.ascent = std::max(row.ascent, part.ascent);
      row.descent = std::max(row.descent, part.descent);
    }
    return row;
  }

  // Each part starts where the measured width of the one before it ends, so a piece that draws
  // wider than it measures runs into its neighbour.
  void draw(QPainter& painter, QPointF baselineStart, const QFont& font) const override {
    for (const PiecePtr& piece : pieces_) {
      piece->draw(painter, baselineStart, font);
      baselineStart.rx() += piece->measure(font).width;
    }
  }

  QString linear() const override {
    QString text;
    for (const PiecePtr& piece : pieces_) text += piece->linear();
    return text;
  }

  // A row reads as one unit unless a spaced sign or a sum stands in it.
  bool compound() const override { return linear().contains(' '); }

 private:
  std::vector<PiecePtr> pieces_;
};

class ScriptsPiece final : public Piece {
 public:
  ScriptsPiece(PiecePtr base, PiecePtr subscript, PiecePtr superscript)
      : base_(std::move(base)), subscript_(std::move(subscript)), superscript_(std::move(superscript)) {}

  // Both scripts start at the base's right edge, so the wider one sets the width. At 14 px a
  // subscript's baseline lies 3.5 px lower: with a descent of 2 it needs 5.5 px below the line,
  // and with an ascent of 8 it reaches 4.5 px above it.
  Extent measure(const QFont& font) const override {
    const Extent base = base_->measure(font);
    const QFont script = ScriptFont(font);
    Extent all = base;
    qreal scriptWidth = 0;
    if (subscript_) {
      const Extent sub = subscript_->measure(script);
      scriptWidth = std::max(scriptWidth, sub.width);
      all.descent = std::max(all.descent, subscriptDrop(font) + sub.descent);
      all.ascent = std::max(all.ascent, sub.ascent - subscriptDrop(font));
    }
    if (superscript_) {
      const Extent sup = superscript_->measure(script);
      scriptWidth = std::max(scriptWidth, sup.width);
      all.ascent = std::max(all.ascent, superscriptRise(font, base) + sup.ascent);
    }
    all.width = base.width + scriptWidth;
    return all;
  }

  void draw(QPainter& painter, QPointF baselineStart, const QFont& font) const override {
    const Extent base = base_->measure(font);
    base_->draw(painter, baselineStart, font);
    const QFont script = ScriptFont(font);
    if (subscript_)
      subscript_->draw(painter, baselineStart + QPointF(base.width, subscriptDrop(font)), script);
    if (superscript_)
      superscript_->draw(painter, baselineStart + QPointF(base.width, -superscriptRise(font, base)), script);
  }

  QString linear() const override {
    return base_->linear() + ScriptLinear("_", subscript_) + ScriptLinear("^", superscript_);
  }

 private:
  static qreal subscriptDrop(const QFont& font) { return Em(font) * 0.25; }
  // A tall base carries its superscript up with it: at 14 px the rise is at least 4.9 px, and a
  // base with an ascent of 20 makes it 15.8 px.
  static qreal superscriptRise(const QFont& font, const Extent& base) {
    return std::max(Em(font) * 0.35, base.ascent - Em(font) * 0.3);
  }

  PiecePtr base_;
  PiecePtr subscript_;
  PiecePtr superscript_;
};

class BarPiece final : public Piece {
 public:
  explicit BarPiece(PiecePtr base) : base_(std::move(base)) {}

  // The bar adds height but no width: at 14 px a gap of 1.4 px and a rule of 1 px. draw fills just
  // that rule at the top edge of the extent.
  Extent measure(const QFont& font) const override {
    Extent extent = base_->measure(font);
    extent.ascent += gap(font) + RuleThickness(font);
    return extent;
  }

  void draw(QPainter& painter, QPointF baselineStart, const QFont& font) const override {
    const Extent base = base_->measure(font);
    base_->draw(painter, baselineStart, font);
    const qreal thickness = RuleThickness(font);
    // The bar leans with the italic letter under it.
    const qreal lean = Em(font) * 0.08;
    // fillRect takes no pen, so the pen's colour is passed on to keep the bar in the colour of the
    // letters.
    painter.fillRect(QRectF(baselineStart.x() + lean, baselineStart.y() - base.ascent - gap(font) - thickness,
                            base.width - lean, thickness),
                     painter.pen().color());
  }

  // The mark joins the character before it, so with a longer base it would stand over the last one
  // alone.
  QString linear() const override { return base_->linear() + QChar(0x0304); }  // combining macron

 private:
  static qreal gap(const QFont& font) { return Em(font) * 0.1; }
  PiecePtr base_;
};

class FractionPiece final : public Piece {
 public:
  FractionPiece(PiecePtr numerator, PiecePtr denominator)
      : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}

  // The numerator lies wholly above the rule, so its full height goes into the ascent: at 14 px
  // that is 3.78 + 0.5 + 1.4 plus its height. The denominator hangs from the rule, which is itself
  // above the baseline, so the descent is its height less 1.88 px, held at 0 for a very low one.
  Extent measure(const QFont& font) const override {
    const Extent top = numerator_->measure(font);
    const Extent bottom = denominator_->measure(font);
    const qreal halfRule = RuleThickness(font) / 2;
    return {std::max(top.width, bottom.width) + 2 * padding(font),
            axis(font) + halfRule + gap(font) + top.descent + top.ascent,
            std::max<qreal>(0, bottom.ascent + bottom.descent + gap(font) + halfRule - axis(font))};
  }

  void draw(QPainter& painter, QPointF baselineStart, const QFont& font) const override {
    const Extent all = measure(font);
    const Extent top = numerator_->measure(font);
    const Extent bottom = denominator_->measure(font);
    const qreal halfRule = RuleThickness(font) / 2;
    const qreal ruleY = baselineStart.y() - axis(font);
    // Both parts are centred on the full width. Each baseline is reckoned from the edge that faces
    // the rule: the numerator's descent here, the denominator's ascent below.
    numerator_->draw(
        painter,
        QPointF(baselineStart.x() + (all.width - top.width) / 2, ruleY - halfRule - gap(font) - top.descent),
        font);
    // The rule reaches half the padding past the wider part on either side; the other half stays
    // free, so it does not touch what stands next to the fraction.
    painter.fillRect(QRectF(baselineStart.x() + padding(font) / 2, ruleY - halfRule,
                            all.width - padding(font), RuleThickness(font)),
                     painter.pen().color());
    denominator_->draw(painter,
                       QPointF(baselineStart.x() + (all.width - bottom.width) / 2,
                               ruleY + halfRule + gap(font) + bottom.ascent),
                       font);
  }

  QString linear() const override { return Grouped(*numerator_) + " / " + Grouped(*denominator_); }
  // A fraction within a root or another fraction is put in parentheses, which keeps its own
  // division sign apart from the outer one.
  bool compound() const override { return true; }

 private:
  // The rule lies at the height of a minus sign.
  static qreal axis(const QFont& font) { return Em(font) * 0.27; }
  static qreal gap(const QFont& font) { return Em(font) * 0.1; }
  static qreal padding(const QFont& font) { return Em(font) * 0.12; }

  PiecePtr numerator_;
  PiecePtr denominator_;
};

class SquareRootPiece final : public Piece {
 public:
  explicit SquareRootPiece(PiecePtr radicand) : radicand_(std::move(radicand)) {}

  // The extra 0.1 em of width lets the bar run a little past the radicand, and the rule's
  // thickness in the descent leaves room for the stroke at the foot of the sign.
  Extent measure(const QFont& font) const override {
    const Extent inner = radicand_->measure(font);
    return {signWidth(font) + inner.width + Em(font) * 0.1, inner.ascent + gap(font) + RuleThickness(font),
            inner.descent + RuleThickness(font)};
  }

  void draw(QPainter& painter, QPointF baselineStart, const QFont& font) const override {
    const Extent inner = radicand_->measure(font);
    const Extent all = measure(font);
    const qreal thickness = RuleThickness(font);
    const qreal x = baselineStart.x();
    // The pen straddles the path, so the bar's centre line lies half a thickness below the top
    // that measure reports: at 14 px the stroke covers 1.4 to 2.4 px above the radicand.
    const qreal top = baselineStart.y() - inner.ascent - gap(font) - thickness / 2;
    const qreal bottom = baselineStart.y() + inner.descent;
    const qreal height = bottom - top;
    const qreal em = Em(font);
    // A short upstroke, the long downstroke to the foot, the rising stroke,
    // then the bar over the radicand.
    QPainterPath sign(QPointF(x, bottom - height * 0.4));
    sign.lineTo(x + em * 0.12, bottom - height * 0.45);
    sign.lineTo(x + signWidth(font) * 0.55, bottom);
    sign.lineTo(x + signWidth(font), top);
    sign.lineTo(x + all.width, top);
    // The sign's pen is undone before the radicand is drawn. Without NoBrush a brush set by the
    // caller would fill the open path.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(painter.pen().color(), thickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(sign);
    painter.restore();
    radicand_->draw(painter, baselineStart + QPointF(signWidth(font), 0), font);
  }

  QString linear() const override { return QChar(0x221A) + Grouped(*radicand_); }

 private:
  // Also the offset at which the radicand starts, so the bar begins right above its left edge: 7.7
  // px at 14 px.
  static qreal signWidth(const QFont& font) { return Em(font) * 0.55; }
  static qreal gap(const QFont& font) { return Em(font) * 0.1; }
  PiecePtr radicand_;
};

// A sum sign with its limits. The stacked form reads both limits, so neither may be null there;
// beside the sign they follow the rules of ScriptsPiece.
class SummationPiece final : public Piece {
 public:
  SummationPiece(PiecePtr lower, PiecePtr upper, Limits placement)
      : lower_(std::move(lower)), upper_(std::move(upper)), placement_(placement) {}

  Extent measure(const QFont& font) const override {
    const Extent sign = sign_->measure(signFont(font));
    if (placement_ == Limits::Beside) {
      // A temporary ScriptsPiece, sharing the same pieces, lays out the sign as a base with two
      // scripts. draw builds the same one, so the two agree.
      Extent beside = ScriptsPiece(sign_, lower_, upper_).measure(font);
      beside.width += trailing(font);
      return beside;
    }
    // The limits shrink from the formula's font, not from the larger sign: at 14 px the sign is
    // set at 18 px and the limits at 10 px.
    const QFont script = ScriptFont(font);
    const Extent below = lower_->measure(script);
    const Extent above = upper_->measure(script);
    return {std::max({sign.width, below.width, above.width}) + trailing(font),
            sign.ascent + gap(font) + above.descent + above.ascent,
            sign.descent + gap(font) + below.ascent + below.descent};
  }

  void draw(QPainter& painter, QPointF baselineStart, const QFont& font) const override {
    if (placement_ == Limits::Beside) {
      ScriptsPiece(sign_, lower_, upper_).draw(painter, baselineStart, font);
      return;
    }
    const Extent all = measure(font);
    // The trailing room parts the sum from the term after it, so it is left out when the sign and
    // its limits are centred on each other.
    const qreal columnWidth = all.width - trailing(font);
    const QFont script = ScriptFont(font);
    const Extent sign = sign_->measure(signFont(font));
    const Extent below = lower_->measure(script);
    const Extent above = upper_->measure(script);
    const auto centred = [&](const Extent& part) {
      return baselineStart.x() + (columnWidth - part.width) / 2;
    };
    sign_->draw(painter, QPointF(centred(sign), baselineStart.y()), signFont(font));
    upper_->draw(painter,
                 QPointF(centred(above), baselineStart.y() - sign.ascent - gap(font) - above.descent),
                 script);
    lower_->draw(painter,
                 QPointF(centred(below), baselineStart.y() + sign.descent + gap(font) + below.ascent),
                 script);
  }

  // The closing space sets off the term and makes the row around the sum compound, so a numerator
  // reads "(Σ_(i=1)^n x_i)".
  QString linear() const override {
    return QChar(0x03A3) + ScriptLinear("_", lower_) + ScriptLinear("^", upper_) + " ";
  }

 private:
  // Stacked limits go with a larger sign, as in a displayed formula.
  QFont signFont(const QFont& font) const {
    if (placement_ == Limits::Beside) return font;
    QFont large = font;
    large.setPixelSize(qRound(Em(font) * 1.3));
    return large;
  }
  static qreal trailing(const QFont& font) { return Em(font) * 0.1; }
  static qreal gap(const QFont& font) { return Em(font) * 0.08; }

  PiecePtr sign_ = Text(QString(QChar(0x03A3)));
  PiecePtr lower_;
  PiecePtr upper_;
  Limits placement_;
};

}  // namespace

// Pieces cannot change once made and hold no font, so one piece may stand in several formulas.
PiecePtr Text(const QString& text, Slant slant) { return std::make_shared<TextPiece>(text, slant, 0); }
PiecePtr Symbol(const QString& letters) { return std::make_shared<TextPiece>(letters, Slant::Italic, 0); }
// The padding of 0.15 em comes to 2.1 px on either side at 14 px.
PiecePtr Operator(const QString& sign) { return std::make_shared<TextPiece>(sign, Slant::Upright, 0.15); }
PiecePtr Row(std::vector<PiecePtr> pieces) { return std::make_shared<RowPiece>(std::move(pieces)); }
PiecePtr Scripts(PiecePtr base, PiecePtr subscript, PiecePtr superscript) {
  return std::make_shared<ScriptsPiece>(std::move(base), std::move(subscript), std::move(superscript));
}
PiecePtr Bar(PiecePtr base) { return std::make_shared<BarPiece>(std::move(base)); }
PiecePtr Fraction(PiecePtr numerator, PiecePtr denominator) {
  return std::make_shared<FractionPiece>(std::move(numerator), std::move(denominator));
}
PiecePtr SquareRoot(PiecePtr radicand) { return std::make_shared<SquareRootPiece>(std::move(radicand)); }
PiecePtr Summation(PiecePtr lower, PiecePtr upper, Limits placement) {
  return std::make_shared<SummationPiece>(std::move(lower), std::move(upper), placement);
}

}  // namespace FormulaLayout
