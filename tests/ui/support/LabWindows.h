// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Test fixtures for the windows: the four windows built as start-up builds
// them, and recorders standing behind the platform seams, so that no modal
// box ever blocks a test and the end of the program is seen, not obeyed.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/application/ProgramEnd.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/dialogs/QuestionBox.h"

class QAbstractButton;
class QWidget;
class TStringGrid;

struct RecordedBox {
  QString caption;
  QString text;
  MessageIcon icon;
};

// Records every message box instead of showing it, for as long as it lives.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  const std::vector<RecordedBox>& boxes() const { return boxes_; }
  void clear() { boxes_.clear(); }

 private:
  std::vector<RecordedBox> boxes_;
  MessageBoxHandler previous_;
};

// Answers every question instead of a user, for as long as it lives, with
// the answers given by the button's caption, in order. A question with no
// answer left fails the test, and gets the answer Escape gives (or the last
// button when Escape gives none), so that nothing goes on that was not asked for.
class QuestionRecorder {
 public:
  QuestionRecorder();
  ~QuestionRecorder();
  QuestionRecorder(const QuestionRecorder&) = delete;
  QuestionRecorder& operator=(const QuestionRecorder&) = delete;

  // The next question gets the button captioned `button`.
  void answerWith(const QString& button) { answers_.push_back(button); }
  const std::vector<Question>& asked() const { return asked_; }
  std::size_t unusedAnswers() const { return answers_.size(); }

 private:
  int answer(const Question& question);

  std::vector<Question> asked_;
  std::vector<QString> answers_;
  QuestionHandler previous_;
};

// Counts the requests to end the program instead of ending the test's loop.
class EndProgramRecorder {
 public:
  EndProgramRecorder();
  ~EndProgramRecorder();
  EndProgramRecorder(const EndProgramRecorder&) = delete;
  EndProgramRecorder& operator=(const EndProgramRecorder&) = delete;

  int count() const { return count_; }

 private:
  int count_ = 0;
  EndProgramHandler previous_;
};

// The four windows in start-up order (the input window shown as soon as it is
// built, the others hidden), assigned to Form1, About, Form3 and Form4, with
// the recorders in place; destroyed, and the globals cleared, at the end.
class LabWindows {
 public:
  LabWindows();
  ~LabWindows();
  LabWindows(const LabWindows&) = delete;
  LabWindows& operator=(const LabWindows&) = delete;

  MessageBoxRecorder messages;
  QuestionRecorder questions;
  EndProgramRecorder ends;
};

// Types text into a cell of the grid as the user does: selects the cell, then
// sends each character as a real key event, the first to the table (which
// opens the editor) and the rest to the editor that has the focus.
void TypeIntoCell(TStringGrid* grid, int col, int row, const QString& text);

// Types text into an edit field as the user does, a key event per character.
void TypeInto(QWidget* field, const QString& text);

// Sends Return to whatever widget has the keyboard focus now.
void PressEnterOnFocus();

// "Обработка результатов", then waits until the results window is active.
void GoToActiveResultsWindow();

// Clicks "Обработка результатов" with the mouse; true once the results
// window is exposed and the input window hidden.
bool GoToResults();

// What the window manager does for the close box and Alt+F4.
void PressCloseBox(QWidget* window);

// One trial's measurements, as the input table's columns 1 to 3 hold them.
struct Trial {
  QString h;
  QString l1;
  QString l2;
};

// The trial of the laboratory's worked example: its coefficient is 0,0428570.
inline const Trial kWorkedExampleTrial{"0,12", "1,5", "1,3"};

// Puts `trialOf(row)` into rows 1 to 10 of the input table `grid`.
void FillMeasurements(TStringGrid* grid, const std::function<Trial(int row)>& trialOf);

// The worked example's trial in every one of the ten rows.
void FillMeasurements(TStringGrid* grid);

// Clicks the button through the window system, as a real click arrives, so
// that a modal dialog's blocking applies; true when the button took it.
bool ClickReachesButton(QAbstractButton* button);
