// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The conversation between the program and its one help viewer. The program
// starts the viewer with its first request on the command line and the option
// --follow-input; every later request goes to the running viewer's standard
// input as one line, "<context> <file name, percent-encoded>\n". The viewer
// answers each request with one line on its standard output saying what it
// shows ("topic 1", "no-topic 0", "no-file 1", "not-a-file 1", "unreadable 1"),
// and ends when its standard input closes, that is when the program ends,
// however it ends.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

inline const QString kFollowInputOption = QStringLiteral("follow-input");
inline const QString kContextOption = QStringLiteral("context");

// What the viewer came to show for a request.
enum class HelpShown { Topic, NoTopic, NoFile, NotAFile, Unreadable };

struct HelpTopicRequest {
  QString helpFile;
  unsigned long context;
  bool operator==(const HelpTopicRequest&) const = default;
};

// The viewer's command line for its first request:
// HelpViewerArguments({"help.hlp", 1}) -> ["--context", "1", "--", "help.hlp"]
QStringList HelpViewerArguments(const HelpTopicRequest& request);

// HelpRequestLine({"help.hlp", 1})   -> "1 help.hlp\n"
// HelpRequestLine({"a b\n.hlp", 0}) -> "0 a%20b%0A.hlp\n"  (a name never breaks the line)
QByteArray HelpRequestLine(const HelpTopicRequest& request);
// The request of one line without its "\n", or nothing for a malformed line.
std::optional<HelpTopicRequest> ParseHelpRequestLine(const QByteArray& line);

// HelpAnswerLine(HelpShown::Topic, 1) -> "topic 1\n"
QByteArray HelpAnswerLine(HelpShown shown, unsigned long context);

// Reads request lines from a descriptor (the viewer's standard input) as they
// arrive, without ever blocking the viewer's window. A line longer than any
// request can be is dropped whole.
class HelpRequestInput : public QObject {
  Q_OBJECT
 public:
  HelpRequestInput(int descriptor, QObject* parent);
  ~HelpRequestInput() override;

 Q_SIGNALS:
  void requested(const HelpTopicRequest& request);
  void ended();  // the writer closed its end, or the descriptor failed

 private:
  // How the system tells that input came: help/posix or help/windows.
  struct Source;
  void takeBytes(const char* bytes, qsizetype size);
  void endOfInput();

  std::unique_ptr<Source> source_;
  QByteArray pending_;
  bool droppingLongLine_ = false;
};
