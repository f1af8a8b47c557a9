// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// What a screen reader is told, read through Qt's accessibility interfaces
// (the ones AT-SPI serves to it): the picture buttons over the input table,
// the coefficient field named by its caption, the tables' column names from
// their hidden headers, the Student table picture with all its values as
// text, the About window's icon, and the report window's fields and tables.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "LabWindows.h"
#include "ui/grid/TStringGrid.h"
#include "ui/pictures/StaticPicture.h"
#include "ui/pictures/StudentTablePicture.h"
#include "ui/report/ReportWindow.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/WorkingWindowsSnapshot.h"

namespace {

QString Text(QWidget* widget, QAccessible::Text kind) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(kind) : QStringLiteral("<no interface>");
}

QStringList ColumnNames(TStringGrid* grid) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(grid);
  QAccessibleTableInterface* table = face ? face->tableInterface() : nullptr;
  if (!table) return {QStringLiteral("<no table interface>")};
  QStringList names;
  for (int column = 0; column < table->columnCount(); ++column) names << table->columnDescription(column);
  return names;
}

}  // namespace

class AccessibleNamesTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void namedControls_data();
  void namedControls();
  void columnNamesComeFromTheHiddenHeaders_data();
  void columnNamesComeFromTheHiddenHeaders();
  void studentTableDescriptionHoldsEveryValue();
  void reportTablesDescribeTheirCells();

 private:
  std::unique_ptr<LabWindows> windows_;
};

void AccessibleNamesTest::initTestCase() {
  windows_ = std::make_unique<LabWindows>();
  ShowReportWindow(WorkingWindowsSource(*Form1));
}

void AccessibleNamesTest::cleanupTestCase() { windows_.reset(); }

void AccessibleNamesTest::namedControls_data() {
  QTest::addColumn<QWidget*>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::newRow("x_i button") << static_cast<QWidget*>(Form1->BitBtn1) << "x_i" << QAccessible::Button;
  QTest::newRow("mean button") << static_cast<QWidget*>(Form1->BitBtn2) << "x̄" << QAccessible::Button;
  // The field's name is its caption's text, through the caption's buddy.
  QTest::newRow("coefficient field") << static_cast<QWidget*>(Form3->Edit1())
                                     << "Ввод коэффициента  Стьюдента" << QAccessible::EditableText;
  QTest::newRow("Student table") << static_cast<QWidget*>(Form4->Image1) << "Таблица коэффициентов Стьюдента"
                                 << QAccessible::Graphic;
  QTest::newRow("About icon") << static_cast<QWidget*>(About->ProgramIcon)
                              << "Значок программы: факел перед зданием с колоннами" << QAccessible::Graphic;
  ReportWindow* report = ReportWindowInstance();
  QTest::newRow("report student field")
      << static_cast<QWidget*>(report->StudentEdit) << "Студент" << QAccessible::EditableText;
  QTest::newRow("report group field")
      << static_cast<QWidget*>(report->GroupEdit) << "Группа" << QAccessible::EditableText;
  QTest::newRow("report trials table")
      << report->Page->findChild<QWidget*>("TrialsTable") << "Измерения и отклонения" << QAccessible::Table;
  QTest::newRow("report statistics table")
      << report->Page->findChild<QWidget*>("StatisticsTable") << "Статистика" << QAccessible::Table;
}

// The report's tables, drawn on its page, are read as text: the captions'
// symbols on one line, then the rows; each lies over its drawn table.
void AccessibleNamesTest::reportTablesDescribeTheirCells() {
  ReportWindow* report = ReportWindowInstance();
  report->Page->grab();  // painted once, so the tables are placed
  QWidget* trials = report->Page->findChild<QWidget*>("TrialsTable");
  QWidget* statistics = report->Page->findChild<QWidget*>("StatisticsTable");
  const QStringList trialLines = Text(trials, QAccessible::Description).split('\n');
  QCOMPARE(trialLines.size(), 11);
  QCOMPARE(trialLines[0], QStringLiteral("№\th\tL1\tL2\tx_i\tΔx_i\tΔx_i^2"));
  QVERIFY2(trialLines[10].startsWith("10\t"), qPrintable(trialLines[10]));
  QCOMPARE(Text(statistics, QAccessible::Description).split('\n')[0],
           QStringLiteral("x̄\tS_x\tS_x̄\tt_(γ,n)\tΔx\tk_γ, %"));
  QVERIFY(trials->height() > 5 * statistics->height());
  QVERIFY(statistics->y() > trials->geometry().bottom());
  QVERIFY(report->Page->rect().contains(statistics->geometry()));
}

void AccessibleNamesTest::namedControls() {
  QFETCH(QWidget*, control);
  QFETCH(QAccessible::Role, role);
  QTEST(Text(control, QAccessible::Name), "name");
  QCOMPARE(QAccessible::queryAccessibleInterface(control)->role(), role);
}

void AccessibleNamesTest::columnNamesComeFromTheHiddenHeaders_data() {
  QTest::addColumn<bool>("results");
  QTest::addColumn<QStringList>("names");
  QTest::newRow("input table") << false << QStringList{"Количество опытов", "h", "L1", "L2", "x_i", "x̄"};
  QTest::newRow("results table")
      << true << QStringList{"Количество опытов", "x̄", "Δx_i", "Δx_i^2", "S_x", "S_x̄", "Δx", "k_γ"};
}

void AccessibleNamesTest::columnNamesComeFromTheHiddenHeaders() {
  QFETCH(bool, results);
  TStringGrid* grid = results ? Form3->StringGrid1 : Form1->StringGrid1;
  QTEST(ColumnNames(grid), "names");
  QVERIFY(grid->horizontalHeader()->isHidden());
}

// Every value the picture shows, with its trial count and level, in order.
void AccessibleNamesTest::studentTableDescriptionHoldsEveryValue() {
  const QString description = Text(Form4->Image1, QAccessible::Description);
  qsizetype from = 0;
  int values = 0;
  for (int row = 1; row < kStudentTableRows; ++row) {
    const QString trials = QStringLiteral("n = %1:").arg(StudentTableCellText(0, row));
    from = description.indexOf(trials, from);
    QVERIFY2(from >= 0, qPrintable(trials));
    for (int column = 1; column < kStudentTableColumns; ++column) {
      const QString value = QStringLiteral("при ε = %1 — %2")
                                .arg(StudentTableCellText(column, 0), StudentTableCellText(column, row));
      from = description.indexOf(value, from);
      QVERIFY2(from >= 0, qPrintable(trials + value));
      ++values;
    }
  }
  QCOMPARE(values, 27);
  QVERIFY(description.contains(
      QStringLiteral("n = 10: при ε = 0,8 — 1,4; при ε = 0,9 — 1,8; при ε = 0,95 — 2,3.")));
}

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessiblenames.moc"
