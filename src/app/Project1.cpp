// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Start-up of the window library (app/WindowLibrary.h), which the program's
// command hands the windows and the PDFs: the command line, read again and
// before anything else; a PDF is written and the run ends; then the arithmetic mode and
// the decimal separator, the application object with Qt's own options, then
// the four windows, created once in order (ui/windows/StartupWindows.h); the
// input window, created first, is the main window and comes on screen at
// once, the other three are built hidden right after its first frame. The
// message loop runs until the input window is closed; once all four windows
// exist it offers the recovery copies an ended instance left, then opens a
// table named on the command line. Then the four windows go and the process
// exits.
#include <QIcon>
#include <QPixmap>
#include <QThreadPool>
#include <QTimer>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ReportCommand.h"
#include "app/ReportPdfFiles.h"
#include "app/StandardStreams.h"
#include "app/WindowLibrary.h"
#include "platform/application/LabApplication.h"
#include "platform/application/ProcessSetUp.h"
#include "ui/commands/HandlerGuard.h"
#include "ui/fonts/Fonts.h"
#include "ui/pictures/ProgramIcon.h"
#include "ui/windows/StartupWindows.h"
#include "ui/windows/Unit1.h"

int VagonetkaWindowLibraryMain(int argc, char** argv) {
  KeepStandardStreamsOpen();
  CommandLine commandLine;
  try {
    commandLine = ParseCommandLine(argc, argv);
  } catch (const UsageError& error) {
    return ReportUsageError(error);
  }
  if (commandLine.action != ProgramAction::StartWindows)
    return AnswerCommandLine(commandLine, &ReportPdfWriters());

  SetUpProcess();
  // Qt's own options only, as the parser checked them; the application
  // object keeps the count and the strings for its lifetime.
  std::vector<char*> windowArgv;
  for (std::string& argument : commandLine.windowArguments) windowArgv.push_back(argument.data());
  int windowArgc = static_cast<int>(windowArgv.size());
  windowArgv.push_back(nullptr);
  LabApplication application(windowArgc, windowArgv.data());
  // The program runs on its one thread: Qt's drawing would otherwise start a
  // pool of helper threads for the first large fills, at a cost in start-up
  // time and memory.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  LoadFontsBesideProgram();
  InstallFontSubstitutes();
  application.setWindowIcon(QIcon(QPixmap::fromImage(ProgramIconPicture())));

  // The name as the system gave it: UTF-8 here, the ANSI code page on Windows.
  const QString tableFile = QString::fromLocal8Bit(commandLine.tableFile);
  CreateStartupWindows([tableFile] {
    // Queued, so that the question and any error report have the loop; the
    // offer goes before the named table's open, which then asks about a
    // restored copy.
    QTimer::singleShot(0, Form1, [] { RunGuarded([] { Form1->OfferRecoveredTables(); }); });
    if (!tableFile.isEmpty()) Form1->OpenFileAtStart(tableFile);
  });

  const int result = application.exec();
  DeleteStartupWindows();
  return result;
}
