// vagonetka-help: shows a topic of the program's help file.
//   vagonetka-help [--follow-input] --context N [--] FILE
// FILE is a name without a folder, looked up in the program's folders only.
// With --follow-input (how the program runs it) further requests come on
// standard input, each answered on standard output, and the viewer ends when
// its input closes (HelpViewerRequests.h).
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "HelpViewer.h"
#include "HelpViewerRequests.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption context(QStringLiteral("context"), QStringLiteral("Topic context number."),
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
    viewer.BringToFront();
    if (follows) {
      const QByteArray answer = HelpAnswerLine(shown, request.context);
      std::fwrite(answer.constData(), 1, static_cast<size_t>(answer.size()), stdout);
      std::fflush(stdout);
    }
  };
  show({files.value(0, QStringLiteral("help.hlp")), isNumber ? number : 0});
  if (follows) {
    auto* input = new HelpRequestInput(STDIN_FILENO, &application);
    QObject::connect(input, &HelpRequestInput::requested, &viewer, show);
    QObject::connect(input, &HelpRequestInput::ended, &application, &QCoreApplication::quit);
  }
  return application.exec();
}
