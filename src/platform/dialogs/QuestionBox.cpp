// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/dialogs/QuestionBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "platform/dialogs/ActiveWindowReturn.h"
#include "platform/dialogs/ErrorReport.h"

namespace {

QuestionHandler& CurrentHandler() {
  static QuestionHandler handler;
  return handler;
}

int AskRealQuestion(const Question& question) {
  const ActiveWindowReturn activeWindow;
  // Centred on the screen and modal to the application, as the error report is.
  QMessageBox box(QMessageBox::Question, ProgramTitle(), question.text);
  box.setWindowModality(Qt::ApplicationModal);
  std::vector<QPushButton*> buttons;
  // The roles place the buttons in the desktop's order: the first answer
  // keeps the user's work, Escape's leaves everything as it was, and any
  // other gives something up.
  for (int index = 0; index < question.buttons.size(); ++index) {
    const auto role = index == 0                       ? QMessageBox::AcceptRole
                      : index == question.escapeButton ? QMessageBox::RejectRole
                                                       : QMessageBox::DestructiveRole;
    buttons.push_back(box.addButton(question.buttons[index], role));
  }
  if (!buttons.empty()) box.setDefaultButton(buttons.front());
  // Without an escape button the box cannot be closed but by one of its answers.
  if (question.escapeButton != Question::kNoEscape) box.setEscapeButton(buttons.at(question.escapeButton));
  box.exec();
  for (int index = 0; index < static_cast<int>(buttons.size()); ++index) {
    if (box.clickedButton() == buttons[index]) return index;
  }
  return question.escapeButton;
}

}  // namespace

int AskQuestion(const Question& question) {
  if (const QuestionHandler& handler = CurrentHandler()) return handler(question);
  return AskRealQuestion(question);
}

QuestionHandler SetQuestionHandler(QuestionHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}
