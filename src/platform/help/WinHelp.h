// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Asking the help viewer for a topic. The viewer is a program of its own
// (vagonetka-help, installed under libexec, beside this one in the build tree), run as one process for the
// whole program: the first request starts it, later ones move it to their
// topic and bring it to the front (HelpViewerProcess.h). What it shows when
// the file or topic is missing is its own affair, and the caller ignores the
// result.
#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class HelpCommand { Context };  // show the topic with the given context number
constexpr HelpCommand HELP_CONTEXT = HelpCommand::Context;

inline const QString kHelpFileName = QStringLiteral("help.hlp");
#ifdef Q_OS_WIN
inline const QString kHelpViewerProgram = QStringLiteral("vagonetka-help.exe");
#else
inline const QString kHelpViewerProgram = QStringLiteral("vagonetka-help");
#endif

// `window` is the requesting window; `helpFile` a name without a folder,
// which the viewer looks up in the program's own folders.
bool WinHelp(QWidget* window, const QString& helpFile, HelpCommand command, unsigned long data);

struct HelpRequest {
  QWidget* window;
  QString helpFile;
  HelpCommand command;
  unsigned long data;
};

// The viewer's executable for the program in `programFolder`: the installed
// one under libexec, else the one beside the program; empty when neither is there.
QString FindHelpViewer(const QString& programFolder);

// Stands in for starting the viewer; returns whether it started. An empty
// launcher brings the real one back.
using HelpLauncher = std::function<bool(const HelpRequest& request)>;
void SetHelpLauncher(HelpLauncher launcher);
