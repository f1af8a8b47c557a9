#include "ui/windows/SavedTexts.h"

#include <QLineEdit>

#include "ui/report/StudentNames.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"

TableFileTexts TakeSavedTexts() {
  return {Form3->Edit1->text().toStdString(), Form1->ReportNames->student().toStdString(),
          Form1->ReportNames->group().toStdString()};
}

void ShowSavedTexts(const TableFileTexts& texts) {
  if (texts == TableFileTexts{}) return;
  Form3->Edit1->setText(QString::fromStdString(texts.studentCoefficient.value_or("")));
  Form1->ReportNames->setStudent(QString::fromStdString(texts.student.value_or("")));
  Form1->ReportNames->setGroup(QString::fromStdString(texts.group.value_or("")));
}
