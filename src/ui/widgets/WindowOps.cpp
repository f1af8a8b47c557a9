// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/widgets/WindowOps.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QSize>
#include <QWidget>
#include <QWindow>

namespace {

constexpr QMargins kDesignedFrame(4, 30, 4, 4);

// Watches the window until its frame is first known, then fits the client to
// it and goes. A window system without frames (no window manager) never
// reports one; the designed frame's client size then stays.
class OuterSizeKeeper final : public QObject {
 public:
  OuterSizeKeeper(QWidget* window, QSize outer) : QObject(window), window_(window), outer_(outer) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched != window_ || (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize))
      return false;
    const QWindow* handle = window_->windowHandle();
    if (!window_->isVisible() || !handle || handle->frameMargins().isNull()) return false;
    window_->removeEventFilter(this);
    deleteLater();
    const QSize client = outer_.shrunkBy(handle->frameMargins());
    if (window_->size() != client) window_->resize(client);
    return false;
  }

 private:
  QWidget* window_;
  QSize outer_;
};

}  // namespace

void ShowWindow(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

void SetOuterSize(QWidget* window, QSize outer) {
  window->resize(outer.shrunkBy(kDesignedFrame));
  window->installEventFilter(new OuterSizeKeeper(window, outer));
}
