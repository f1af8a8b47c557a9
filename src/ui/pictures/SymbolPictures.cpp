#include "SymbolPictures.h"

#include <QFont>
#include <QPainter>

#include "Fonts.h"

namespace {
QPixmap BlankPicture(int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  return pixmap;
}
}  // namespace

QPixmap SubscriptXiPicture() {
  QPixmap pixmap = BlankPicture(15, 18);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  painter.setFont(DesignedFont(kSerifFace, 15, false, true));
  painter.drawText(QPoint(1, 12), QStringLiteral("x"));
  painter.setFont(DesignedFont(kSerifFace, 9, false, true));
  painter.drawText(QPoint(10, 16), QStringLiteral("i"));
  return pixmap;
}

QPixmap MeanXPicture() {
  QPixmap pixmap = BlankPicture(8, 10);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  painter.drawLine(1, 1, 7, 1);
  painter.setFont(DesignedFont(kSerifFace, 11, false, true));
  painter.drawText(QPoint(0, 9), QStringLiteral("x"));
  return pixmap;
}
