// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The pictures on a screen scaled to twice the pixels (QT_SCALE_FACTOR=2):
// grabbed from their windows they have twice the pixels each way, and they
// are drawn at that resolution, not enlarged from the designed size: a ruled
// line of the Student table is solid black between white with no grey edge,
// the table's diagonal steps by single device pixels, and a button's glyph
// has fewer half-covered edge pixels than its designed picture enlarged.
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "ui/pictures/StaticPicture.h"
#include "ui/pictures/StockPictures.h"
#include "ui/pictures/StudentTablePicture.h"
#include "ui/pictures/SymbolPictures.h"
#include "ui/widgets/BitButton.h"
#include "ui/windows/Unit4.h"

namespace {

constexpr qreal kRatio = 2;

int Grey(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

// Pixels neither fully clear nor fully covered: the soft edges of a drawing.
int HalfCovered(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      if (alpha > 32 && alpha < 224) ++count;
    }
  }
  return count;
}

}  // namespace

class ScaledPicturesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void studentTableIsDrawnAtTheScreenRatio() {
    TForm4 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage grabbed = window.Image1->grab().toImage();
    QCOMPARE(grabbed.devicePixelRatio(), kRatio);
    QCOMPARE(grabbed.size(), window.Image1->size() * kRatio);

    // Across the rule between the first two columns, just below a row's top
    // rule where no text reaches: white, one black line of whole device
    // pixels, white, and no grey on either side.
    const QRect left = StudentTableCellRect(0, 3), right = StudentTableCellRect(1, 3);
    const int y = qRound((left.top() + 1) * kRatio);
    QString seen;
    for (int x = qRound((left.right() - 3) * kRatio); x <= qRound((right.left() + 3) * kRatio); ++x) {
      const int grey = Grey(grabbed, x, y);
      QVERIFY2(grey == 0 || grey == 255, qPrintable(QString("grey %1 at %2").arg(grey).arg(x)));
      seen += grey == 0 ? '#' : '.';
    }
    QVERIFY2(QRegularExpression("^\\.+#{2}\\.+$").match(seen).hasMatch(), qPrintable(seen));

    // The split corner's diagonal moves by single device pixels, which a
    // picture drawn at the designed size and enlarged cannot do.
    const QRect corner = StudentTableCellRect(0, 0);
    int finerSteps = 0;
    for (int row = qRound(corner.top() * kRatio) + 4; row < qRound(corner.bottom() * kRatio) - 4; row += 2) {
      auto firstInk = [&](int line) {
        for (int column = qRound(corner.left() * kRatio); column < qRound(corner.right() * kRatio); ++column)
          if (Grey(grabbed, column, line) < 128) return column;
        return -1;
      };
      if (firstInk(row) != firstInk(row + 1)) ++finerSteps;
    }
    QVERIFY2(finerSteps > 0, "the diagonal moves only in steps of two device pixels");
  }

  void buttonGlyphsAreDrawnAtTheScreenRatio_data() {
    QTest::addColumn<int>("glyph");
    QTest::newRow("check mark") << 0;
    QTest::newRow("circular arrows") << 1;
    QTest::newRow("x sub i") << 2;
  }
  void buttonGlyphsAreDrawnAtTheScreenRatio() {
    QFETCH(int, glyph);
    const DrawnPicture glyphs[] = {CheckMarkDrawing(), CircularArrowsDrawing(), SubscriptXiDrawing()};
    const DrawnPicture& picture = glyphs[glyph];
    QWidget window;
    QPushButton* button = CreateBitBtn(&window, "button", "Выход", picture, {10, 10, 129, 33});
    window.resize(160, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(button->grab().devicePixelRatio(), kRatio);

    const QPixmap shown = button->icon().pixmap(picture.size(), kRatio);
    QCOMPARE(shown.size(), picture.size() * kRatio);
    const QPixmap enlarged =
        picture.pixmap().scaled(picture.size() * kRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(HalfCovered(shown.toImage()) < HalfCovered(enlarged.toImage()),
             qPrintable(QString("%1 soft pixels, %2 enlarged")
                            .arg(HalfCovered(shown.toImage()))
                            .arg(HalfCovered(enlarged.toImage()))));
  }

  // Painted at another ratio, a picture is drawn again for it.
  void aPictureIsDrawnAgainForANewRatio() {
    const DrawnPicture picture = CheckMarkDrawing();
    const QPixmap once = picture.pixmap(picture.size(), 1);
    const QPixmap twice = picture.pixmap(picture.size() * 2, 2);
    QCOMPARE(once.size(), picture.size());
    QCOMPARE(twice.size(), picture.size() * 2);
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    QCOMPARE(picture.pixmap(picture.size(), 1).toImage(), once.toImage());
  }
};

int main(int argc, char** argv) {
  // Before the application exists, as a scaled desktop sets it.
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  ScaledPicturesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_scaledpictures.moc"
