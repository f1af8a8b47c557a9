// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The input window, the program's main window: the table of measurements of
// the ten trials (h, L1, L2), the command that computes each trial's
// coefficient and their mean into the same table, the way on to the results
// window, and the end of the program. It owns the input table, which the
// results window reads by cell position, the student's name and group that
// the report window types and the table file keeps, and the table's edit
// history: each
// cell typed, block pasted, cells cleared, file opened or dropped on the
// window, and each calculation's writes are one step to undo. It keeps the
// mark of the table's unsaved changes and their recovery copy, and asks
// before closing or opening would lose them.
#pragma once

#include <QMainWindow>
#include <string>

#include "core/table/CellTable.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/printing/PrinterSetupDialog.h"

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class StudentNames;
class TStringGrid;
struct OpenedTable;
class UnsavedTable;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  TForm1();

  void FormCreate();
  void BitBtn6Click();  // "Рассчитать"
  void BitBtn8Click();  // "Выход"
  void BitBtn9Click();  // "Обработка результатов"
  void N2Click();       // "Открыть..."
  void N3Click();       // "Сохранить..."
  void N4Click();       // "Печатать..."
  void N5Click();       // "Выход"
  void N7Click();       // "Вызов справки"
  void N8Click();       // "О программе"
  void PrinterSetupDialog1Close();
  // A CSV file dropped on the window opens as "Открыть..." opens it.
  void OpenDroppedFile(const QString& fileName);
  // The file named on the command line, opened the same way once the message
  // loop runs; an error goes to the error report, leaving the empty table.
  void OpenFileAtStart(const QString& fileName);
  // The input table's cell (col, row) current and the table focused, as after
  // an error box about that cell.
  void ShowTableCell(int col, int row);

  // What the other windows may ask of the input window, instead of reaching
  // into its table and title.
  // The table's cell texts now.
  CellGrid TableTexts() const;
  // The file last opened or saved, as the title shows it; empty before either.
  QString TableFileName() const;
  // "Открыть..." and "Сохранить..." from either working window: the dialog over
  // `dialogParent`, the file into or from this window's table, the results
  // window's t and the report's name and group with it (SavedTexts.h), its
  // name into the title. Throw EFileError. Opening first asks about unsaved
  // changes (ConfirmTableLeft); SaveTable is true once the file is written.
  void OpenTable(FileDialog& dialog, QWidget* dialogParent);
  bool SaveTable(FileDialog& dialog, QWidget* dialogParent);

  // The bytes a save of the input table writes now to `path`: what the save,
  // the change mark and the recovery copy all use. Throws EFileError naming
  // `path` for a table no save would write.
  std::string TableFileBytes(const std::string& path) const;
  // Whether the table holds changes since the last save or open.
  bool TableChanged() const;
  // The table counts as changed whatever it holds, until the next save or
  // open: a restored recovery copy, a file whose texts were converted.
  void MarkTableChanged();
  // Before unsaved changes would be lost: asks whether to save them, and
  // runs the save (its dialog over `dialogParent`) if the user says so. True
  // when the caller may go on: nothing changed, the changes were saved, or
  // the user chose not to keep them. Throws EFileError from the save.
  bool ConfirmTableLeft(QWidget* dialogParent);
  // At start: offers each recovery copy an ended instance left, newest
  // first, until one is restored into the table. Throws EFileError for a
  // copy that cannot be read, which then stays where it is.
  void OfferRecoveredTables();
  // The results window's t and the report's name and group go into the file
  // as the cells do: each edit of them is an edit of the table.
  void SavedTextEdited();
  UnsavedTable* Changes;

  QGroupBox* GroupBox1;
  TStringGrid* StringGrid1;
  QPushButton* BitBtn1;  // the picture x_i over the header of column 4
  QPushButton* BitBtn2;  // the picture x̄ over the header of column 5
  QPushButton* BitBtn6;
  QPushButton* BitBtn8;
  QPushButton* BitBtn9;
  QMenu* N1;
  QAction* N2;
  QAction* N3;
  QAction* N4;
  QAction* N5;
  QMenu* N6;
  QAction* N7;
  QAction* N8;
  StudentNames* ReportNames;  // the report's name and group, typed or opened
  FileDialog OpenDialog1{FileDialogKind::Open};
  FileDialog SaveDialog1{FileDialogKind::Save};
  PrinterSetupDialog PrinterSetupDialog1;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void OpenTableFileNamed(const QString& fileName);
  // After every open: `rewrittenCells` from OpenTableFile.
  void FinishOpening(const OpenedTable& opened);
  void buildMenu();
  void buildContent(QWidget* client);
  void buildInputTable(QWidget* client);
  void buildTableButtons();
};

extern TForm1* Form1;
