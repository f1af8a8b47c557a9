#include "StaticPicture.h"

#include <QPainter>

StaticPicture::StaticPicture(DrawnPicture picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)) {
  setFocusPolicy(Qt::NoFocus);
}

void StaticPicture::setScaledContents(bool scaled) {
  scaled_ = scaled;
  update();
}

void StaticPicture::paintEvent(QPaintEvent*) {
  const QRect box = scaled_ ? rect() : QRect(QPoint(0, 0), picture_.size());
  const qreal ratio = devicePixelRatioF();
  QPainter painter(this);
  painter.drawPixmap(box, picture_.pixmap((QSizeF(box.size()) * ratio).toSize(), ratio));
}
