// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/printing/PrintWindow.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <cmath>

#include "core/errors/Errors.h"

namespace {

// Computed in double and rounded to the nearest dot: 635 pixels at 600 dpi are 3968.75, so 3969,
// where integer division would give 3968.
int Dots(int pixels, int dotsPerInch) {
  return static_cast<int>(std::lround(static_cast<double>(pixels) * dotsPerInch / kWindowPixelsPerInch));
}

}  // namespace

QImage WindowPicture(QWidget& content) {
  QImage picture(content.size(), QImage::Format_RGB32);
  // A picture is null when its memory cannot be had, and also when the widget has no width or
  // height.
  if (picture.isNull()) throw EPrinter("Not enough memory for the window picture");
  // A new QImage holds undefined pixels, so it is filled before the widget draws over it.
  picture.fill(content.palette().color(content.backgroundRole()));
  content.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return picture;
}

QRect PrintedArea(QSize pictureSize, int dotsPerInchX, int dotsPerInchY) {
  return {0, 0, Dots(pictureSize.width(), dotsPerInchX), Dots(pictureSize.height(), dotsPerInchY)};
}

void PrintWindow(QWidget& content, const PrinterSetting& setting) {
  // Taken before the printer is opened, so a failure here starts no print job.
  const QImage picture = WindowPicture(content);
  QPrinter printer(QPrinter::HighResolution);
  ApplyPrinterSetting(setting, printer);
  printer.setDocName(QString());
  printer.setFromTo(0, 0);
  QPainter painter;
  if (!printer.isValid() || !painter.begin(&printer)) throw EPrinter("Printer selected is not valid");
  // Without it the picture would be embedded as a lossy JPEG.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  // Each axis uses its own resolution, which keeps the proportions on printers whose two differ.
  painter.drawImage(PrintedArea(picture.size(), printer.logicalDpiX(), printer.logicalDpiY()), picture);
  painter.end();
}
