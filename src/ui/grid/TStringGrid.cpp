// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/grid/TStringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <limits>

#include "core/table/TableFile.h"
#include "ui/commands/HandlerGuard.h"
#include "ui/grid/CellEditHistory.h"
#include "ui/grid/CellEditStep.h"
#include "ui/grid/Utf16Text.h"

namespace {

constexpr int kGridLineWidth = 1;  // drawn inside the last pixel of each row and column
constexpr int kBorderWidth = 2;    // the sunken border around the cells

// A cell holds anything a file can bring, far beyond a line edit's default
// limit, which would cut the text as the editor opens on it; and no paste
// makes it longer, so this only stops typing at the cell's limit.
constexpr int kMostCellLength = static_cast<int>(kMaxCellUnits);
static_assert(kMaxCellUnits <= std::numeric_limits<int>::max());
// Far more than a session of typing ten rows needs; each step keeps only the
// cells it changed.
constexpr std::size_t kHistorySteps = 1000;
// Hundreds of pastes of the largest cell a file can bring (1 MB), and a
// small part of any machine the program runs on.
constexpr std::size_t kHistoryBytes = std::size_t{64} * 1024 * 1024;

// No cell is a thousand pixels wide, and no glyph of the table's font is
// narrower than a pixel, so a longer text would be laid out only to be clipped:
// a file's 1 MB cell then takes over a second for each paint.
constexpr qsizetype kMostCharactersShown = 1024;
// A tooltip shows the whole text of any cell a person typed; a longer text
// loaded from a file is shown up to here (tens of milliseconds to lay out).
constexpr qsizetype kMostTooltipCharacters = 10000;

// At most `most` UTF-16 units of the text, one fewer where the last would be
// the first half of a surrogate pair.
qsizetype BeginningLength(const QString& text, qsizetype most) {
  if (text.size() <= most) return text.size();
  return most > 0 && text.at(most - 1).isHighSurrogate() ? most - 1 : most;
}

// A clipboard text with tabs or line breaks may hold a block of cells.
bool MayHoldCells(const QString& text) {
  return text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n')) ||
         text.contains(QLatin1Char('\r'));
}

bool IsPlainKey(const QKeyEvent* event) {
  return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The arrow keys that take the cursor out of the open editor: Up and Down
// always, Left only from the start of the text and Right only from its end;
// everywhere else Left and Right move the caret.
bool LeavesTheCell(const QLineEdit& line, const QKeyEvent* event) {
  if (!IsPlainKey(event)) return false;
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    case Qt::Key_Left:
      return !line.hasSelectedText() && line.cursorPosition() == 0;
    case Qt::Key_Right:
      return !line.hasSelectedText() && line.cursorPosition() == line.text().size();
    default:
      return false;
  }
}

// Hands every edit in the open editor to the cell at once, so a value still
// being typed is the cell's text; Enter closes the editor; Tab leaves the
// table instead of moving to the next cell; the arrow keys that leave the
// cell close the editor and move on in the table.
class LiveCellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Edits only: the cell's own text loaded into the editor is no change.
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setMaxLength(kMostCellLength);
      connect(line, &QLineEdit::textEdited, this,
              [this, line] { Q_EMIT const_cast<LiveCellDelegate*>(this)->commitData(line); });
    }
    return editor;
  }

  // Each edit reaching the cell comes back to the editor as a change of the
  // cell; loading the same text again would put the caret at the end.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (line && line->text() == index.data(Qt::EditRole).toString()) return;
    QStyledItemDelegate::setEditorData(editor, index);
  }

  // An editor opened and closed without typing leaves the cell's text as it
  // was, bit for bit.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (line && !line->isModified()) return;
    QStyledItemDelegate::setModelData(editor, model, index);
  }

  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text.truncate(BeginningLength(option->text, kMostCharactersShown));
  }

  // The whole text of the cell, however much of it the cell shows (up to
  // kMostTooltipCharacters).
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() != QEvent::ToolTip || !index.isValid())
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString text = index.data(Qt::DisplayRole).toString();
    if (text.size() > kMostTooltipCharacters)
      text = text.left(BeginningLength(text, kMostTooltipCharacters)) + QChar(0x2026);
    if (text.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
      return false;
    }
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
    return true;
  }

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      auto* editor = static_cast<QWidget*>(object);
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;  // the editor's own focus chain moves on
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Closed now rather than by the toolkit's queued close, so that a key
        // typed right after Enter reaches the table, not the closing editor.
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
      }
      auto* line = qobject_cast<QLineEdit*>(editor);
      auto* grid = qobject_cast<TStringGrid*>(parent());
      if (line && grid && key->matches(QKeySequence::Paste)) return pasteIntoEditor(*grid, *line);
      if (line && grid && LeavesTheCell(*line, key)) {
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        QKeyEvent move(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(grid, &move);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  // A text for one cell goes into the editor as it always did (a value with
  // its line end only loses the line end); a block closes the editor, which
  // keeps what was typed, and goes into the table from this cell on. A text
  // that would make the cell longer than it may be is refused whole, where
  // the editor would cut it at its limit unasked.
  bool pasteIntoEditor(TStringGrid& grid, QLineEdit& line) {
    const QString text = QGuiApplication::clipboard()->text();
    bool taken = true;
    RunGuarded([&] {
      if (!MayHoldCells(text)) {
        CheckPastedCellLength(LengthAfterInsert(line, text.size()));
        taken = false;  // the editor's own paste
      } else if (const auto value = ClipboardSingleValue(Utf16Of(text))) {
        const QString inserted = QString::fromStdString(*value);
        CheckPastedCellLength(LengthAfterInsert(line, inserted.size()));
        line.insert(inserted);
      } else {
        Q_EMIT commitData(&line);
        Q_EMIT closeEditor(&line, QAbstractItemDelegate::NoHint);
        // The text already read: the window system's copy of a large text is not fetched twice.
        grid.pasteText(text);
      }
    });
    return taken;
  }

  // The editor's text once `inserted` units replace its selection.
  static std::size_t LengthAfterInsert(const QLineEdit& line, qsizetype inserted) {
    return static_cast<std::size_t>(line.text().size() - line.selectedText().size() + inserted);
  }
};

}  // namespace

