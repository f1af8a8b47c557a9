// The help viewer's window, run by the vagonetka-help program in a process of
// its own. It shows one topic of an HTML help file: the topic with context
// number N begins at the anchor "context-N". A missing file or topic gets the
// viewer's own message above the text.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTextBrowser;

// The folders where the help file may lie, best first: the installed data
// folder, then beside the executable. Never the current folder.
QStringList HelpFolders(const QString& programFolder);
// The help file `name` (its folder part dropped) in those folders, or empty.
QString FindHelpFile(const QString& name, const QString& programFolder);
QString TopicAnchor(unsigned long context);

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  HelpViewer();

  // Shows the topic; `path` as FindHelpFile found it (empty: not found),
  // `requestedName` as the program asked for it.
  void ShowTopic(const QString& path, const QString& requestedName, unsigned long context);

  QString message() const;  // empty when the topic is shown
  QTextBrowser* browser() const { return browser_; }

 private:
  QLabel* message_;
  QTextBrowser* browser_;
};
