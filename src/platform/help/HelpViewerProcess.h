// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The program's one help viewer, a process of its own (HelpViewerRequests.h
// says how the two talk). The first request starts it; each later request
// goes to the running viewer, which moves to the topic and comes to the
// front, so there is never more than one help window. A viewer the user
// closed, or one that died, is started anew by the next request (or at once,
// when it went with a request unanswered). Nothing
// here waits for the viewer, except Close at the program's end, for a bounded
// time. The viewer ends when the program's message loop ends, and also by
// itself when the program dies, as its standard input then closes.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

#include "platform/help/HelpViewerRequests.h"

class QProcess;

class HelpViewerProcess : public QObject {
  Q_OBJECT
 public:
  // `program`: the viewer's executable, a full path.
  HelpViewerProcess(QString program, QObject* parent);
  ~HelpViewerProcess() override;
  HelpViewerProcess(const HelpViewerProcess&) = delete;
  HelpViewerProcess& operator=(const HelpViewerProcess&) = delete;

  // Hands the request on; false when the viewer cannot be started at all.
  bool Show(const HelpTopicRequest& request);
  // Ends the viewer: its input is closed and it is terminated, and killed
  // if it has not gone after a bounded wait.
  void Close();

  // The running viewer's process id, 0 when none runs.
  qint64 processId() const;

 Q_SIGNALS:
  // Each line the viewer answers, without its "\n"; the program ignores them.
  void answered(const QByteArray& answer);

 private:
  bool start(const HelpTopicRequest& request);
  void readAnswers();
  void viewerEnded();

  QString program_;
  QProcess* process_ = nullptr;
  QByteArray answers_;
  std::optional<HelpTopicRequest> lastRequest_;
  int unanswered_ = 0;      // requests the running viewer has not answered yet
  bool restarted_ = false;  // the last request has already been given a new viewer
};
