// Test fixtures for the windows: the four windows built as start-up builds
// them, and recorders standing behind the platform seams, so that no modal
// box ever blocks a test and the end of the program is seen, not obeyed.
#pragma once

#include <QString>
#include <vector>

#include "platform/application/ProgramEnd.h"
#include "platform/dialogs/MessageBox.h"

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
// both recorders in place; destroyed, and the globals cleared, at the end.
class LabWindows {
 public:
  LabWindows();
  ~LabWindows();
  LabWindows(const LabWindows&) = delete;
  LabWindows& operator=(const LabWindows&) = delete;

  MessageBoxRecorder messages;
  EndProgramRecorder ends;
};

// Types text into a cell of the grid as the user does: selects the cell, then
// sends each character as a real key event, the first to the table (which
// opens the editor) and the rest to the editor that has the focus.
void TypeIntoCell(TStringGrid* grid, int col, int row, const QString& text);

// Sends Return to whatever widget has the keyboard focus now.
void PressEnterOnFocus();

// "Обработка результатов", then waits until the results window is active.
void GoToActiveResultsWindow();

// Clicks the button through the window system, as a real click arrives, so
// that a modal dialog's blocking applies; true when the button took it.
bool ClickReachesButton(QAbstractButton* button);
