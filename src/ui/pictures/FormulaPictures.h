// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The formula pictures of the results window: the definitions beside the
// labels of its upper area, the symbols over the results table's header cells
// and the title and ± sign of the result line. They are drawn at run time, in
// black, fitted into the box each one is given, and carry no command.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

enum class Formula {
  MeanDefinition,                  // x̄ = Σ x_i / n, with the sum's limits
  DeviationDefinition,             // Δx_i = x_i − x̄
  SquaredDeviation,                // Δx_i²
  ObservationDeviationDefinition,  // S_x = √(Σ Δx_i² / (n − 1))
  MeanDeviationDefinition,         // S_x̄ = S_x / √n
  MaximumErrorDefinition,          // Δx = t_γ,n · S_x̄
  RelativeErrorDefinition,         // k_γ = (Δx / x̄) · 100%
  MeanSymbol,                      // x̄
  DeviationSymbol,                 // Δx_i
  ObservationDeviationSymbol,      // S_x
  MeanDeviationSymbol,             // S_x̄
  MaximumErrorSymbol,              // Δx
  RelativeErrorSymbol,             // k_γ
  ResultLineTitle,                 // x = x̄ ± Δx
  PlusMinus,                       // ±
  TrialSymbol,                     // x_i, for the report page
  StudentCoefficientSymbol,        // t_γ,n, for the report page
  ResultLineBand,                  // x̄ ± Δx, for the report page
};

// The formula on one line, as a reader would say it: "S_x̄ = S_x / √n".
QString FormulaText(Formula formula);

// Draws the formula as large as its designed size allows, shrunk if need be
// to fit the box, centred in it.
void DrawFormula(QPainter& painter, Formula formula, const QRectF& box);

// The formula set in `font` (its pixel size, of the painter's device) on a
// line, for a page that writes the windows' symbols among its text: its
// width, and drawing it from the start of its baseline.
qreal FormulaWidth(Formula formula, const QFont& font);
void DrawFormulaOnBaseline(QPainter& painter, Formula formula, QPointF baselineStart, const QFont& font);

// A plain picture: it paints its formula over whatever lies under it and
// takes no focus, no click and no key.
class FormulaPicture final : public QWidget {
  // Its own meta-object, so that a window's pictures can be told from its
  // other children.
  Q_OBJECT

 public:
  FormulaPicture(Formula formula, const QRect& box, QWidget* parent);
  Formula formula() const { return formula_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Formula formula_;
};
