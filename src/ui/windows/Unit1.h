// The input window, the program's main window: the table of measurements of
// the ten trials (h, L1, L2), the command that computes each trial's
// coefficient and their mean into the same table, the way on to the results
// window, and the end of the program. It owns the input table, which the
// results window reads by cell position, and the table's edit history: each
// cell typed, block pasted, cells cleared, file opened or dropped on the
// window, and each calculation's writes are one step to undo.
#pragma once

#include <QMainWindow>

#include "core/table/CellTable.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/printing/PrinterSetupDialog.h"

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class TStringGrid;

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
  // `dialogParent`, the file into or from this window's table, its name into
  // the title. Throw EFileError.
  void OpenTable(FileDialog& dialog, QWidget* dialogParent);
  void SaveTable(FileDialog& dialog, QWidget* dialogParent);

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
  FileDialog OpenDialog1{FileDialogKind::Open};
  FileDialog SaveDialog1{FileDialogKind::Save};
  PrinterSetupDialog PrinterSetupDialog1;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildMenu();
  void buildContent(QWidget* client);
  void buildInputTable(QWidget* client);
  void buildTableButtons();
};

extern TForm1* Form1;
