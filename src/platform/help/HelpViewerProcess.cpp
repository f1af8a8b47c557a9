// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/help/HelpViewerProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

#include "platform/help/FrontPermission.h"

namespace {

// How long the program's end waits for the viewer at each step: a
// terminated viewer is gone within milliseconds on an idle machine.
constexpr int kEndWaitMs = 1000;
constexpr qsizetype kMaxAnswerBytes = 4096;  // answers are a few bytes; more is noise

}  // namespace

HelpViewerProcess::HelpViewerProcess(QString program, QObject* parent)
    : QObject(parent), program_(std::move(program)) {
  if (QCoreApplication* application = QCoreApplication::instance())
    connect(application, &QCoreApplication::aboutToQuit, this, &HelpViewerProcess::Close);
}

HelpViewerProcess::~HelpViewerProcess() { Close(); }

bool HelpViewerProcess::Show(const HelpTopicRequest& request) {
  lastRequest_ = request;
  restarted_ = false;
  if (process_ && process_->state() != QProcess::NotRunning) {
    LetComeToFront(process_->processId());
    process_->write(HelpRequestLine(request));  // buffered; sent as the pipe takes it
    ++unanswered_;
    return true;
  }
  return start(request);
}

bool HelpViewerProcess::start(const HelpTopicRequest& request) {
  if (process_) {
    process_->disconnect(this);
    process_->deleteLater();
    process_ = nullptr;
  }
  answers_.clear();
  unanswered_ = 0;
  if (!QFileInfo(program_).isExecutable()) return false;
  process_ = new QProcess(this);
  process_->setProgram(program_);
  process_->setArguments(QStringList{QStringLiteral("--") + kFollowInputOption} +
                         HelpViewerArguments(request));
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  connect(process_, &QProcess::readyReadStandardOutput, this, &HelpViewerProcess::readAnswers);
  connect(process_, &QProcess::finished, this, &HelpViewerProcess::viewerEnded);
  process_->start();
  unanswered_ = 1;
  return true;
}

void HelpViewerProcess::readAnswers() {
  answers_.append(process_->readAllStandardOutput());
  for (qsizetype end = answers_.indexOf('\n'); end >= 0; end = answers_.indexOf('\n')) {
    const QByteArray answer = answers_.left(end);
    answers_.remove(0, end + 1);
    unanswered_ = std::max(unanswered_ - 1, 0);
    Q_EMIT answered(answer);
  }
  if (answers_.size() > kMaxAnswerBytes) answers_.clear();
}

void HelpViewerProcess::viewerEnded() {
  readAnswers();
  // A request sent just as the user closed the viewer went down with it: a
  // new viewer takes the last one. Only once, so that a viewer that cannot
  // run at all is not started again and again.
  if (unanswered_ > 0 && !restarted_ && lastRequest_) {
    restarted_ = true;
    start(*lastRequest_);
  }
}

void HelpViewerProcess::Close() {
  if (!process_) return;
  QProcess* process = std::exchange(process_, nullptr);
  process->disconnect(this);
  if (process->state() != QProcess::NotRunning) {
    // The viewer keeps nothing, so it is told to end at once rather than
    // left to end by itself as its input closes: on a loaded machine that
    // orderly end took longer than the whole first wait, which the
    // program's own end then sat through.
    process->closeWriteChannel();
    process->terminate();
    if (!process->waitForFinished(kEndWaitMs)) {
      process->kill();
      process->waitForFinished(kEndWaitMs);
    }
  }
  delete process;
}

qint64 HelpViewerProcess::processId() const {
  return process_ && process_->state() == QProcess::Running ? process_->processId() : 0;
}
