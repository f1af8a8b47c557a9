// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// vagonetka-help: shows a topic of the program's help file.
//   vagonetka-help [--follow-input] --context N [--] FILE
// FILE is a name without a folder, looked up in the program's folders only.
// With --follow-input (how the program runs it) further requests come on
// standard input, each answered on standard output, and the viewer ends when
// its input closes (HelpViewerRequests.h).
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "helpviewer/FirstFrameSetUp.h"
#include "helpviewer/HelpViewer.h"
#include "platform/help/HelpViewerRequests.h"

namespace {
constexpr int kStandardInput = 0;  // the descriptor of standard input on every system
}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  SetUpHelpViewerApplication(application);
  NameResolvedFontFamily();
  FillOnOneHelperThread();
  HoldToolBarArrow();
  QCommandLineParser parser;
  const QCommandLineOption context(kContextOption, QStringLiteral("Topic context number."),
                                   QStringLiteral("number"), QStringLiteral("1"));
  const QCommandLineOption followInput(kFollowInputOption,
                                       QStringLiteral("Take further requests from standard input."));
  parser.addOption(context);
  parser.addOption(followInput);
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Help file name."));
  parser.process(application);

  const QStringList files = parser.positionalArguments();
  bool isNumber = false;
  const unsigned long number = parser.value(context).toULong(&isNumber);
  const bool follows = parser.isSet(followInput);

  HelpViewer viewer;
  const auto show = [&viewer, follows](const HelpTopicRequest& request) {
    const HelpShown shown =
        viewer.ShowTopic(FindHelpFile(request.helpFile, QCoreApplication::applicationDirPath()),
                         request.helpFile, request.context);
    if (follows) {
      const QByteArray answer = HelpAnswerLine(shown, request.context);
      std::fwrite(answer.constData(), 1, static_cast<size_t>(answer.size()), stdout);
      std::fflush(stdout);
    }
  };
  // The window comes on screen first, where the window manager gives the
  // new window the front as it maps; the file is read and laid out as soon
  // as the loop runs, without taking the front again: a user who has clicked
  // back into the program meanwhile keeps it. So no activation is asked for
  // here either: asked before the map, Qt sends it only once it sees the map,
  // which on a loaded machine comes after that click. Later requests are read
  // only after that first one, so they are shown in the order they were
  // asked, each bringing the viewer to the front.
  viewer.show();
  const HelpTopicRequest first{files.value(0, QStringLiteral("help.hlp")), isNumber ? number : 0};
  QTimer::singleShot(0, &viewer, [&application, &viewer, show, first, follows] {
    show(first);
    if (!follows) return;
    auto* input = new HelpRequestInput(kStandardInput, &application);
    QObject::connect(input, &HelpRequestInput::requested, &viewer,
                     [&viewer, show](const HelpTopicRequest& request) {
                       show(request);
                       viewer.BringToFront();
                     });
    QObject::connect(input, &HelpRequestInput::ended, &application, &QCoreApplication::quit);
  });
  return application.exec();
}
