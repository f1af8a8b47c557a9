// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The results window: the statistics over the ten trial coefficients of the
// input window's table. It owns the results table, the Student coefficient
// field and the result line; it is reached from the input window and leads
// back to it. "Рассчитать" reads the input table by cell position, never
// writing to it, and hands the work to ErrorStatistics; the formula pictures
// around the labels and over the header cells only show what is computed.
#pragma once

#include <QMainWindow>
#include <QString>

#include "core/errors/Errors.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/printing/PrinterSetupDialog.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class TStringGrid;

class TForm3 : public QMainWindow {
  Q_OBJECT
 public:
  TForm3();

  void FormCreate();
  void BitBtn9Click();   // "Рассчитать"
  void BitBtn8Click();   // "Назад"
  void BitBtn10Click();  // "Выход"
  void N2Click();        // "Открыть"
  void N3Click();        // "Сохранить"
  void N4Click();        // "Печатать"
  void N5Click();        // "Выход"
  void N7Click();        // "Вызов справки"
  void N8Click();        // "О пргограмме"
  void N9Click();        // "Таблица Стьюдента"
  void PrinterSetupDialog1Close();
  // After an error box about the results table's cell or the Student
  // coefficient's field: that cell current, or the field's text selected,
  // with the focus.
  void ShowErrorPlace(const ErrorPlace& place);

  // The area the window's controls are placed on, in client coordinates; it
  // scrolls over fixed extents when the window is made smaller.
  QWidget* ClientArea;
  QScrollArea* ScrollBox;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label9;
  // The field for the Student coefficient, built when the window is first
  // shown or drawn, or at this call when a caller needs the control itself:
  // building a line edit lays out its empty text in the application's
  // default font, a face no shown window draws with. Code that needs the
  // coefficient alone reads and writes StudentCoefficientText().
  QLineEdit* Edit1();
  QString StudentCoefficientText() const;  // as typed
  // As QLineEdit::setText does: a change is an edit of the saved table.
  void SetStudentCoefficientText(const QString& text);
  QGroupBox* GroupBox1;
  TStringGrid* StringGrid1;
  QGroupBox* GroupBox2;
  QLabel* Label8;
  QLabel* Label10;  // the mean of the result line
  QLabel* Label11;  // the maximum error of the result line
  QPushButton* BitBtn8;
  QPushButton* BitBtn9;
  QPushButton* BitBtn10;
  QMenu* N1;
  QAction* N2;
  QAction* N3;
  QAction* N4;
  QAction* N5;
  QMenu* N6;
  QAction* N7;
  QAction* N8;
  QAction* N9;
  FileDialog OpenDialog1{FileDialogKind::Open};
  FileDialog SaveDialog1{FileDialogKind::Save};
  PrinterSetupDialog PrinterSetupDialog1;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildStudentCoefficientField();
  void setTabOrderOfControls();
  void buildMenu();
  void buildContent(QWidget* client);
  void buildFormulaArea(QWidget* client);
  void buildSummaryTable(QWidget* client);
  void nameSummaryColumns();  // the formula pictures and screen-reader names over its header
  void buildResultLine(QWidget* client);

  QLineEdit* edit1_ = nullptr;
  QString heldCoefficient_;  // the field's text while it is not built
};

extern TForm3* Form3;
