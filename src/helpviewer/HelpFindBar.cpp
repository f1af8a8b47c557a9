// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "helpviewer/HelpFindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace {

// A help page holds a few thousand words; more marks than this say nothing
// more to the eye and would only slow each key typed.
constexpr int kMaxMarkedMatches = 1000;
// A marker pen's yellow for every match and its orange for the current one,
// both readable under black text; the current one's mark is drawn over the
// pane's own selection colour, so it must differ from the others.
const QColor kMatchMark(255, 235, 120);
const QColor kCurrentMatchMark(255, 160, 60);

QToolButton* Button(const QString& text, QStyle::StandardPixmap icon, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setToolTip(text);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setAutoRaise(true);
  return button;
}

}  // namespace

HelpFindBar::HelpFindBar(QTextEdit* pane, QWidget* parent)
    : QWidget(parent), pane_(pane), field_(new QLineEdit(this)), note_(new QLabel(this)) {
  setObjectName(QStringLiteral("FindBar"));
  field_->setObjectName(QStringLiteral("FindField"));
  field_->setAccessibleName(QStringLiteral("Найти"));
  field_->setClearButtonEnabled(true);
  field_->installEventFilter(this);
  note_->setObjectName(QStringLiteral("FindNote"));
  auto* label = new QLabel(QStringLiteral("Найти:"), this);
  label->setBuddy(field_);
  QToolButton* previous = Button(QStringLiteral("Предыдущее (Shift+F3)"), QStyle::SP_ArrowUp, this);
  QToolButton* next = Button(QStringLiteral("Следующее (F3)"), QStyle::SP_ArrowDown, this);
  QToolButton* closer = Button(QStringLiteral("Закрыть (Esc)"), QStyle::SP_TitleBarCloseButton, this);
  previous->setObjectName(QStringLiteral("FindPrevious"));
  next->setObjectName(QStringLiteral("FindNext"));
  connect(previous, &QToolButton::clicked, this, &HelpFindBar::findPrevious);
  connect(next, &QToolButton::clicked, this, &HelpFindBar::findNext);
  connect(closer, &QToolButton::clicked, this, &HelpFindBar::dismiss);
  connect(field_, &QLineEdit::textEdited, this, [this] {
    QTextCursor from = pane_->textCursor();
    from.setPosition(from.selectionStart());
    findFrom(from, Direction::Forward);
  });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(label);
  layout->addWidget(field_, 1);
  layout->addWidget(previous);
  layout->addWidget(next);
  layout->addWidget(note_);
  layout->addWidget(closer);
  setVisible(false);
}

void HelpFindBar::open() {
  setVisible(true);
  field_->setFocus(Qt::ShortcutFocusReason);
  field_->selectAll();
}

void HelpFindBar::dismiss() {
  setVisible(false);
  pane_->setExtraSelections({});
  pane_->setFocus(Qt::OtherFocusReason);
}

void HelpFindBar::findNext() { findFrom(pane_->textCursor(), Direction::Forward); }

void HelpFindBar::findPrevious() { findFrom(pane_->textCursor(), Direction::Backward); }

QString HelpFindBar::note() const { return note_->text(); }

void HelpFindBar::findFrom(const QTextCursor& from, Direction direction) {
  const QString text = field_->text();
  QTextDocument* page = pane_->document();
  const QTextDocument::FindFlags flags =
      direction == Direction::Backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  QTextCursor match;
  if (!text.isEmpty()) {
    match = page->find(text, from, flags);
    if (match.isNull()) {
      QTextCursor round(page);
      round.movePosition(direction == Direction::Backward ? QTextCursor::End : QTextCursor::Start);
      match = page->find(text, round, flags);
    }
  }
  found_ = !match.isNull();
  note_->setText(text.isEmpty() || found_ ? QString() : QStringLiteral("не найдено"));
  if (found_) {
    pane_->setTextCursor(match);
  } else {
    QTextCursor cursor = pane_->textCursor();
    cursor.clearSelection();
    pane_->setTextCursor(cursor);
  }
  markMatches();
}

void HelpFindBar::pageChanged() {
  const QString text = field_->text();
  found_ = false;
  const bool none = !text.isEmpty() && pane_->document()->find(text, 0).isNull();
  note_->setText(none ? QStringLiteral("не найдено") : QString());
  markMatches();
}

void HelpFindBar::markMatches() {
  QList<QTextEdit::ExtraSelection> marks;
  const QString text = field_->text();
  if (isVisible() && !text.isEmpty()) {
    const QTextCursor current = pane_->textCursor();
    QTextCharFormat mark;
    mark.setBackground(kMatchMark);
    for (QTextCursor match = pane_->document()->find(text, 0);
         !match.isNull() && marks.size() < kMaxMarkedMatches; match = pane_->document()->find(text, match)) {
      if (match.selectionStart() != current.selectionStart() ||
          match.selectionEnd() != current.selectionEnd())
        marks.append({match, mark});
    }
    if (found_ && current.hasSelection()) {
      mark.setBackground(kCurrentMatchMark);
      marks.append({current, mark});
    }
  }
  pane_->setExtraSelections(marks);
}

bool HelpFindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (key->modifiers() & Qt::ShiftModifier)
        findPrevious();
      else
        findNext();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
