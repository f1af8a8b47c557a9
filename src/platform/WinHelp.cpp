#include "WinHelp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

HelpLauncher& Launcher() {
  static HelpLauncher launcher;
  return launcher;
}

bool StartViewer(const HelpRequest& request) {
  // Never through a search path or a shell.
  const QString viewer = FindHelpViewer(QCoreApplication::applicationDirPath());
  return !viewer.isEmpty() && QProcess::startDetached(viewer, HelpViewerArguments(request));
}

}  // namespace

QString FindHelpViewer(const QString& programFolder) {
  // Installed, the viewer is an internal program under libexec; in the build
  // tree it lies beside the program.
  for (const QString& folder : {QDir::cleanPath(programFolder + QStringLiteral("/" LAB_VIEWER_FROM_PROGRAM)),
                                QDir::cleanPath(programFolder)}) {
    const QFileInfo candidate(folder + QLatin1Char('/') + kHelpViewerProgram);
    if (candidate.isFile() && candidate.isExecutable()) return candidate.absoluteFilePath();
  }
  return {};
}

QStringList HelpViewerArguments(const HelpRequest& request) {
  // "--" ends the options, so a file name can never be read as one.
  return {QStringLiteral("--context"), QString::number(request.data), QStringLiteral("--"), request.helpFile};
}

bool WinHelp(QWidget* window, const QString& helpFile, HelpCommand command, unsigned long data) {
  const HelpRequest request{window, helpFile, command, data};
  return Launcher() ? Launcher()(request) : StartViewer(request);
}

void SetHelpLauncher(HelpLauncher launcher) { Launcher() = std::move(launcher); }
