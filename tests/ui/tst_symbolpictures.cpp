// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The header pictures x_i and x̄ are drawn from one font at every letter
// size; this compares them, pixel for pixel and at several screen scales,
// with the same letters drawn in a font of each size.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "ui/fonts/Fonts.h"
#include "ui/pictures/SymbolPictures.h"

namespace {

struct Letter {
  const char* text;
  int pixelSize;
  QPoint baselineStart;
};

// Each letter in a serif italic font of its own size, as text is drawn.
void DrawInFontsOfEachSize(QPainter& painter, const std::vector<Letter>& letters, bool bar) {
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  if (bar) painter.drawLine(1, 1, 7, 1);
  for (const Letter& letter : letters) {
    painter.setFont(DesignedFont(kSerifFace, letter.pixelSize, false, true));
    painter.drawText(letter.baselineStart, QString::fromLatin1(letter.text));
  }
}

QImage Rendered(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class TestSymbolPictures : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { InstallFontSubstitutes(); }
  void samePixelsAsAFontPerSize_data();
  void samePixelsAsAFontPerSize();
};

void TestSymbolPictures::samePixelsAsAFontPerSize_data() {
  QTest::addColumn<bool>("mean");
  QTest::addColumn<qreal>("scale");
  // Scale 1 is the designed picture; the others are drawn anew for the screen.
  for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
    QTest::addRow("x sub i at %g", scale) << false << scale;
    QTest::addRow("x bar at %g", scale) << true << scale;
  }
}

void TestSymbolPictures::samePixelsAsAFontPerSize() {
  QFETCH(bool, mean);
  QFETCH(qreal, scale);
  const DrawnPicture picture = mean ? MeanXDrawing() : SubscriptXiDrawing();
  const QSize devicePixels = (QSizeF(picture.size()) * scale).toSize();
  const QImage drawn = Rendered(picture.pixmap(devicePixels, scale));

  QPixmap reference(devicePixels);
  reference.fill(Qt::transparent);
  {
    QPainter painter(&reference);
    painter.scale(qreal(devicePixels.width()) / picture.size().width(),
                  qreal(devicePixels.height()) / picture.size().height());
    if (mean)
      DrawInFontsOfEachSize(painter, {{"x", 11, {0, 9}}}, true);
    else
      DrawInFontsOfEachSize(painter, {{"x", 15, {1, 12}}, {"i", 9, {10, 16}}}, false);
  }
  const QImage expected = Rendered(reference);

  QCOMPARE(drawn.size(), expected.size());
  int inked = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (qAlpha(expected.pixel(x, y)) != 0) ++inked;
      if (drawn.pixel(x, y) != expected.pixel(x, y))
        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y)));
    }
  }
  QVERIFY2(inked > 10, "the reference drew no letters");
}

QTEST_MAIN(TestSymbolPictures)
#include "tst_symbolpictures.moc"
