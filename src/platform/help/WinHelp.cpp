// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/help/WinHelp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "platform/help/HelpViewerProcess.h"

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
    // Where the program was installed or built, never through a search path
    // or a shell; a viewer that is not there fails to start, which is no fault.
    QString program = FindHelpViewer(QCoreApplication::applicationDirPath());
    if (program.isEmpty())
      program = QCoreApplication::applicationDirPath() + QLatin1Char('/') + kHelpViewerProgram;
    viewer = new HelpViewerProcess(program, QCoreApplication::instance());
  }
  return viewer->Show({request.helpFile, request.data});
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

bool WinHelp(QWidget* window, const QString& helpFile, HelpCommand command, unsigned long data) {
  const HelpRequest request{window, helpFile, command, data};
  return Launcher() ? Launcher()(request) : AskTheViewer(request);
}

void SetHelpLauncher(HelpLauncher launcher) { Launcher() = std::move(launcher); }
