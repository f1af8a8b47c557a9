// Start-up of the window part (app/WindowPart.h), which the program's
// command hands the windows and the PDFs: the command line, read again and
// before anything else; a PDF is written and the run ends; then the arithmetic mode and
// the decimal separator, the application object with Qt's own options, then
// the four windows, created once in order; the input window,
// created first, is the main window and comes on screen at once, the other
// three start hidden. The message loop runs until the input window is
// closed; its first step offers the recovery copies an ended instance left,
// then opens a table named on the command line. Then the four windows go
// and the process exits.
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
#include "app/WindowPart.h"
#include "core/number/Arithmetic.h"
#include "platform/application/LabApplication.h"
#include "platform/application/ProcessSetUp.h"
#include "ui/commands/HandlerGuard.h"
#include "ui/fonts/Fonts.h"
#include "ui/pictures/ProgramIcon.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"

namespace {
// Whatever building a window does to the floating-point unit, the
// calculations find the start-up mode again afterwards.
template <class Window>
Window* CreateWindow() {
  auto* window = new Window;
  Arithmetic::SetUpMode();
  return window;
}
}  // namespace

int VagonetkaWindowPartMain(int argc, char** argv) {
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

  Form1 = CreateWindow<TForm1>();
  Form1->show();
  About = CreateWindow<TAbout>();
  Form3 = CreateWindow<TForm3>();
  Form4 = CreateWindow<TForm4>();
  // Once the loop runs, so that the question and any error report have it;
  // queued before the named table's open, which then asks about a restored copy.
  QTimer::singleShot(0, Form1, [] { RunGuarded([] { Form1->OfferRecoveredTables(); }); });
  // The name as the system gave it: UTF-8 here, the ANSI code page on Windows.
  if (!commandLine.tableFile.empty()) Form1->OpenFileAtStart(QString::fromLocal8Bit(commandLine.tableFile));

  const int result = application.exec();
  delete Form4;
  delete Form3;
  delete About;
  delete Form1;
  return result;
}
