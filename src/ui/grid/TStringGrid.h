// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The cell table widget: a grid of text cells addressed (column, row), with
// an optional fixed first row and first column drawn in the face colour that
// take neither selection nor editing. Column widths and row heights are those
// of the cells; the 1 px grid line after each cell comes on top.
//
// An editable grid edits a cell in place: typing or F2 opens the editor,
// Enter opens and closes it (so Enter never reaches a button), the arrow keys
// move from cell to cell, Tab moves the focus on to the next control, and the
// cell's text follows the editor with every keystroke. In the open editor Up
// and Down, Left at the start of the text and Right at its end close it and
// move on; Escape gives the cell back the text it had when the editor opened.
// A read-only grid lets Enter go to its window. Texts too long for their cell
// are cut at its edge; the cell's tooltip shows the whole text (a text loaded
// from a file only up to ten thousand characters).
//
// Editing as in a spreadsheet, by the table's keys and its context menu:
// Ctrl+C copies the selected rectangle (either kind of grid); an editable
// grid also cuts (Ctrl+X: a copy, then the cells cleared), pastes (Ctrl+V),
// clears the selection (Delete), opens a cell's
// editor empty (Backspace), and undoes and redoes its edits (Ctrl+Z;
// Ctrl+Shift+Z or Ctrl+Y; as far back as the history's bounds allow,
// CellEditHistory.h); the window may pass on Ctrl+Z and Ctrl+Y from its
// other controls, which keep the keys they take themselves. A paste that does not fit throws EPasteError,
// which the key or menu item hands to the error report.
#pragma once

#include <QString>
#include <QTableWidget>
#include <memory>
#include <vector>

#include "core/table/CellClipboard.h"

class QMenu;
// The history and its steps are the grid's own (CellEditHistory.h,
// CellEditStep.h); a window records a calculation's writes as one step
// through RecordedCells.h.
class CellEditHistory;
struct CellChange;

class TStringGrid : public QTableWidget {
  Q_OBJECT
 public:
  enum class Editing { ReadOnly, Editable };

  TStringGrid(int columns, int rows, Editing editing, QWidget* parent = nullptr);
  ~TStringGrid() override;

  QString cell(int col, int row) const;
  void setCell(int col, int row, const QString& text);

  void setFixedFirstRow(bool fixed);
  void setFixedFirstColumn(bool fixed);
  bool isFixedCell(int col, int row) const;
  bool isEditable() const { return editing_ == Editing::Editable; }
  bool isEditing() const { return state() == QAbstractItemView::EditingState; }

  void setColumnWidths(const std::vector<int>& widths);
  void setRowHeights(const std::vector<int>& heights);
  void setUniformRowHeight(int height);

  using QTableWidget::edit;

  void copySelection(bool withHeader = false) const;
  void pasteClipboard();                // throws EPasteError; nothing changes then
  void pasteText(const QString& text);  // the same, for a clipboard text already read
  void clearSelectedCells();
  // Undo and redo of the edit history, as Ctrl+Z and Ctrl+Y do in the table;
  // the window passes on the keys no other control of it took.
  void undoEdit();
  void redoEdit();
  // The cell alone selected and current, scrolled into view, and the focus on
  // the table: where the user is to look and type next.
  void showCell(int col, int row);
  // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z that reach `window`, an ancestor of the
  // table, untaken by its other controls undo and redo the table's edits.
  void takeUndoKeysOf(QWidget& window);
  // For tests and measurements of the history's bounds.
  CellEditHistory& history();
  QMenu* contextMenu() const { return contextMenu_; }

  // The selected rectangle, or the current cell when nothing is selected.
  CellRange selectedRange() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  QTableWidgetItem* itemAt(int col, int row);
  // Gives a cell the flags and colours of a fixed or an ordinary cell.
  void styleCell(QTableWidgetItem* cellItem, int col, int row) const;
  void applyCellFlags();
  void buildContextMenu();
  bool runEditingKey(const QKeyEvent* event);
  void openEditorEmpty();

  friend class RecordedCells;  // its writes become one step, by recordEdit
  // Makes an edit already written into the cells one step of the history;
  // cells whose text did not change are left out, and no change is no step.
  void recordEdit(std::vector<CellChange> changes);
  // Writes the cells and makes that one step.
  void applyEdit(std::vector<CellChange> changes);
  void writeTextsAfter(const std::vector<CellChange>& changes);
  void selectChangedCells(const std::vector<CellChange>& changes);

  Editing editing_;
  bool fixedFirstRow_ = false;
  bool fixedFirstColumn_ = false;
  // The cell whose editor is open and the text it had when the editor opened.
  QPersistentModelIndex editedCell_;
  QString textBeforeEditing_;
  std::unique_ptr<CellEditHistory> history_;
  QMenu* contextMenu_ = nullptr;
  bool placingSelection_ = false;  // an undone or redone step selects its cells
};
