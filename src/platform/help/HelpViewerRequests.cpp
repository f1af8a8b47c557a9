// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/help/HelpViewerRequests.h"

#include <QUrl>
#include <algorithm>
#include <utility>

namespace {

// A file name is at most 255 bytes, 765 characters percent-encoded; a line
// of more than this is no request.
constexpr qsizetype kMaxRequestLineBytes = 4096;

}  // namespace

QStringList HelpViewerArguments(const HelpTopicRequest& request) {
  // "--" ends the options, so a file name can never be read as one.
  return {QStringLiteral("--") + kContextOption, QString::number(request.context), QStringLiteral("--"),
          request.helpFile};
}

QByteArray HelpRequestLine(const HelpTopicRequest& request) {
  // The cast picks one overload of number(), which has none for unsigned long. Encoding turns
  // spaces and newlines of the name into %20 and %0A, so the line holds exactly one space and one
  // "\n", which the parser relies on.
  return QByteArray::number(static_cast<qulonglong>(request.context)) + ' ' +
         QUrl::toPercentEncoding(request.helpFile) + '\n';
}

std::optional<HelpTopicRequest> ParseHelpRequestLine(const QByteArray& line) {
  const qsizetype space = line.indexOf(' ');
  // Refuses both a line without a space (-1) and one with nothing before it (0).
  if (space <= 0 || line.size() > kMaxRequestLineBytes) return std::nullopt;
  const QByteArray digits = line.left(space);
  // toULong alone would also take forms such as "+1".
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  bool isNumber = false;
  // Digits alone may still overflow; isNumber then stays false.
  const unsigned long context = digits.toULong(&isNumber);
  const QByteArray name = line.mid(space + 1);
  // An encoded name has no raw space, so a second one marks a malformed line.
  if (!isNumber || name.isEmpty() || name.contains(' ')) return std::nullopt;
  return HelpTopicRequest{QUrl::fromPercentEncoding(name), context};
}

QByteArray HelpAnswerLine(HelpShown shown, unsigned long context) {
  const char* word = "topic";
  switch (shown) {
    case HelpShown::Topic:
      break;
    case HelpShown::NoTopic:
      word = "no-topic";
      break;
    case HelpShown::NoFile:
      word = "no-file";
      break;
    case HelpShown::NotAFile:
      word = "not-a-file";
      break;
    case HelpShown::Unreadable:
      word = "unreadable";
      break;
  }
  return QByteArray(word) + ' ' + QByteArray::number(static_cast<qulonglong>(context)) + '\n';
}

void HelpRequestInput::endOfInput() { Q_EMIT ended(); }

// Chunks may end anywhere: "1 he" waits in pending_ until "lp.hlp\n" completes it, and one chunk
// may complete several requests.
void HelpRequestInput::takeBytes(const char* bytes, qsizetype size) {
  pending_.append(bytes, size);
  for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
    const QByteArray line = pending_.left(end);
    pending_.remove(0, end + 1);
    // This newline ends the overlong line whose start was thrown away, so its tail is skipped and
    // the next line counts again.
    if (std::exchange(droppingLongLine_, false)) continue;
    if (const std::optional<HelpTopicRequest> request = ParseHelpRequestLine(line))
      Q_EMIT requested(*request);
  }
  // Only an unfinished line is left here. Clearing it bounds the memory however long the line
  // grows.
  if (pending_.size() > kMaxRequestLineBytes) {
    pending_.clear();
    droppingLongLine_ = true;
  }
}