TStringGrid::TStringGrid(int columns, int rows, Editing editing, QWidget* parent)
    : QTableWidget(parent),
      editing_(editing),
      history_(std::make_unique<CellEditHistory>(kHistorySteps, kHistoryBytes)) {
  // The headers are hidden before the table gets its rows and columns: a
  // shown header works out the size of every section's label as they come.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  setColumnCount(columns);
  setRowCount(rows);
  // Cell text is black, whatever colour the surrounding group gives its caption.
  QPalette black = palette();
  black.setColor(QPalette::Text, Qt::black);
  black.setColor(QPalette::WindowText, Qt::black);
  setPalette(black);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kBorderWidth);
  setShowGrid(true);
  setWordWrap(false);
  // A text too long for its cell is cut at the cell's edge, as a grid does,
  // not shortened with an ellipsis that hides its last digits.
  setTextElideMode(Qt::ElideNone);
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(isEditable() ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                               : QAbstractItemView::NoEditTriggers);
  setItemDelegate(new LiveCellDelegate(this));
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Each cell takes its look before it joins the table: a change to a cell
  // already in it is announced to the view.
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      auto* cellItem = new QTableWidgetItem;
      styleCell(cellItem, col, row);
      setItem(row, col, cellItem);
    }
  }
  applyCellFlags();
  buildContextMenu();
}

TStringGrid::~TStringGrid() = default;

CellEditHistory& TStringGrid::history() { return *history_; }

QString TStringGrid::cell(int col, int row) const {
  const QTableWidgetItem* cellItem = item(row, col);
  return cellItem ? cellItem->text() : QString();
}

void TStringGrid::setCell(int col, int row, const QString& text) { itemAt(col, row)->setText(text); }

