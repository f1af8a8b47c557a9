// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/pictures/DrawnPicture.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

// Draws a picture on demand and keeps the last result. Copies of a DrawnPicture share one State,
// as does the copy an icon engine holds, so they share a single kept pixmap, and asking in turn
// for two sizes redraws it each time. An icon's paint turns its logical rectangle into device
// pixels, goes through scaledPixmap to DrawnPicture::pixmap, and has the style rework the result
// for disabled and selected modes.
struct DrawnPicture::State {
  QSize size;
  Draw draw;
  QColor ground;
  QPixmap drawn;  // the last one drawn, kept while it is asked for again
};

DrawnPicture::DrawnPicture(QSize size, Draw draw, QColor ground)
    : state_(std::make_shared<State>(State{size, draw, ground, {}})) {}

QSize DrawnPicture::size() const { return state_->size; }

QPixmap DrawnPicture::pixmap() const { return pixmap(state_->size, 1.0); }

QPixmap DrawnPicture::pixmap(QSize devicePixels, qreal devicePixelRatio) const {
  QPixmap& drawn = state_->drawn;
  if (drawn.isNull() || drawn.size() != devicePixels || drawn.devicePixelRatio() != devicePixelRatio) {
    drawn = QPixmap(devicePixels);
    drawn.fill(state_->ground);
    {
      QPainter painter(&drawn);
      // The draw function works in the picture's own pixels: an 18 x 18 picture wanted at 36 x 36
      // is painted at scale 2.
      painter.scale(qreal(devicePixels.width()) / state_->size.width(),
                    qreal(devicePixels.height()) / state_->size.height());
      state_->draw(painter);
    }
    // Set after painting: a painter opened on a pixmap of ratio 2 would double the coordinates
    // once more.
    drawn.setDevicePixelRatio(devicePixelRatio);
  }
  return drawn;
}

namespace {

class DrawnIconEngine final : public QIconEngine {
 public:
  explicit DrawnIconEngine(DrawnPicture picture) : picture_(std::move(picture)) {}

  QIconEngine* clone() const override { return new DrawnIconEngine(picture_); }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // Qt asks for the size in device pixels and the ratio it will paint at.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) override {
    // Ratio 1 whatever is asked, so the kept pixmap depends on the size alone; paint sets the real
    // ratio on its own copy.
    QPixmap drawn = picture_.pixmap(size, 1.0);
    if (mode == QIcon::Normal || mode == QIcon::Active) return drawn;
    // Disabled and selected pictures look as the style makes them of any picture.
    QStyleOption option;
    option.palette = QApplication::palette();
    QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    generated.setDevicePixelRatio(1.0);
    return generated;
  }

  // An 18 x 18 rectangle at ratio 1.5 asks for 27 x 27 device pixels.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device()->devicePixelRatioF();
    QPixmap drawn = scaledPixmap(rect.size() * ratio, mode, state, ratio);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
  }

 private:
  DrawnPicture picture_;
};

}  // namespace

QIcon DrawnIcon(const DrawnPicture& picture) { return QIcon(new DrawnIconEngine(picture)); }
