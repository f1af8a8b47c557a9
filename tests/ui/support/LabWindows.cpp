// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "LabWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "ui/fonts/Fonts.h"
#include "ui/grid/TStringGrid.h"
#include "ui/windows/StartupWindows.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"

// boxes_ is declared before previous_, so the list already exists when the initialiser of
// previous_ installs the handler that writes to it.
MessageBoxRecorder::MessageBoxRecorder()
    : previous_(SetMessageBoxHandler([this](const QString& caption, const QString& text, MessageIcon icon) {
        boxes_.push_back({caption, text, icon});
      })) {}

// Puts back the handler that the constructor displaced, so recorders of one kind that overlap must
// end in the reverse order of their creation.
MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxHandler(previous_); }

QuestionRecorder::QuestionRecorder()
    : previous_(SetQuestionHandler([this](const Question& question) { return answer(question); })) {}

QuestionRecorder::~QuestionRecorder() { SetQuestionHandler(previous_); }

int QuestionRecorder::answer(const Question& question) {
  asked_.push_back(question);
  if (answers_.empty()) {
    // qFail records the failure but does not leave the function, so a button index must still be
    // returned.
    QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + question.text), __FILE__, __LINE__);
    return question.escapeButton != Question::kNoEscape ? question.escapeButton
                                                        : static_cast<int>(question.buttons.size()) - 1;
  }
  const QString button = answers_.front();
  answers_.erase(answers_.begin());
  const int index = static_cast<int>(question.buttons.indexOf(button));
  if (index < 0) QTest::qFail(qPrintable(QStringLiteral("no button ") + button), __FILE__, __LINE__);
  return index < 0 ? question.escapeButton : index;
}

EndProgramRecorder::EndProgramRecorder() : previous_(SetEndProgramHandler([this] { ++count_; })) {}

EndProgramRecorder::~EndProgramRecorder() { SetEndProgramHandler(previous_); }

// The recorder members are built before this body runs and destroyed after the destructor's, so
// they stand while the windows are created and deleted.
LabWindows::LabWindows() {
  InstallFontSubstitutes();
  // As the program starts: the hidden windows after the input window's first frame.
  CreateStartupWindows({});
  // Form4 comes last in the start-up order; qWaitFor runs the event loop meanwhile. A time-out
  // only warns, and construction goes on.
  if (!QTest::qWaitFor([] { return Form4 != nullptr; })) qWarning("the hidden windows were not created");
  Form1->activateWindow();
  if (!QTest::qWaitForWindowActive(Form1)) qWarning("the input window did not become active");
}

LabWindows::~LabWindows() { DeleteStartupWindows(); }

namespace {
// One key press for the character, Cyrillic included, which QTest::keyClicks
// cannot type.
void TypeCharacter(QWidget* target, QChar character) {
  const char latin = character.toLatin1();
  // toLatin1() gives 0 for a character outside Latin-1, so 'ж' goes out as Key_unknown with the
  // letter in the event's text; 'a' gives Key_A.
  const auto key = latin >= ' ' && latin <= '~' ? Qt::Key(QChar(latin).toUpper().unicode()) : Qt::Key_unknown;
  QTest::sendKeyEvent(QTest::Click, target, key, QString(character), Qt::NoModifier);
}
}  // namespace

void TypeIntoCell(TStringGrid* grid, int col, int row, const QString& text) {
  grid->setFocus();
  // The grid takes the row first, the reverse of this function's parameters.
  grid->setCurrentCell(row, col);
  for (const QChar character : text)
    TypeCharacter(grid->isEditing() ? QApplication::focusWidget() : grid, character);
}

void TypeInto(QWidget* field, const QString& text) {
  for (const QChar character : text) TypeCharacter(field, character);
}

void PressEnterOnFocus() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

void GoToActiveResultsWindow() {
  Form1->BitBtn9Click();
  Form3->activateWindow();
  if (!QTest::qWaitForWindowActive(Form3)) qWarning("the results window did not become active");
}

bool GoToResults() {
  QTest::mouseClick(Form1->BitBtn9, Qt::LeftButton);
  // Only the exposure is waited for; the input window's visibility is read once, after it.
  return QTest::qWaitForWindowExposed(Form3) && !Form1->isVisible();
}

void PressCloseBox(QWidget* window) {
  QCloseEvent event;
  // Goes to the native window, so `window` must be a top-level one that already has its handle.
  QCoreApplication::sendEvent(window->windowHandle(), &event);
}

void FillMeasurements(TStringGrid* grid, const std::function<Trial(int row)>& trialOf) {
  for (int row = 1; row <= 10; ++row) {
    const Trial trial = trialOf(row);
    grid->setCell(1, row, trial.h);
    grid->setCell(2, row, trial.l1);
    grid->setCell(3, row, trial.l2);
  }
}

void FillMeasurements(TStringGrid* grid) {
  FillMeasurements(grid, [](int) { return kWorkedExampleTrial; });
}

bool ClickReachesButton(QAbstractButton* button) {
  bool reached = false;
  QWidget* window = button->window();
  const QMetaObject::Connection seen =
      QObject::connect(button, &QAbstractButton::clicked, button, [&reached] { reached = true; });
  // The click takes window coordinates: a direct child at (100, 40), sized 80 by 24, has its own
  // centre at (39, 11) and is hit at (139, 51).
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    button->mapTo(window, button->rect().center()));
  // The lambda refers to the local `reached`, so the connection must not outlive this call.
  QObject::disconnect(seen);
  return reached;
}
