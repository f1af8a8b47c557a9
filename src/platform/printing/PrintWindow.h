// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Printing a window: the picture of its client area (the central widget:
// no title bar, no menu bar), drawn off-screen so windows lying over it do
// not show, as one page with an empty document name. The picture sits at the
// top-left of the printable area, each pixel becoming resolution ÷ 96 dots:
// a 635 × 373 window prints 168.0 mm × 98.7 mm, 3969 × 2331 dots at 600 dpi.
#pragma once

#include <QImage>
#include <QRect>

#include "platform/printing/PrinterSetting.h"

class QWidget;

// The windows are laid out for the standard logical screen resolution.
constexpr int kWindowPixelsPerInch = 96;

QImage WindowPicture(QWidget& content);
// Where the picture lands on the page, in printer dots from the printable area's corner.
QRect PrintedArea(QSize pictureSize, int dotsPerInchX, int dotsPerInchY);

// Throws EPrinter "Printer selected is not valid" when the printer cannot be opened.
void PrintWindow(QWidget& content, const PrinterSetting& setting);
