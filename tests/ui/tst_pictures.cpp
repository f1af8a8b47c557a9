// The pictures drawn at run time and the faces standing in for the designed
// ones: each picture shows something, in its own colour only, on a
// transparent ground of its designed size.
#include <QFontInfo>
#include <QImage>
#include <QTest>
#include <functional>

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

}  // namespace

class TestPictures : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void picturesShowInTheirColour_data();
  void picturesShowInTheirColour();
  void stockPicturesDifferFromEachOther();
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

void TestPictures::stockPicturesDifferFromEachOther() {
  const QImage pictures[] = {CheckMarkPicture().toImage(), DoubleCheckMarkPicture().toImage(),
                             WalkingFigurePicture().toImage(), CircularArrowsPicture().toImage()};
  for (std::size_t a = 0; a < std::size(pictures); ++a)
    for (std::size_t b = a + 1; b < std::size(pictures); ++b) QVERIFY(pictures[a] != pictures[b]);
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
