// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/pictures/ProgramIconSizes.h"

#include <QColor>
#include <algorithm>
#include <cmath>

#include "ui/pictures/ProgramIcon.h"

namespace {

// How much of the span [from, from + 1) of icon pixels covers picture pixel
// `index` when one picture pixel is `scale` icon pixels wide.
double Overlap(int index, double scale, int from) {
  // The picture pixel covers [index * scale, (index + 1) * scale), and this cuts it to the icon
  // pixel. With scale 1.5, index 0 and from 1, that is 1 to 1.5, a share of 0.5. Spans that don't
  // meet give a negative length, which becomes 0.
  const double start = std::max<double>(index * scale, from);
  const double end = std::min<double>((index + 1) * scale, from + 1);
  return std::max(0.0, end - start);
}

}  // namespace

QImage ProgramIconAtSize(int side) {
  const QImage picture = ProgramIconPicture().convertToFormat(QImage::Format_ARGB32);
  // Taken from the width alone and used for both axes, so the picture has to be square.
  const double scale = double(side) / picture.width();
  QImage icon(side, side, QImage::Format_ARGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      double red = 0, green = 0, blue = 0, alpha = 0;
      // The last index may touch only the far edge, where its share is 0. At the right border it
      // would pass the picture, hence the limit: for side 16 from 32, x = 15 gives 30 to min(31,
      // 32) = 31.
      const int firstColumn = int(x / scale),
                lastColumn = std::min(picture.width() - 1, int((x + 1) / scale));
      const int firstRow = int(y / scale), lastRow = std::min(picture.height() - 1, int((y + 1) / scale));
      for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
          const double share = Overlap(column, scale, x) * Overlap(row, scale, y);
          const QColor colour = picture.pixelColor(column, row);
          // Colours are weighted by their alpha, so a transparent pixel adds none of its hidden
          // colour to the mix.
          red += share * colour.redF() * colour.alphaF();
          green += share * colour.greenF() * colour.alphaF();
          blue += share * colour.blueF() * colour.alphaF();
          alpha += share * colour.alphaF();
        }
      }
      // Undoes the alpha weighting, because setPixelColor takes plain colours. An icon pixel with
      // no coverage gets 0 instead of a division by zero.
      const auto channel = [alpha](double premultiplied) {
        return alpha > 0 ? int(std::lround(255 * std::clamp(premultiplied / alpha, 0.0, 1.0))) : 0;
      };
      icon.setPixelColor(x, y,
                         QColor(channel(red), channel(green), channel(blue),
                                int(std::lround(255 * std::clamp(alpha, 0.0, 1.0)))));
    }
  }
  return icon;
}

QString ProgramIconSvg() {
  const QImage picture = ProgramIconPicture();
  QString svg =
      QStringLiteral(
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
          "shape-rendering=\"crispEdges\">\n")
          .arg(picture.width())
          .arg(picture.height());
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor colour = picture.pixelColor(x, y);
      // Fully transparent pixels get no square, so the ground shows through.
      if (colour.alpha() == 0) continue;
      svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"1\" height=\"1\" fill=\"%3\"/>\n")
                 .arg(x)
                 .arg(y)
                 .arg(colour.name());
    }
  }
  return svg + QStringLiteral("</svg>\n");
}
