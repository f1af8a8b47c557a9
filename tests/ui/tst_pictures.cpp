// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The pictures drawn at run time and the faces standing in for the designed
// ones: each picture shows something, in its own colour only, on a
// transparent ground of its designed size; each stock picture its own figure.
#include <QFontInfo>
#include <QImage>
#include <QTest>
#include <functional>
#include <vector>

#include "ui/fonts/Fonts.h"
#include "ui/pictures/StockPictures.h"
#include "ui/pictures/SymbolPictures.h"

namespace {

struct Coverage {
  int opaque = 0;
  int offColour = 0;  // opaque pixels that are not of the expected hue
};

// Green: the green channel dominates; black: all channels dark.
Coverage Measure(const QPixmap& picture, bool green) {
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  Coverage coverage;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.alpha() < 128) continue;
      ++coverage.opaque;
      const bool ok = green ? pixel.green() > 2 * std::max(pixel.red(), pixel.blue()) + 20
                            : std::max({pixel.red(), pixel.green(), pixel.blue()}) < 80;
      if (!ok) ++coverage.offColour;
    }
  }
  return coverage;
}

// Where a stock picture's figure lies: pixels it covers fully (alpha 192 or
// more, away from the antialiased edges) and pixels it leaves transparent.
struct StockFigure {
  const char* name;
  QPixmap (*picture)();
  std::vector<QPoint> ink;
  std::vector<QPoint> clear;
};

const StockFigure kStockFigures[] = {
    // One tick: down from (2, 9) to the vertex at (6, 14), up to (15, 3).
    {"check mark", CheckMarkPicture, {{4, 11}, {6, 14}, {11, 9}, {15, 3}}, {{3, 3}, {7, 9}, {14, 14}}},
    // Two ticks at three quarters size, the second 5.5 px right and 2.5 px lower.
    {"double check mark",
     DoubleCheckMarkPicture,
     {{1, 8}, {4, 11}, {10, 3}, {9, 13}, {16, 6}},
     {{3, 3}, {14, 2}, {14, 14}}},
    // A head at the top, a body leaning back, legs apart at the bottom, the front arm out.
    {"walking figure",
     WalkingFigurePicture,
     {{10, 2}, {8, 8}, {15, 8}, {3, 15}, {9, 16}},
     {{3, 3}, {15, 3}, {15, 15}}},
    // A ring round an empty centre, an arrow head at the top right and one at the bottom left.
    {"circular arrows",
     CircularArrowsPicture,
     {{3, 8}, {14, 9}, {12, 3}, {6, 14}},
     {{9, 9}, {1, 1}, {16, 16}}},
};

// The places where `image` differs from the figure, or empty.
QString Mismatch(const QImage& image, const StockFigure& figure) {
  QStringList wrong;
  for (const QPoint& point : figure.ink)
    if (qAlpha(image.pixel(point)) < 192)
      wrong << QStringLiteral("no ink at %1,%2").arg(point.x()).arg(point.y());
  for (const QPoint& point : figure.clear)
    if (qAlpha(image.pixel(point)) != 0)
      wrong << QStringLiteral("ink at %1,%2").arg(point.x()).arg(point.y());
  return wrong.join("; ");
}

}  // namespace

class TestPictures : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void picturesShowInTheirColour_data();
  void picturesShowInTheirColour();
  void stockPicturesShowTheirOwnFigure_data();
  void stockPicturesShowTheirOwnFigure();
  void designedFacesResolveToMetricSubstitutes();
};

void TestPictures::picturesShowInTheirColour_data() {
  QTest::addColumn<QPixmap>("picture");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("green");
  QTest::newRow("check mark") << CheckMarkPicture() << QSize(18, 18) << true;
  QTest::newRow("double check mark") << DoubleCheckMarkPicture() << QSize(18, 18) << true;
  QTest::newRow("walking figure") << WalkingFigurePicture() << QSize(18, 18) << true;
  QTest::newRow("circular arrows") << CircularArrowsPicture() << QSize(18, 18) << true;
  QTest::newRow("x sub i") << SubscriptXiPicture() << QSize(15, 18) << false;
  QTest::newRow("x bar") << MeanXPicture() << QSize(8, 10) << false;
}

void TestPictures::picturesShowInTheirColour() {
  QFETCH(QPixmap, picture);
  QFETCH(QSize, size);
  QFETCH(bool, green);
  QCOMPARE(picture.size(), size);
  const Coverage coverage = Measure(picture, green);
  QVERIFY2(coverage.opaque >= 6, qPrintable(QString::number(coverage.opaque)));
  QVERIFY(coverage.opaque < size.width() * size.height() / 2);  // a symbol, not a filled box
  QCOMPARE(coverage.offColour, 0);
  const QImage image = picture.toImage();
  QCOMPARE(image.pixelColor(0, image.height() - 1).alpha(), 0);  // bottom-left shows the button face
}

// Each stock picture at the places its figure must cover and must leave
// clear, taken from the figure's strokes (stroke centres, 18 x 18 grid).
// A picture must show its own figure and none of the others'.
void TestPictures::stockPicturesShowTheirOwnFigure_data() {
  QTest::addColumn<int>("index");
  for (int index = 0; index < int(std::size(kStockFigures)); ++index)
    QTest::newRow(kStockFigures[index].name) << index;
}

void TestPictures::stockPicturesShowTheirOwnFigure() {
  QFETCH(int, index);
  const QImage image = kStockFigures[index].picture().toImage().convertToFormat(QImage::Format_ARGB32);
  for (int figure = 0; figure < int(std::size(kStockFigures)); ++figure) {
    const QString mismatch = Mismatch(image, kStockFigures[figure]);
    if (figure == index) {
      QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    } else {
      QVERIFY2(!mismatch.isEmpty(),
               qPrintable(QStringLiteral("it shows the %1 too").arg(kStockFigures[figure].name)));
    }
  }
}

void TestPictures::designedFacesResolveToMetricSubstitutes() {
  InstallFontSubstitutes();
  QCOMPARE(QFontInfo(WindowFont()).family(), QString("Liberation Sans"));
  QCOMPARE(QFontInfo(CaptionFont()).family(), QString("Liberation Sans"));
  QVERIFY(QFontInfo(CaptionFont()).bold() && QFontInfo(CaptionFont()).italic());
  QCOMPARE(QFontInfo(DesignedFont(kSerifFace, 16)).family(), QString("Liberation Serif"));
  QCOMPARE(QFontInfo(DesignedFont(kSerifFace, 16)).pixelSize(), 16);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
