// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/pictures/SymbolPictures.h"

#include <QFont>
#include <QPainter>

#include "ui/fonts/Fonts.h"

namespace {

void DrawSubscriptXi(QPainter& painter) {
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  painter.setFont(DesignedFont(kSerifFace, 15, false, true));
  painter.drawText(QPoint(1, 12), QStringLiteral("x"));
  painter.setFont(DesignedFont(kSerifFace, 9, false, true));
  painter.drawText(QPoint(10, 16), QStringLiteral("i"));
}

void DrawMeanX(QPainter& painter) {
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  painter.drawLine(1, 1, 7, 1);
  painter.setFont(DesignedFont(kSerifFace, 11, false, true));
  painter.drawText(QPoint(0, 9), QStringLiteral("x"));
}

}  // namespace

DrawnPicture SubscriptXiDrawing() { return DrawnPicture({15, 18}, DrawSubscriptXi); }
DrawnPicture MeanXDrawing() { return DrawnPicture({8, 10}, DrawMeanX); }

QPixmap SubscriptXiPicture() { return SubscriptXiDrawing().pixmap(); }
QPixmap MeanXPicture() { return MeanXDrawing().pixmap(); }
