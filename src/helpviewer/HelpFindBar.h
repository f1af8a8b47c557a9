// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The help viewer's find bar: "Найти:", a field, Previous and Next, and a
// note that says "не найдено". It searches the text pane's page as the user
// types, from where the match shown begins, so a match that grows stays; it
// marks every match on the page and selects the current one, going round
// the page's end. Enter and F3 go to the next match, Shift+Enter and
// Shift+F3 to the previous one (the window gives F3 and Escape their
// meaning, HelpViewer.h). The search ignores letter case.
#pragma once

#include <QTextCursor>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

class HelpFindBar : public QWidget {
  Q_OBJECT
 public:
  explicit HelpFindBar(QTextEdit* pane, QWidget* parent = nullptr);

  // Shows the bar with its text selected and the field focused.
  void open();
  // Hides the bar, removes the marks and gives the pane the focus back.
  void dismiss();
  void findNext();
  void findPrevious();
  // After the pane shows another page: marks its matches, or says that it
  // has none; the page keeps its place.
  void pageChanged();

  QLineEdit* field() const { return field_; }
  bool found() const { return found_; }
  QString note() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Direction { Forward, Backward };
  // Finds the text from `from` on, round the page's end; selects it or
  // tells that there is none.
  void findFrom(const QTextCursor& from, Direction direction);
  void markMatches();

  QTextEdit* pane_;
  QLineEdit* field_;
  QLabel* note_;
  bool found_ = false;
};
