// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/pictures/StaticPicture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

// A screen reader takes the control for a picture, as it would a label
// showing one, and reads its name and description.
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("StaticPicture") || !object || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace

StaticPicture::StaticPicture(DrawnPicture picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)) {
  static const bool factoryInstalled = (QAccessible::installFactory(PictureAccessible), true);
  (void)factoryInstalled;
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
