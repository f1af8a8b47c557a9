// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The spreadsheet-like editing commands of TStringGrid: copy, paste, clear,
// undo and redo, by key and by context menu.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

#include "ui/commands/HandlerGuard.h"
#include "ui/grid/CellEditHistory.h"
#include "ui/grid/CellEditStep.h"
#include "ui/grid/TStringGrid.h"
#include "ui/grid/Utf16Text.h"

namespace {

bool IsControl(const QKeyEvent* event, Qt::KeyboardModifiers extra = Qt::NoModifier) {
  return (event->modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | extra);
}

bool IsUndoKey(const QKeyEvent* event) { return event->key() == Qt::Key_Z && IsControl(event); }

bool IsRedoKey(const QKeyEvent* event) {
  return (event->key() == Qt::Key_Z && IsControl(event, Qt::ShiftModifier)) ||
         (event->key() == Qt::Key_Y && IsControl(event));
}

bool IsPlain(const QKeyEvent* event) { return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

// An item of the context menu. It holds no shortcut: the keys belong to the
// table's own key handling, and no action of the window carries a key.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

// Watches the window itself: a key reaches it only when the focused control
// and every control between ignored it, so an open cell editor keeps Ctrl+Z
// for its own text and the table for its own history.
class WindowUndoKeys final : public QObject {
 public:
  WindowUndoKeys(QWidget& window, TStringGrid& table) : QObject(&table), window_(window), table_(table) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsUndoKey(key)) {
      table_.undoEdit();
      return true;
    }
    if (IsRedoKey(key)) {
      table_.redoEdit();
      return true;
    }
    return false;
  }

 private:
  QWidget& window_;
  TStringGrid& table_;
};

}  // namespace

void TStringGrid::takeUndoKeysOf(QWidget& window) {
  Q_ASSERT(isEditable() && window.isAncestorOf(this));
  window.installEventFilter(new WindowUndoKeys(window, *this));
}

CellRange TStringGrid::selectedRange() const {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (ranges.isEmpty()) return {std::max(currentColumn(), 0), std::max(currentRow(), 0), 1, 1};
  const QTableWidgetSelectionRange& range = ranges.front();
  return {range.leftColumn(), range.topRow(), range.columnCount(), range.rowCount()};
}

void TStringGrid::copySelection(bool withHeader) const {
  const CellRange range = selectedRange();
  const int top = withHeader ? 0 : range.top;
  CellBlock block;
  for (int row = top; row < range.top + range.rows; ++row) {
    if (row >= range.top || isFixedCell(range.left, row)) {
      std::vector<std::string> texts;
      for (int col = range.left; col < range.left + range.columns; ++col)
        texts.push_back(cell(col, row).toStdString());
      block.push_back(std::move(texts));
    }
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(BlockToClipboardText(block)));
}

void TStringGrid::pasteClipboard() { pasteText(QGuiApplication::clipboard()->text()); }

// Read where it stands, as UTF-16: a block that cannot fit is refused having
// read only the rows that pass the table.
void TStringGrid::pasteText(const QString& text) {
  const int headerRows = fixedFirstRow_ ? 1 : 0;
  std::vector<CellChange> changes;
  for (const CellWrite& write :
       PlanClipboardPaste(Utf16Of(text), selectedRange(), {columnCount(), rowCount(), headerRows})) {
    changes.push_back(
        {write.column, write.row, cell(write.column, write.row), QString::fromStdString(write.text)});
  }
  // The whole block selected afterwards, as spreadsheets show a paste,
  // also its cells that already held the pasted text.
  const std::vector<CellChange> placed = changes;
  applyEdit(std::move(changes));
  selectChangedCells(placed);
}

void TStringGrid::clearSelectedCells() {
  const CellRange range = selectedRange();
  std::vector<CellChange> changes;
  for (int row = range.top; row < range.top + range.rows; ++row)
    for (int col = range.left; col < range.left + range.columns; ++col)
      if (!isFixedCell(col, row)) changes.push_back({col, row, cell(col, row), QString()});
  applyEdit(std::move(changes));
}

void TStringGrid::recordEdit(std::vector<CellChange> changes) {
  std::erase_if(changes, [](const CellChange& change) { return change.before == change.after; });
  if (!changes.empty()) history_->push(CellEditStep(std::move(changes)));
}

void TStringGrid::applyEdit(std::vector<CellChange> changes) {
  std::erase_if(changes, [](const CellChange& change) { return change.before == change.after; });
  if (changes.empty()) return;
  writeTextsAfter(changes);
  history_->push(CellEditStep(std::move(changes)));
}

void TStringGrid::writeTextsAfter(const std::vector<CellChange>& changes) {
  for (const CellChange& change : changes) setCell(change.column, change.row, change.after);
}

