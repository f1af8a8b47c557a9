// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/ScreenFit.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QRect FitFrame(const QRect& frame, const QRect& available, const QSize& minimum, bool resizable) {
  if (available.isEmpty() || available.contains(frame)) return frame;
  QSize size = frame.size();
  if (resizable) size = size.boundedTo(available.size()).expandedTo(minimum);
  const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - size.width()));
  const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - size.height()));
  return {QPoint(x, y), size};
}

QSize ClientSizeForScreen(const QSize& wanted, const QScreen* screen) {
  constexpr QMargins kGuessedFrame(8, 40, 8, 8);
  if (!screen) return wanted;
  return wanted.boundedTo(screen->availableGeometry().size().shrunkBy(kGuessedFrame));
}

namespace {

// A window manager frames a new window within a few tenths of a second; with
// none, no frame ever comes and the watch ends after two seconds.
constexpr int kFrameWatchInterval = 20;  // milliseconds
constexpr int kFrameWatchLooks = 100;

class ScreenKeeper final : public QObject {
 public:
  explicit ScreenKeeper(QWidget* window) : QObject(window), window_(window) {
    // The window system may learn the frame with no event to the window at
    // all; until it is known, look again now and then for a short while.
    frameWatch_.setInterval(kFrameWatchInterval);
    connect(&frameWatch_, &QTimer::timeout, this, [this] {
      if (!window_->isVisible() || ++frameLooks_ > kFrameWatchLooks) {
        frameWatch_.stop();
      } else if (frameMargins() != frame_) {
        frameWatch_.stop();
        frame_ = frameMargins();
        fit();
      }
    });
  }

  // A move by the user alone is left alone; a new size or a new frame (the
  // window manager's, known only some time after the show) is fitted again.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate && resyncPending_) {
      resyncPending_ = false;
      resync();
    }
    if (type == QEvent::Show) {
      resyncPending_ = true;
      frame_ = frameMargins();
      fitSoon();
      if (frame_.isNull()) {
        frameLooks_ = 0;
        frameWatch_.start();
      }
    } else if ((type == QEvent::Resize || type == QEvent::Move) && window_->isVisible()) {
      const QMargins frame = frameMargins();
      if (type == QEvent::Resize || frame != frame_) fitSoon();
      frame_ = frame;
    }
    return false;
  }

 private:
  QMargins frameMargins() const {
    const QWindow* handle = window_->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
  }

  // After the event in hand, so a size set on the same event (the designed
  // outer size once the frame is known) is fitted, not undone.
  void fitSoon() {
    QTimer::singleShot(0, this, [this] { fit(); });
  }

  void fit() {
    if (!window_->isVisible()) return;
    const QScreen* screen = window_->screen();
    if (!screen) return;
    // Scaled, the frame's edges are whole device pixels that rounding to
    // whole logical pixels can lose; a logical pixel more on each side covers
    // them. Not before the frame is known: the client is then all there is.
    const int slack = window_->devicePixelRatio() > 1 && !frameMargins().isNull() ? 1 : 0;
    const QMargins rounding(slack, slack, slack, slack);
    const QRect client = window_->geometry();
    const QRect frame = window_->frameGeometry().marginsAdded(rounding);
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const bool resizable = window_->minimumSize() != window_->maximumSize();
    const QSize minimum = window_->minimumSizeHint().expandedTo(window_->minimumSize()).grownBy(margins);
    const QRect fitted = FitFrame(frame, screen->availableGeometry(), minimum, resizable);
    if (fitted == frame) return;
    if (fitted.size() != frame.size()) window_->resize(fitted.size().shrunkBy(margins));
    window_->move(fitted.topLeft() + QPoint(slack, slack));
  }

  // A geometry asked for while the window manager is still taking a new
  // window on may be lost, the toolkit believing it applied. Once the window
  // manager activates the window it is done: the geometry is asked for again.
  void resync() {
    QWindow* handle = window_->windowHandle();
    if (handle) handle->setGeometry(handle->geometry());
  }

  QPointer<QWidget> window_;
  bool resyncPending_ = false;
  QMargins frame_;
  QTimer frameWatch_;
  int frameLooks_ = 0;
};

}  // namespace

void KeepOnScreen(QWidget* window) { window->installEventFilter(new ScreenKeeper(window)); }
