#include "WinHelp.h"

#include <QCoreApplication>
#include <QPointer>

#include "HelpViewerProcess.h"

namespace {

HelpLauncher& Launcher() {
  static HelpLauncher launcher;
  return launcher;
}

// The one viewer of the program, made at the first request and owned by the
// application object, so it goes when the application goes.
bool AskTheViewer(const HelpRequest& request) {
  static QPointer<HelpViewerProcess> viewer;
  if (!viewer) {
    // Beside our own executable, never through a search path or a shell.
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/') + kHelpViewerProgram;
    viewer = new HelpViewerProcess(program, QCoreApplication::instance());
  }
  return viewer->Show({request.helpFile, request.data});
}

}  // namespace

QStringList HelpViewerArguments(const HelpRequest& request) {
  // "--" ends the options, so a file name can never be read as one.
  return {QStringLiteral("--context"), QString::number(request.data), QStringLiteral("--"), request.helpFile};
}

bool WinHelp(QWidget* window, const QString& helpFile, HelpCommand command, unsigned long data) {
  const HelpRequest request{window, helpFile, command, data};
  return Launcher() ? Launcher()(request) : AskTheViewer(request);
}

void SetHelpLauncher(HelpLauncher launcher) { Launcher() = std::move(launcher); }