QTableWidgetItem* TStringGrid::itemAt(int col, int row) {
  Q_ASSERT(col >= 0 && col < columnCount() && row >= 0 && row < rowCount());
  return item(row, col);
}

void TStringGrid::setFixedFirstRow(bool fixed) {
  fixedFirstRow_ = fixed;
  applyCellFlags();
}

void TStringGrid::setFixedFirstColumn(bool fixed) {
  fixedFirstColumn_ = fixed;
  applyCellFlags();
}

bool TStringGrid::isFixedCell(int col, int row) const {
  return (fixedFirstRow_ && row == 0) || (fixedFirstColumn_ && col == 0);
}

void TStringGrid::styleCell(QTableWidgetItem* cellItem, int col, int row) const {
  // A fixed cell is not enabled: the cursor, the mouse and the selection
  // pass it by. Its text is painted in the normal colour all the same.
  Qt::ItemFlags flags = Qt::NoItemFlags;
  if (!isFixedCell(col, row)) {
    flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isEditable()) flags |= Qt::ItemIsEditable;
  }
  const QVariant foreground = palette().brush(QPalette::Text);
  const QVariant background = isFixedCell(col, row) ? palette().brush(QPalette::Button) : QBrush();
  // Only what differs is written, so a cell that keeps its look is not announced changed.
  if (cellItem->flags() != flags) cellItem->setFlags(flags);
  if (cellItem->data(Qt::ForegroundRole) != foreground) cellItem->setData(Qt::ForegroundRole, foreground);
  if (cellItem->data(Qt::BackgroundRole) != background) cellItem->setData(Qt::BackgroundRole, background);
}

void TStringGrid::applyCellFlags() {
  for (int row = 0; row < rowCount(); ++row)
    for (int col = 0; col < columnCount(); ++col) styleCell(itemAt(col, row), col, row);
  for (int row = 0; row < rowCount(); ++row) {
    for (int col = 0; col < columnCount(); ++col) {
      if (!isFixedCell(col, row)) {
        setCurrentCell(row, col, QItemSelectionModel::ClearAndSelect);
        return;
      }
    }
  }
}

void TStringGrid::setColumnWidths(const std::vector<int>& widths) {
  for (int col = 0; col < columnCount() && col < static_cast<int>(widths.size()); ++col)
    setColumnWidth(col, widths[static_cast<std::size_t>(col)] + kGridLineWidth);
}

void TStringGrid::setRowHeights(const std::vector<int>& heights) {
  for (int row = 0; row < rowCount() && row < static_cast<int>(heights.size()); ++row)
    setRowHeight(row, heights[static_cast<std::size_t>(row)] + kGridLineWidth);
}

void TStringGrid::setUniformRowHeight(int height) { setRowHeights(std::vector<int>(rowCount(), height)); }

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  if (runEditingKey(event)) {
    event->accept();
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && isEditable()) {
    // An open editor takes Enter itself and closes; here it opens one.
    if (state() != QAbstractItemView::EditingState && currentIndex().isValid()) edit(currentIndex());
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool wasEditing = isEditing();
  const QString before = index.data(Qt::EditRole).toString();
  const bool editing = QTableWidget::edit(index, trigger, event);
  if (editing && !wasEditing && isEditing()) {
    editedCell_ = index;
    textBeforeEditing_ = before;
  }
  return editing;
}

void TStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // The editor hands each keystroke to the cell, so Escape has more to undo
  // than the editor's own text.
  if (hint == QAbstractItemDelegate::RevertModelCache && editedCell_.isValid() &&
      editedCell_.data(Qt::EditRole).toString() != textBeforeEditing_)
    model()->setData(editedCell_, textBeforeEditing_);
  if (editedCell_.isValid()) {
    // The cell typed is one step of the history, whatever the editor did on the way.
    recordEdit({{editedCell_.column(), editedCell_.row(), textBeforeEditing_,
                 editedCell_.data(Qt::EditRole).toString()}});
  }
  editedCell_ = QPersistentModelIndex();
  QTableWidget::closeEditor(editor, hint);
}
