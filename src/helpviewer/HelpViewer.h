// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The help viewer's window, run by the vagonetka-help program in a process of
// its own. It shows one topic of an HTML help file: the topic with context
// number N begins at the anchor "context-N". A missing file or topic, and a
// help file it cannot read, get the viewer's own message above the text,
// which says why: not found, no regular file (and what it is instead), or
// unreadable. The text pane reads only the help file and what lies in its
// folder (HelpBrowser.h).
// Above the pane a tool bar: Назад (Alt+Left, Backspace), Вперёд
// (Alt+Right), Содержание (Alt+Home), Найти (Ctrl+F, which opens the find
// bar below the pane; F3 and Shift+F3 find again). Every topic shown, the
// program's requests too, is a step of the history that Back retraces.
// Escape closes the find bar, or else the viewer.
#pragma once

#include <QString>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <vector>

#include "platform/help/HelpViewerRequests.h"

class QAction;
class QApplication;
class QLabel;
class HelpBrowser;
class HelpFindBar;

// The folders where the help file may lie, best first: the installed data
// folder, then beside the executable. Never the current folder.
QStringList HelpFolders(const QString& programFolder);
// The help file `name` (its folder part dropped) in those folders: the first
// readable regular file of that name; failing that, the first entry of that
// name of any kind (a folder, a pipe, a file it may not read), so that the
// viewer can say why it shows nothing; empty when there is none.
QString FindHelpFile(const QString& name, const QString& programFolder);
QString TopicAnchor(unsigned long context);
// Ties the viewer's windows to the program's desktop entry (its id, and on
// X11 its window class) and gives them the program's icon.
void SetUpHelpViewerApplication(QApplication& application);

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  HelpViewer();

  // Shows the topic; `path` as FindHelpFile found it (empty: not found),
  // `requestedName` as the program asked for it.
  HelpShown ShowTopic(const QString& path, const QString& requestedName, unsigned long context);
  // On screen, not minimized, in front of the other windows and active.
  void BringToFront();

  QString message() const;  // empty when the topic is shown
  HelpBrowser* browser() const { return browser_; }
  HelpFindBar* findBar();
  QAction* backAction() const { return back_; }
  QAction* forwardAction() const { return forward_; }
  QAction* contentsAction() const { return contents_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct ToolIcon {
    QAction* action;
    const char* themeName;
    QStyle::StandardPixmap fallback;
  };
  void showToolIcons();
  void tell(const QString& text);
  void addNavigation();
  void addFinding();
  void findAgain(void (HelpFindBar::*step)());
  void escape();

  QLabel* message_;
  HelpBrowser* browser_;
  HelpFindBar* findBar_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  QAction* contents_ = nullptr;
  std::vector<ToolIcon> toolIcons_;  // until the first frame has gone out
};
