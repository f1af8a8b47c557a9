// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The request input on Windows: a pipe cannot be watched by the event loop,
// so a thread of its own waits in ReadFile and hands each chunk to the
// input's thread as a queued call.
#include <io.h>
#include <windows.h>

#include <QByteArray>
#include <QMetaObject>
#include <atomic>

#include "platform/help/HelpViewerRequests.h"

namespace {
constexpr DWORD kReadChunkBytes = 4096;
}  // namespace

struct HelpRequestInput::Source {
  HelpRequestInput* input;
  HANDLE pipe;
  HANDLE thread = nullptr;
  std::atomic<bool> stopping{false};

  static DWORD WINAPI Run(void* self) {
    static_cast<Source*>(self)->readUntilTheEnd();
    return 0;
  }

  void readUntilTheEnd() const {
    char chunk[kReadChunkBytes];
    while (!stopping) {
      DWORD got = 0;
      if (!::ReadFile(pipe, chunk, sizeof chunk, &got, nullptr) || got == 0) break;
      const QByteArray bytes(chunk, static_cast<qsizetype>(got));
      QMetaObject::invokeMethod(
          input, [target = input, bytes] { target->takeBytes(bytes.constData(), bytes.size()); },
          Qt::QueuedConnection);
    }
    if (!stopping)
      QMetaObject::invokeMethod(
          input, [target = input] { target->endOfInput(); }, Qt::QueuedConnection);
  }
};

HelpRequestInput::HelpRequestInput(int descriptor, QObject* parent)
    : QObject(parent), source_(new Source{this, reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor))}) {
  source_->thread = ::CreateThread(nullptr, 0, &Source::Run, source_.get(), 0, nullptr);
  if (!source_->thread)
    QMetaObject::invokeMethod(
        this, [this] { endOfInput(); }, Qt::QueuedConnection);
}

HelpRequestInput::~HelpRequestInput() {
  if (!source_->thread) return;
  // The reader may be waiting in ReadFile: cancel that read until the thread
  // has seen the stop and ended, so it never calls into a destroyed input.
  source_->stopping = true;
  while (::WaitForSingleObject(source_->thread, 0) == WAIT_TIMEOUT) {
    ::CancelSynchronousIo(source_->thread);
    ::WaitForSingleObject(source_->thread, 10);
  }
  ::CloseHandle(source_->thread);
}
