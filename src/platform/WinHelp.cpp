#include "WinHelp.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

HelpLauncher& Launcher() {
  static HelpLauncher launcher;
  return launcher;
}

bool StartViewer(const HelpRequest& request) {
  // Beside our own executable, never through a search path or a shell.
  const QString viewer = QCoreApplication::applicationDirPath() + QLatin1Char('/') + kHelpViewerProgram;
  return QProcess::startDetached(viewer, HelpViewerArguments(request));
}

}  // namespace

QStringList HelpViewerArguments(const HelpRequest& request) {
  // "--" ends the options, so a file name can never be read as one.
  return {QStringLiteral("--context"), QString::number(request.data), QStringLiteral("--"), request.helpFile};
}

bool WinHelp(QWidget* window, const QString& helpFile, HelpCommand command, unsigned long data) {
  const HelpRequest request{window, helpFile, command, data};
  return Launcher() ? Launcher()(request) : StartViewer(request);
}

void SetHelpLauncher(HelpLauncher launcher) { Launcher() = std::move(launcher); }
