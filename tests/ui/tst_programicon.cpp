// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The program's icon at the menu sizes, drawn from its 32 x 32 picture: sharp
// blocks at whole multiples, an exact mix of the covered pixels below and
// between them, never a colour that spreads beyond its own picture pixel.
#include <QFile>
#include <QTest>

#include "ui/pictures/ProgramIcon.h"
#include "ui/pictures/ProgramIconSizes.h"

class ProgramIconTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void wholeMultiplesRepeatEveryPixelAsABlock_data();
  void wholeMultiplesRepeatEveryPixelAsABlock();
  void halfSizeMixesEachFourPixels();
  void oneAndAHalfKeepsThePixelsItCoversWhole();
  void scalableIconHasOneSquarePerPixel();
  void checkedInIconIsTheDrawnOne_data();
  void checkedInIconIsTheDrawnOne();
  void checkedInScalableIconIsTheDrawnOne();
};

void ProgramIconTest::wholeMultiplesRepeatEveryPixelAsABlock_data() {
  QTest::addColumn<int>("side");
  for (const int side : {32, 64, 128, 256}) QTest::addRow("%d px", side) << side;
}

void ProgramIconTest::wholeMultiplesRepeatEveryPixelAsABlock() {
  QFETCH(int, side);
  const QImage picture = ProgramIconPicture();
  const QImage icon = ProgramIconAtSize(side);
  QCOMPARE(icon.size(), QSize(side, side));
  const int scale = side / kProgramIconSide;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (icon.pixelColor(x, y) != picture.pixelColor(x / scale, y / scale))
        QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
}

void ProgramIconTest::halfSizeMixesEachFourPixels() {
  const QImage picture = ProgramIconPicture();
  const QImage icon = ProgramIconAtSize(16);
  QCOMPARE(icon.size(), QSize(16, 16));
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      int red = 0, green = 0, blue = 0;
      for (const QPoint& at : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y), QPoint(2 * x, 2 * y + 1),
                               QPoint(2 * x + 1, 2 * y + 1)}) {
        const QColor colour = picture.pixelColor(at);
        red += colour.red(), green += colour.green(), blue += colour.blue();
      }
      const QColor mixed = icon.pixelColor(x, y);
      QVERIFY(std::abs(mixed.red() - red / 4.0) <= 1 && std::abs(mixed.green() - green / 4.0) <= 1 &&
              std::abs(mixed.blue() - blue / 4.0) <= 1);
      QCOMPARE(mixed.alpha(), 255);
    }
  }
}

// At 48 px an icon pixel 3k covers two thirds of picture pixel 2k and nothing else.
void ProgramIconTest::oneAndAHalfKeepsThePixelsItCoversWhole() {
  const QImage picture = ProgramIconPicture();
  const QImage icon = ProgramIconAtSize(48);
  QCOMPARE(icon.size(), QSize(48, 48));
  for (int y = 0; y < 48; y += 3)
    for (int x = 0; x < 48; x += 3) QCOMPARE(icon.pixelColor(x, y), picture.pixelColor(x / 3 * 2, y / 3 * 2));
}

void ProgramIconTest::scalableIconHasOneSquarePerPixel() {
  const QString svg = ProgramIconSvg();
  QCOMPARE(svg.count(QStringLiteral("<rect ")), kProgramIconSide * kProgramIconSide);
  QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 32 32\"")));
  QVERIFY(svg.contains(QStringLiteral("<rect x=\"7\" y=\"1\" width=\"1\" height=\"1\" fill=\"#ff0000\"/>")));
}

// The installed icons are the files checked in under data/icons (installing
// runs nothing built); they must be what the picture draws now, or a changed
// picture would leave the menu showing the old one.
void ProgramIconTest::checkedInIconIsTheDrawnOne_data() {
  QTest::addColumn<int>("side");
  for (const int side : kProgramIconSizes) QTest::addRow("%d px", side) << side;
}

void ProgramIconTest::checkedInIconIsTheDrawnOne() {
  QFETCH(int, side);
  const QString path = QStringLiteral(LAB_ICON_TREE "/%1x%1/apps/" LAB_APP_ID ".png").arg(side);
  const QImage checkedIn(path);
  QVERIFY2(!checkedIn.isNull(), qPrintable(path + QStringLiteral(" is missing or no PNG")));
  const QImage drawn = ProgramIconAtSize(side);
  QCOMPARE(checkedIn.convertToFormat(drawn.format()), drawn);
}

void ProgramIconTest::checkedInScalableIconIsTheDrawnOne() {
  QFile file(QStringLiteral(LAB_ICON_TREE "/scalable/apps/" LAB_APP_ID ".svg"));
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
  QCOMPARE(QString::fromUtf8(file.readAll()), ProgramIconSvg());
}

QTEST_MAIN(ProgramIconTest)
#include "tst_programicon.moc"
