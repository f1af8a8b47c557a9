// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/pictures/StockPictures.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

namespace {

// Side of the square, in the units of every coordinate below. The figures are written for 18 x 18,
// so changing this alone would crop them or leave a margin, not scale them.
constexpr int kSide = 18;
const QColor kGreen(0, 128, 0);

// The figure is a template argument, so the lambda captures nothing and each figure gets its own
// function. Antialiasing is set here for all of them.
template <void (*DrawFigure)(QPainter&)>
DrawnPicture Picture() {
  return DrawnPicture({kSide, kSide}, [](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFigure(painter);
  });
}

QPen GreenPen(qreal width) { return QPen(kGreen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The points 2,9, then 6,14, then 15,3 are scaled first and shifted after, so the offset is in
// picture units whatever the scale. The pen narrows with the scale too.
void DrawCheck(QPainter& painter, QPointF offset, qreal scale) {
  painter.setPen(GreenPen(2.5 * scale));
  painter.drawPolyline(QPolygonF{offset + QPointF(2, 9) * scale, offset + QPointF(6, 14) * scale,
                                 offset + QPointF(15, 3) * scale});
}

// An arrow head at tip, pointing along the direction from `from` to `tip`.
void DrawArrowHead(QPainter& painter, QPointF from, QPointF tip) {
  // The line starts at the tip and runs backwards, so changing its length and angle keeps the tip
  // fixed. Both sides are 5 long and 35 degrees off the shaft, giving a head 70 degrees wide.
  const QLineF shaft(tip, from);
  QLineF left = shaft;
  left.setLength(5);
  left.setAngle(shaft.angle() + 35);
  QLineF right = shaft;
  right.setLength(5);
  right.setAngle(shaft.angle() - 35);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGreen);
  painter.drawPolygon(QPolygonF{tip, left.p2(), right.p2()});
}

void DrawCheckMark(QPainter& painter) { DrawCheck(painter, {0.5, 0.5}, 1.0); }

void DrawDoubleCheckMark(QPainter& painter) {
  // At 0.75 the first mark spans x from 1 to 10.75 and the second from 6.5 to 16.25, so they
  // overlap and both fit in 18.
  DrawCheck(painter, {-0.5, 1.5}, 0.75);
  DrawCheck(painter, {5.0, 4.0}, 0.75);
}

void DrawWalkingFigure(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGreen);
  painter.drawEllipse(QPointF(10, 2.5), 2.2, 2.2);
  // The head above is filled without an outline; the limbs are strokes only, since lines and
  // polylines ignore the brush.
  painter.setPen(GreenPen(2.0));
  painter.drawLine(QPointF(9.5, 5.5), QPointF(8, 11));                                    // body
  painter.drawPolyline(QPolygonF{QPointF(8, 11), QPointF(10.5, 13.5), QPointF(10, 17)});  // front leg
  painter.drawPolyline(QPolygonF{QPointF(8, 11), QPointF(6, 14), QPointF(3, 16)});        // back leg
  painter.drawPolyline(QPolygonF{QPointF(9.2, 6.5), QPointF(12.5, 9), QPointF(15, 8)});   // front arm
  painter.drawPolyline(QPolygonF{QPointF(9.2, 6.5), QPointF(6, 8.5), QPointF(4.5, 11)});  // back arm
}

void DrawCircularArrows(QPainter& painter) {
  const QRectF circle(3, 3, 12, 12);
  painter.setPen(GreenPen(2.0));
  painter.setBrush(Qt::NoBrush);
  // Two arcs, each bent into half the circle and ending in a head.
  painter.drawArc(circle, 100 * 16, 140 * 16);
  // Qt counts sixteenths of a degree, counterclockwise from three o'clock. This arc runs from 280
  // to 420, that is 60 degrees, and the first from 100 to 240, which leaves two gaps of 40.
  painter.drawArc(circle, 280 * 16, 140 * 16);
  // The tips lie near the arc ends at 240 and 60 degrees. The heads come last because
  // DrawArrowHead takes the pen away.
  DrawArrowHead(painter, QPointF(3.4, 11), QPointF(5.6, 14.5));
  DrawArrowHead(painter, QPointF(14.6, 7), QPointF(12.4, 3.5));
}

}  // namespace

DrawnPicture CheckMarkDrawing() { return Picture<DrawCheckMark>(); }
DrawnPicture DoubleCheckMarkDrawing() { return Picture<DrawDoubleCheckMark>(); }
DrawnPicture WalkingFigureDrawing() { return Picture<DrawWalkingFigure>(); }
DrawnPicture CircularArrowsDrawing() { return Picture<DrawCircularArrows>(); }

QPixmap CheckMarkPicture() { return CheckMarkDrawing().pixmap(); }
QPixmap DoubleCheckMarkPicture() { return DoubleCheckMarkDrawing().pixmap(); }
QPixmap WalkingFigurePicture() { return WalkingFigureDrawing().pixmap(); }
QPixmap CircularArrowsPicture() { return CircularArrowsDrawing().pixmap(); }
