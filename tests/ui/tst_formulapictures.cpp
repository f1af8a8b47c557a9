// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The formula pictures: each says the right formula and draws it in black,
// wholly inside its box and filling a fair part of it.
#include <QImage>
#include <QPainter>
#include <QtTest/QtTest>

#include "ui/fonts/Fonts.h"
#include "ui/pictures/FormulaPictures.h"

Q_DECLARE_METATYPE(Formula)

namespace {

// Room around the box, so ink drawn outside it would be seen.
constexpr int kMargin = 10;

struct Ink {
  QRect bounds;
  bool onlyGrey = true;  // black antialiased on white stays grey
};

Ink InkOf(const QImage& image) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      if (colour == Qt::white) continue;
      ink.bounds |= QRect(x, y, 1, 1);
      if (colour.red() != colour.green() || colour.green() != colour.blue()) ink.onlyGrey = false;
    }
  return ink;
}

}  // namespace

class FormulaPicturesTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { InstallFontSubstitutes(); }
  void drawsItsFormulaInsideItsBox_data();
  void drawsItsFormulaInsideItsBox();
};

void FormulaPicturesTest::drawsItsFormulaInsideItsBox_data() {
  QTest::addColumn<Formula>("formula");
  QTest::addColumn<QSize>("box");
  QTest::addColumn<QString>("text");

  // The definitions beside the labels of the upper area, in their boxes.
  QTest::newRow("mean definition") << Formula::MeanDefinition << QSize(89, 49)
                                   << QString("x̄ = (Σ_(i=1)^n x_i) / n");
  QTest::newRow("deviation definition")
      << Formula::DeviationDefinition << QSize(97, 17) << QString("Δx_i = x_i − x̄");
  QTest::newRow("squared deviation") << Formula::SquaredDeviation << QSize(41, 25) << QString("Δx_i^2");
  QTest::newRow("observation deviation definition")
      << Formula::ObservationDeviationDefinition << QSize(161, 33)
      << QString("S_x = √((Σ_(i=1)^n Δx_i^2) / (n − 1))");
  // The standard deviation of the mean divides by √n.
  QTest::newRow("mean deviation definition")
      << Formula::MeanDeviationDefinition << QSize(81, 26) << QString("S_x̄ = S_x / √n");
  QTest::newRow("maximum error definition")
      << Formula::MaximumErrorDefinition << QSize(89, 25) << QString("Δx = t_(γ,n) · S_x̄");
  QTest::newRow("relative error definition")
      << Formula::RelativeErrorDefinition << QSize(120, 23) << QString("k_γ = Δx / x̄ · 100%");
  // The symbols over the header cells of the results table.
  QTest::newRow("mean symbol") << Formula::MeanSymbol << QSize(10, 13) << QString("x̄");
  QTest::newRow("deviation symbol") << Formula::DeviationSymbol << QSize(28, 16) << QString("Δx_i");
  QTest::newRow("square symbol") << Formula::SquaredDeviation << QSize(25, 23) << QString("Δx_i^2");
  QTest::newRow("observation deviation symbol")
      << Formula::ObservationDeviationSymbol << QSize(25, 16) << QString("S_x");
  QTest::newRow("mean deviation symbol") << Formula::MeanDeviationSymbol << QSize(22, 17) << QString("S_x̄");
  QTest::newRow("maximum error symbol") << Formula::MaximumErrorSymbol << QSize(23, 16) << QString("Δx");
  QTest::newRow("relative error symbol") << Formula::RelativeErrorSymbol << QSize(19, 16) << QString("k_γ");
  // The result line.
  QTest::newRow("result line title") << Formula::ResultLineTitle << QSize(81, 17) << QString("x = x̄ ± Δx");
  QTest::newRow("plus minus") << Formula::PlusMinus << QSize(8, 16) << QString("±");
}

void FormulaPicturesTest::drawsItsFormulaInsideItsBox() {
  QFETCH(Formula, formula);
  QFETCH(QSize, box);
  QFETCH(QString, text);

  QCOMPARE(FormulaText(formula), text);

  QImage image(box + QSize(2 * kMargin, 2 * kMargin), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    DrawFormula(painter, formula, QRectF(QPointF(kMargin, kMargin), QSizeF(box)));
  }
  const Ink ink = InkOf(image);
  QVERIFY2(!ink.bounds.isEmpty(), "nothing drawn");
  QVERIFY(ink.onlyGrey);
  const QRect boxRect(QPoint(kMargin, kMargin), box);
  QVERIFY2(boxRect.contains(ink.bounds), qPrintable(QString("ink %1,%2 %3x%4 leaves the box")
                                                        .arg(ink.bounds.x() - kMargin)
                                                        .arg(ink.bounds.y() - kMargin)
                                                        .arg(ink.bounds.width())
                                                        .arg(ink.bounds.height())));
  // Not shrunk to a speck: the formula spans most of the box one way or the other.
  QVERIFY2(ink.bounds.width() >= box.width() * 0.6 || ink.bounds.height() >= box.height() * 0.6,
           qPrintable(QString("ink only %1x%2").arg(ink.bounds.width()).arg(ink.bounds.height())));
}

QTEST_MAIN(FormulaPicturesTest)
#include "tst_formulapictures.moc"
