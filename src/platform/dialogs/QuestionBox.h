// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A modal question with buttons of its own captions, behind a replaceable
// handler so that tests answer it instead of a user.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct Question {
  QString text;
  // The answers: the first keeps the user's work and is the default button,
  // the escape button's leaves everything as it was, any other gives
  // something up (the desktop's button order places them by these roles).
  QStringList buttons;
  // The answer Escape and the close box give, or kNoEscape when the user
  // must choose one of the buttons.
  int escapeButton;
  static constexpr int kNoEscape = -1;
};

// Shows the question, with the program title as caption, and returns the
// index in `question.buttons` of the answer. While it is shown every window
// of the program is blocked; afterwards the window that was active before is
// active again.
int AskQuestion(const Question& question);

using QuestionHandler = std::function<int(const Question&)>;

// Replaces what AskQuestion does; an empty handler restores the real box.
// Returns the handler that was in force.
QuestionHandler SetQuestionHandler(QuestionHandler handler);
