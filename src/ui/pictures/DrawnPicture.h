// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A picture drawn by a function the first time it is painted, at the device
// pixel ratio of the screen it is painted on, and kept; painted at another
// ratio or stretched to another size, it is drawn anew, so its edges stay
// sharp at any scale. The object exists from start-up; only its pixels wait
// for the first paint.
//
//   DrawnPicture check({18, 18}, DrawCheck);
//   check.pixmap()              -> 18 x 18 pixels
//   check.pixmap({36, 36}, 2)   -> 36 x 36 pixels, ratio 2, drawn at twice the scale
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <memory>

class QPainter;

class DrawnPicture {
 public:
  // Draws the picture in its own pixels, from (0, 0) to its size.
  using Draw = void (*)(QPainter&);

  DrawnPicture(QSize size, Draw draw, QColor ground = Qt::transparent);

  QSize size() const;
  // The picture at its own size and ratio 1.
  QPixmap pixmap() const;
  // The picture in `devicePixels`, for a box of devicePixels / ratio logical pixels.
  QPixmap pixmap(QSize devicePixels, qreal devicePixelRatio) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// An icon that draws the picture at whatever size and ratio a button asks for.
QIcon DrawnIcon(const DrawnPicture& picture);
