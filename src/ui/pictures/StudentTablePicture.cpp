// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/pictures/StudentTablePicture.h"

#include <QFont>
#include <QPainter>

#include "core/lab/StudentCoefficients.h"
#include "ui/fonts/Fonts.h"

namespace {

constexpr QChar kDecimalComma = u',';

// The ruled lines lie at these offsets, the outer ones on the picture's edges.
int ColumnLine(int index) {
  return (index * (kStudentTablePictureSize.width() - 1) + kStudentTableColumns / 2) / kStudentTableColumns;
}
int RowLine(int index) {
  return (index * (kStudentTablePictureSize.height() - 1) + kStudentTableRows / 2) / kStudentTableRows;
}

// A value given in units of its last decimal: (127, 1) -> "12,7",
// (20, 1) -> "2,0", (95, 2) -> "0,95".
QString DecimalText(int units, int decimals) {
  int scale = 1;
  for (int digit = 0; digit < decimals; ++digit) scale *= 10;
  return QString::number(units / scale) + kDecimalComma +
         QString::number(units % scale).rightJustified(decimals, u'0');
}

// Levels are written as short as they go: 0,8 and 0,9 beside 0,95.
QString LevelText(int hundredths) {
  return hundredths % 10 == 0 ? DecimalText(hundredths / 10, 1) : DecimalText(hundredths, 2);
}

ConfidenceLevel LevelOfColumn(int column) {
  return kConfidenceLevels.at(static_cast<std::size_t>(column - 1));
}
int TrialCountOfRow(int row) { return kFewestTrials + row - 1; }

// A printed table's serif face, sized to sit in a 20-pixel row.
QFont TableFont(bool italic = false) { return DesignedFont(kSerifFace, 15, false, italic); }

void DrawRules(QPainter& painter) {
  for (int column = 0; column <= kStudentTableColumns; ++column) {
    painter.drawLine(ColumnLine(column), 0, ColumnLine(column), RowLine(kStudentTableRows));
  }
  for (int row = 0; row <= kStudentTableRows; ++row) {
    painter.drawLine(0, RowLine(row), ColumnLine(kStudentTableColumns), RowLine(row));
  }
  painter.drawLine(ColumnLine(0), RowLine(0), ColumnLine(1), RowLine(1));
}

void DrawCornerLetters(QPainter& painter) {
  constexpr int kInset = 3;  // keeps the letters clear of the ruled lines
  const QRect corner = StudentTableCellRect(0, 0).adjusted(kInset, 0, -kInset, 0);
  painter.setFont(TableFont(true));
  painter.drawText(corner, Qt::AlignRight | Qt::AlignTop, QStringLiteral("ε"));
  painter.drawText(corner, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("n"));
}

void DrawStudentTable(QPainter& painter) {
  // One designed pixel wide, so the rules keep their weight on a scaled screen.
  painter.setPen(QPen(Qt::black, 1));
  DrawRules(painter);
  painter.setRenderHint(QPainter::TextAntialiasing);
  DrawCornerLetters(painter);
  painter.setFont(TableFont());
  for (int row = 0; row < kStudentTableRows; ++row) {
    for (int column = 0; column < kStudentTableColumns; ++column) {
      painter.drawText(StudentTableCellRect(column, row), Qt::AlignCenter, StudentTableCellText(column, row));
    }
  }
}

}  // namespace

QString StudentTableCellText(int column, int row) {
  Q_ASSERT(column >= 0 && column < kStudentTableColumns && row >= 0 && row < kStudentTableRows);
  if (row == 0) return column == 0 ? QString() : LevelText(ConfidenceHundredths(LevelOfColumn(column)));
  if (column == 0) return QString::number(TrialCountOfRow(row));
  return DecimalText(StudentCoefficientTenths(TrialCountOfRow(row), LevelOfColumn(column)), 1);
}

QRect StudentTableCellRect(int column, int row) {
  return QRect(QPoint(ColumnLine(column) + 1, RowLine(row) + 1),
               QPoint(ColumnLine(column + 1) - 1, RowLine(row + 1) - 1));
}

QImage StudentTablePicture() {
  QImage picture(kStudentTablePictureSize, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    DrawStudentTable(painter);
  }
  return picture.convertToFormat(QImage::Format_Grayscale8);
}

DrawnPicture StudentTableDrawing() {
  return DrawnPicture(kStudentTablePictureSize, DrawStudentTable, Qt::white);
}
