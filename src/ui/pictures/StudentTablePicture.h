// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The Student table as a picture of a printed table: black ruled lines and
// black text on white, four columns and ten rows. The corner cell is split by
// a diagonal with ε above it and n below; the first row holds the confidence
// levels, the first column the trial counts 2 ... 10, every other cell the
// coefficient from the core. Numbers use a decimal comma whatever the locale,
// as on the printed sheet:
//   StudentTableCellText(3, 1) -> "12,7"   (n = 2 at 0,95)
//   StudentTableCellText(1, 0) -> "0,8"
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include "ui/pictures/DrawnPicture.h"

inline constexpr QSize kStudentTablePictureSize{559, 213};
inline constexpr int kStudentTableColumns = 4;  // n, then the three levels
inline constexpr int kStudentTableRows = 10;    // the levels, then n = 2 ... 10

// The text of a cell, (column, row) with (0, 0) the split corner, which has
// no single text of its own.
QString StudentTableCellText(int column, int row);

// The inside of a cell, between its ruled lines.
QRect StudentTableCellRect(int column, int row);

// The whole picture on its white ground, for the Student table window.
DrawnPicture StudentTableDrawing();

// The whole picture, greyscale, drawn anew on each call.
QImage StudentTablePicture();
