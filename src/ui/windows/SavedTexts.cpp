// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/windows/SavedTexts.h"

#include "ui/report/StudentNames.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"

TableFileTexts TakeSavedTexts() {
  // The input window's first change mark comes before the other windows,
  // and before the global names it: nothing is typed there yet.
  const QString coefficient = Form3 ? Form3->StudentCoefficientText() : QString();
  const StudentNames* names = Form1 ? Form1->ReportNames : nullptr;
  return {coefficient.toStdString(), names ? names->student().toStdString() : std::string(),
          names ? names->group().toStdString() : std::string()};
}

void ShowSavedTexts(const TableFileTexts& texts) {
  if (texts == TableFileTexts{}) return;
  Form3->SetStudentCoefficientText(QString::fromStdString(texts.studentCoefficient.value_or("")));
  Form1->ReportNames->setStudent(QString::fromStdString(texts.student.value_or("")));
  Form1->ReportNames->setGroup(QString::fromStdString(texts.group.value_or("")));
}
