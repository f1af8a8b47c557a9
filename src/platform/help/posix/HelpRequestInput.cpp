// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The request input on POSIX: the event loop watches the descriptor.
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

#include "platform/help/HelpViewerRequests.h"

namespace {
constexpr std::size_t kReadChunkBytes = 4096;
}  // namespace

struct HelpRequestInput::Source {
  int descriptor;
  QSocketNotifier* notifier;

  void readAvailable(HelpRequestInput& input) const {
    char chunk[kReadChunkBytes];
    const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (got <= 0) {
      notifier->setEnabled(false);
      input.endOfInput();
      return;
    }
    input.takeBytes(chunk, got);
  }
};

HelpRequestInput::HelpRequestInput(int descriptor, QObject* parent)
    : QObject(parent),
      source_(new Source{descriptor, new QSocketNotifier(descriptor, QSocketNotifier::Read, this)}) {
  // Readiness can be spurious; a read that would wait must return instead.
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
  connect(source_->notifier, &QSocketNotifier::activated, this, [this] { source_->readAvailable(*this); });
}

HelpRequestInput::~HelpRequestInput() = default;