// The texts before in reverse order, so a cell changed twice in one step
// gets its first text back.
void TStringGrid::undoEdit() {
  const CellEditStep* step = history_->takeBack();
  if (!step) return;
  const std::vector<CellChange>& changes = step->changes();
  for (auto change = changes.rbegin(); change != changes.rend(); ++change)
    setCell(change->column, change->row, change->before);
  selectChangedCells(changes);
}

void TStringGrid::redoEdit() {
  const CellEditStep* step = history_->bringBack();
  if (!step) return;
  writeTextsAfter(step->changes());
  selectChangedCells(step->changes());
}

void TStringGrid::showCell(int col, int row) {
  setCurrentCell(row, col, QItemSelectionModel::ClearAndSelect);
  scrollToItem(item(row, col));
  setFocus(Qt::OtherFocusReason);
}

// An undone or redone step shows where it wrote: its cells selected, the
// first of them current.
void TStringGrid::selectChangedCells(const std::vector<CellChange>& changes) {
  if (changes.empty()) return;
  int left = changes.front().column, right = left, top = changes.front().row, bottom = top;
  for (const CellChange& change : changes) {
    left = std::min(left, change.column);
    right = std::max(right, change.column);
    top = std::min(top, change.row);
    bottom = std::max(bottom, change.row);
  }
  // As a click would: the first cell current and the start of the
  // selection, so Shift and the arrows go on from it, whatever keys are
  // still held from Ctrl+Z.
  placingSelection_ = true;
  setCurrentCell(top, left);
  placingSelection_ = false;
  selectionModel()->select(QItemSelection(model()->index(top, left), model()->index(bottom, right)),
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
}

QItemSelectionModel::SelectionFlags TStringGrid::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
  if (placingSelection_) return QItemSelectionModel::ClearAndSelect;
  return QTableWidget::selectionCommand(index, event);
}

bool TStringGrid::runEditingKey(const QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    copySelection();
    return true;
  }
  if (!isEditable()) return false;
  if (event->matches(QKeySequence::Cut)) {
    copySelection();
    clearSelectedCells();
    return true;
  }
  if (event->matches(QKeySequence::Paste)) {
    RunGuarded([this] { pasteClipboard(); });
    return true;
  }
  if (event->key() == Qt::Key_Delete && IsPlain(event)) {
    clearSelectedCells();
    return true;
  }
  if (event->key() == Qt::Key_Backspace && IsPlain(event)) {
    openEditorEmpty();
    return true;
  }
  if (IsUndoKey(event)) {
    undoEdit();
    return true;
  }
  if (IsRedoKey(event)) {
    redoEdit();
    return true;
  }
  return false;
}

// As a spreadsheet does: the current cell's editor opens with its text
// removed, as though it had been deleted in the editor, so Escape brings it back.
void TStringGrid::openEditorEmpty() {
  const QModelIndex index = currentIndex();
  if (!index.isValid() || isFixedCell(index.column(), index.row())) return;
  edit(index);
  if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index))) {
    line->selectAll();
    line->backspace();
  }
}

void TStringGrid::buildContextMenu() {
  contextMenu_ = new QMenu(this);
  contextMenu_->setObjectName("CellMenu");
  if (isEditable()) {
    QAction* undo = AddItem(contextMenu_, "UndoCells", QStringLiteral("Отменить"));
    QAction* redo = AddItem(contextMenu_, "RedoCells", QStringLiteral("Повторить"));
    connect(undo, &QAction::triggered, this, [this] { undoEdit(); });
    connect(redo, &QAction::triggered, this, [this] { redoEdit(); });
    connect(contextMenu_, &QMenu::aboutToShow, this, [this, undo, redo] {
      undo->setEnabled(history_->canUndo());
      redo->setEnabled(history_->canRedo());
    });
    contextMenu_->addSeparator();
  }
  QAction* copy = AddItem(contextMenu_, "CopyCells", QStringLiteral("Копировать"));
  connect(copy, &QAction::triggered, this, [this] { copySelection(); });
  QAction* copyWithHeader =
      AddItem(contextMenu_, "CopyCellsWithHeader", QStringLiteral("Копировать с заголовком"));
  connect(copyWithHeader, &QAction::triggered, this, [this] { copySelection(true); });
  if (!isEditable()) return;
  QAction* cut = AddItem(contextMenu_, "CutCells", QStringLiteral("Вырезать"));
  connect(cut, &QAction::triggered, this, [this] {
    copySelection();
    clearSelectedCells();
  });
  QAction* paste = AddItem(contextMenu_, "PasteCells", QStringLiteral("Вставить"));
  connect(paste, &QAction::triggered, this, [this] { RunGuarded([this] { pasteClipboard(); }); });
  QAction* clear = AddItem(contextMenu_, "ClearCells", QStringLiteral("Очистить"));
  connect(clear, &QAction::triggered, this, [this] { clearSelectedCells(); });
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* event) {
  contextMenu_->popup(event->globalPos());
  event->accept();
}
