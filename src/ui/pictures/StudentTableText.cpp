// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/pictures/StudentTableText.h"

#include <QStringList>

#include "ui/pictures/StudentTablePicture.h"

// Turns the table into sentences built from the picture's own cell texts, one for each row below
// the header, pairing every coefficient with the confidence level that heads its column in row 0.
QString StudentTableDescription() {
  QStringList rows;
  for (int row = 1; row < kStudentTableRows; ++row) {
    QStringList values;
    for (int column = 1; column < kStudentTableColumns; ++column)
      values << QStringLiteral("при ε = %1 — %2")
                    .arg(StudentTableCellText(column, 0), StudentTableCellText(column, row));
    rows
        << QStringLiteral("n = %1: %2.").arg(StudentTableCellText(0, row), values.join(QStringLiteral("; ")));
  }
  return rows.join(u' ');
}
