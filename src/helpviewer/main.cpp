// vagonetka-help: shows a topic of the program's help file.
//   vagonetka-help --context N [--] FILE
// FILE is a name without a folder, looked up in the program's folders only.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "HelpViewer.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QCommandLineParser parser;
  const QCommandLineOption context(QStringLiteral("context"), QStringLiteral("Topic context number."),
                                   QStringLiteral("number"), QStringLiteral("1"));
  parser.addOption(context);
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Help file name."));
  parser.process(application);

  const QStringList files = parser.positionalArguments();
  const QString name = files.value(0, QStringLiteral("help.hlp"));
  bool isNumber = false;
  const unsigned long number = parser.value(context).toULong(&isNumber);

  HelpViewer viewer;
  viewer.show();
  // The window comes on screen first; the file is read and laid out as soon as the loop runs.
  QTimer::singleShot(0, &viewer, [&viewer, name, number = isNumber ? number : 0] {
    viewer.ShowTopic(FindHelpFile(name, QCoreApplication::applicationDirPath()), name, number);
  });
  return application.exec();
}
