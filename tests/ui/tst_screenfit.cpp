// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Windows on screen: the frame a window keeps or gets on a screen's available
// area, and a real window moved onto a screen that its designed place misses.
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

#include "platform/application/ScreenFit.h"

Q_DECLARE_METATYPE(QRect)

class ScreenFitTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void fitFrame_data();
  void fitFrame();
  void clientSizeLeavesRoomForAFrame();
  void shownWindowIsMovedOnlyWhenItMissesTheScreen_data();
  void shownWindowIsMovedOnlyWhenItMissesTheScreen();
};

void ScreenFitTest::fitFrame_data() {
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QSize>("minimum");
  QTest::addColumn<bool>("resizable");
  QTest::addColumn<QRect>("fitted");
  const QRect screen(0, 0, 800, 600);  // 1600 x 1200 at a scale factor of 2
  // A frame inside the area, also one touching its edges, keeps its place.
  QTest::newRow("fits") << QRect(198, 171, 637, 413) << QRect(0, 0, 1280, 1024) << QSize() << false
                        << QRect(198, 171, 637, 413);
  QTest::newRow("touches every edge")
      << QRect(0, 0, 800, 600) << screen << QSize() << true << QRect(0, 0, 800, 600);
  // Past one edge: moved just far enough, the other coordinate kept.
  QTest::newRow("input window past the right edge")
      << QRect(198, 171, 637, 413) << screen << QSize() << false << QRect(163, 171, 637, 413);
  QTest::newRow("results window past right and bottom")
      << QRect(415, 336, 758, 525) << screen << QSize() << true << QRect(42, 75, 758, 525);
  QTest::newRow("above and left of the area")
      << QRect(-30, -10, 200, 100) << QRect(0, 24, 800, 576) << QSize() << false << QRect(0, 24, 200, 100);
  // Larger than the area: a resizable frame is sized to it, not below its minimum.
  QTest::newRow("resizable too large")
      << QRect(100, 50, 1000, 700) << screen << QSize(100, 100) << true << QRect(0, 0, 800, 600);
  QTest::newRow("resizable, minimum larger")
      << QRect(100, 50, 1000, 700) << screen << QSize(900, 100) << true << QRect(0, 0, 900, 600);
  // A fixed frame that cannot fit keeps its top-left corner on screen.
  QTest::newRow("fixed too large") << QRect(100, 50, 1000, 700) << screen << QSize() << false
                                   << QRect(0, 0, 1000, 700);
  // Measured on a 1600 x 1000 screen: its area is 1280 x 800 at a scale of
  // 1.25 and 1066 x 666 at 1.5, the frames in logical pixels.
  QTest::newRow("results window at 1.25, moved up only")
      << QRect(415, 336, 758, 525) << QRect(0, 0, 1280, 800) << QSize(120, 100) << true
      << QRect(415, 275, 758, 525);
  QTest::newRow("report window at 1.5, cut to the area's height")
      << QRect(0, 0, 792, 777) << QRect(0, 0, 1066, 666) << QSize(455, 135) << true << QRect(0, 0, 792, 666);
  QTest::newRow("dialog centred on a parent taller than the area")
      << QRect(100, 300, 640, 446) << QRect(0, 0, 800, 500) << QSize(300, 200) << true
      << QRect(100, 54, 640, 446);
  QTest::newRow("second screen to the right") << QRect(1700, 100, 400, 300) << QRect(1280, 0, 800, 600)
                                              << QSize() << false << QRect(1680, 100, 400, 300);
}

void ScreenFitTest::fitFrame() {
  QFETCH(QRect, frame);
  QFETCH(QRect, available);
  QFETCH(QSize, minimum);
  QFETCH(bool, resizable);
  QTEST(FitFrame(frame, available, minimum, resizable), "fitted");
}

// On the 1280 x 1024 test screen the designed size stays; on a smaller
// screen the size is cut to leave room for a frame.
void ScreenFitTest::clientSizeLeavesRoomForAFrame() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  QCOMPARE(ClientSizeForScreen({720, 600}, screen), QSize(720, 600));
  const QSize available = screen->availableGeometry().size();
  QCOMPARE(ClientSizeForScreen(available, screen), QSize(available.width() - 16, available.height() - 48));
  QCOMPARE(ClientSizeForScreen({720, 600}, nullptr), QSize(720, 600));
}

// A window placed off the offscreen platform's screen comes back onto it
// when shown; one that fits stays where it was designed.
void ScreenFitTest::shownWindowIsMovedOnlyWhenItMissesTheScreen_data() {
  QTest::addColumn<QPoint>("offset");  // from the screen's bottom-right corner
  QTest::addColumn<QSize>("size");     // an empty width or height: as large as the area's, plus that
  QTest::addColumn<bool>("resizable");
  QTest::addColumn<bool>("moved");
  QTest::newRow("inside") << QPoint(-400, -300) << QSize(300, 200) << false << false;
  QTest::newRow("past the bottom right") << QPoint(-100, -50) << QSize(300, 200) << false << true;
  // A dialog taller than the area: sized to it, its width kept.
  QTest::newRow("resizable, taller than the area") << QPoint(-500, -100) << QSize(300, -100) << true << true;
}

void ScreenFitTest::shownWindowIsMovedOnlyWhenItMissesTheScreen() {
  QFETCH(QPoint, offset);
  QFETCH(QSize, size);
  QFETCH(bool, resizable);
  QFETCH(bool, moved);
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  if (size.height() < 0) size.setHeight(available.height() - size.height());
  QMainWindow window;
  if (resizable) {
    window.setMinimumSize(100, 100);
    window.resize(size);
  } else {
    window.setFixedSize(size);
  }
  const QPoint designed = available.bottomRight() + QPoint(1, 1) + offset;
  window.move(designed);
  KeepOnScreen(&window);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  if (moved) {
    QTRY_VERIFY(available.contains(window.frameGeometry()));
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize fitted = resizable ? size.boundedTo(available.size() - frame) : size;
    QCOMPARE(window.size(), fitted);
    QCOMPARE(window.frameGeometry().bottom(), available.bottom());
    // Past the right edge: moved to it; else the designed left edge kept.
    if (offset.x() > -size.width())
      QCOMPARE(window.frameGeometry().right(), available.right());
    else
      QCOMPARE(window.pos().x(), designed.x());
  } else {
    // The fit runs from the event loop right after the show: let it run.
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    QCOMPARE(window.pos(), designed);
    QCOMPARE(window.size(), size);
  }
}

QTEST_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
