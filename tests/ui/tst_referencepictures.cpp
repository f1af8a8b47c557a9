// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The pictures drawn at start-up, looked at pixel by pixel: the Student
// table's rules, split corner and centred numbers, and the program's icon.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QTest>

#include "ui/pictures/ProgramIcon.h"
#include "ui/pictures/StudentTablePicture.h"

namespace {

constexpr int kInk = 128;  // darker than this counts as ink (text is antialiased)

bool IsInk(const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) < kInk; }

// The smallest rectangle holding every ink pixel of the area.
QRect InkBounds(const QImage& picture, const QRect& area) {
  QRect bounds;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (IsInk(picture, x, y)) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

}  // namespace

class ReferencePicturesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { table_ = StudentTablePicture(); }

  void studentPictureIsGreyscaleAtItsSize() {
    QCOMPARE(table_.size(), QSize(559, 213));
    QVERIFY(table_.allGray());
  }

  // Decimal comma always, one decimal for every coefficient, levels short.
  void cellText_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("corner has no single text") << 0 << 0 << QString();
    QTest::newRow("level 0,8") << 1 << 0 << "0,8";
    QTest::newRow("level 0,9") << 2 << 0 << "0,9";
    QTest::newRow("level 0,95") << 3 << 0 << "0,95";
    QTest::newRow("first trial count") << 0 << 1 << "2";
    QTest::newRow("last trial count") << 0 << 9 << "10";
    QTest::newRow("two digits before the comma") << 3 << 1 << "12,7";
    QTest::newRow("zero tenths still written") << 2 << 5 << "2,0";
    QTest::newRow("ten trials at 0,95") << 3 << 9 << "2,3";
    QTest::newRow("ten trials at 0,8") << 1 << 9 << "1,4";
  }
  void cellText() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    QCOMPARE(StudentTableCellText(column, row), text);
  }

  // Every cell is bounded by black rules and has no rule running inside it.
  void cellsAreRuledInBlack() {
    for (int row = 0; row < kStudentTableRows; ++row) {
      for (int column = 0; column < kStudentTableColumns; ++column) {
        const QRect cell = StudentTableCellRect(column, row);
        QVERIFY(QRect(QPoint(0, 0), kStudentTablePictureSize).contains(cell.adjusted(-1, -1, 1, 1)));
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
          QVERIFY2(
              qGray(table_.pixel(cell.left() - 1, y)) == 0 && qGray(table_.pixel(cell.right() + 1, y)) == 0,
              qPrintable(QStringLiteral("vertical rule of cell %1, %2").arg(column).arg(row)));
        }
        for (int x = cell.left(); x <= cell.right(); ++x) {
          QVERIFY2(
              qGray(table_.pixel(x, cell.top() - 1)) == 0 && qGray(table_.pixel(x, cell.bottom() + 1)) == 0,
              qPrintable(QStringLiteral("horizontal rule of cell %1, %2").arg(column).arg(row)));
        }
        if (column == 0 && row == 0) continue;  // the diagonal crosses the corner
        QVERIFY(!IsInk(table_, cell.left(), cell.center().y()));
        QVERIFY(!IsInk(table_, cell.center().x(), cell.top()));
      }
    }
  }

  // Where each number is drawn there is ink, centred across its column and
  // down its row.
  void everyNumberIsDrawnCentred() {
    for (int row = 0; row < kStudentTableRows; ++row) {
      for (int column = 0; column < kStudentTableColumns; ++column) {
        if (column == 0 && row == 0) continue;
        const QRect cell = StudentTableCellRect(column, row);
        const QRect ink = InkBounds(table_, cell);
        const QString where = QStringLiteral("cell %1, %2").arg(column).arg(row);
        QVERIFY2(ink.width() >= 5 && ink.height() >= 8, qPrintable(where));
        QVERIFY2(qAbs(ink.center().x() - cell.center().x()) <= 2, qPrintable(where));
        QVERIFY2(qAbs(ink.center().y() - cell.center().y()) <= 4, qPrintable(where));
      }
    }
  }

  // A longer number takes more room: the ink follows the text, it is not a
  // fixed mark.
  void inkWidthFollowsTheText() {
    const int twoDigits = InkBounds(table_, StudentTableCellRect(3, 1)).width();  // "12,7"
    const int oneDigit = InkBounds(table_, StudentTableCellRect(3, 2)).width();   // "4,3"
    QVERIFY2(twoDigits > oneDigit + 3, qPrintable(QStringLiteral("%1 vs %2").arg(twoDigits).arg(oneDigit)));
  }

  // The corner is cut from its top-left to its bottom-right corner, with a
  // letter above the cut on the right and one below it on the left.
  void cornerIsSplitWithTheLetters() {
    const QRect corner = StudentTableCellRect(0, 0);
    const double slope = double(corner.height() + 1) / (corner.width() + 1);
    auto lineY = [&](int x) { return corner.top() - 1 + slope * (x - corner.left() + 1); };
    for (int x = corner.left(); x <= corner.right(); ++x) {
      const int y = qRound(lineY(x));
      QVERIFY2(IsInk(table_, x, y) || IsInk(table_, x, y - 1) || IsInk(table_, x, y + 1),
               qPrintable(QStringLiteral("diagonal at x = %1").arg(x)));
    }
    int aboveRight = 0;
    int belowLeft = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
      for (int x = corner.left(); x <= corner.right(); ++x) {
        if (!IsInk(table_, x, y) || qAbs(y - lineY(x)) < 3) continue;
        if (y < lineY(x) && x > corner.center().x()) ++aboveRight;
        if (y > lineY(x) && x < corner.center().x()) ++belowLeft;
      }
    }
    QVERIFY2(aboveRight > 10, qPrintable(QString::number(aboveRight)));
    QVERIFY2(belowLeft > 10, qPrintable(QString::number(belowLeft)));
  }

  // 32 x 32 in at most 16 colours, a black frame round a cyan ground, and
  // the flame's red and yellow.
  void programIconIsSmallAndFramed() {
    const QImage icon = ProgramIconPicture();
    QCOMPARE(icon.size(), QSize(kProgramIconSide, kProgramIconSide));
    QHash<QRgb, int> counts;
    for (int y = 0; y < icon.height(); ++y) {
      for (int x = 0; x < icon.width(); ++x) ++counts[icon.pixel(x, y) | 0xff000000u];
    }
    QVERIFY(counts.size() <= 16);
    for (int i = 0; i < kProgramIconSide; ++i) {
      for (QPoint edge :
           {QPoint(i, 0), QPoint(i, kProgramIconSide - 1), QPoint(0, i), QPoint(kProgramIconSide - 1, i)}) {
        QCOMPARE(QColor(icon.pixel(edge)), QColor(Qt::black));
      }
    }
    QRgb commonest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
      if (it.value() > counts.value(commonest)) commonest = it.key();
    }
    QCOMPARE(QColor(commonest), QColor(Qt::cyan));
    QVERIFY(counts.contains(QColor(Qt::red).rgb()));
    QVERIFY(counts.contains(QColor(Qt::yellow).rgb()));
    QVERIFY(counts.contains(QColor(Qt::gray).rgb()) || counts.contains(QColor(Qt::darkGray).rgb()));
  }

 private:
  QImage table_;
};

QTEST_MAIN(ReferencePicturesTest)
#include "tst_referencepictures.moc"
