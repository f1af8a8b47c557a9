/*
 * Keeps a window's frame inside its screen's available area. The event filter asks for a fit on
 * each show, and once more at the first move or resize that finds the frame's margins known; after
 * that the window may be moved freely until the next show. There fit measures the window with its
 * frame, and FitFrame works out the new place and size.
 */
#include "ScreenFit.h"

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
  // The minimum is applied last, so it wins over a smaller screen.
  if (resizable) size = size.boundedTo(available.size()).expandedTo(minimum);
  // The left edge wins when both cannot fit. With 0 to 1919 available, a frame 600 wide at 1500
  // moves to 1920 - 600 = 1320; one 2000 wide starts at 0.
  const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - size.width()));
  const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - size.height()));
  return {QPoint(x, y), size};
}

namespace {

class ScreenKeeper final : public QObject {
 public:
  explicit ScreenKeeper(QWidget* window) : QObject(window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Show:
        awaitingFrame_ = true;
        fitSoon();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (awaitingFrame_ && window_->isVisible() && hasFrame()) {
          awaitingFrame_ = false;
          fitSoon();
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool hasFrame() const {
    // A window without a native handle yet, or with all margins zero, counts as having no frame.
    const QWindow* handle = window_->windowHandle();
    return handle && !handle->frameMargins().isNull();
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
    // whole logical pixels can lose; a logical pixel more on each side covers them.
    const int slack = window_->devicePixelRatio() > 1 ? 1 : 0;
    const QMargins rounding(slack, slack, slack, slack);
    const QRect client = window_->geometry();
    const QRect frame = window_->frameGeometry().marginsAdded(rounding);
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    // Equal minimum and maximum mean a fixed size: such a window is moved but not resized.
    const bool resizable = window_->minimumSize() != window_->maximumSize();
    const QSize minimum = window_->minimumSizeHint().expandedTo(window_->minimumSize()).grownBy(margins);
    const QRect fitted = FitFrame(frame, screen->availableGeometry(), minimum, resizable);
    if (fitted == frame) return;
    // resize takes the size without the frame, move the position with it, so the margins come off
    // here and only the slack below.
    if (fitted.size() != frame.size()) window_->resize(fitted.size().shrunkBy(margins));
    window_->move(fitted.topLeft() + QPoint(slack, slack));
  }

  QPointer<QWidget> window_;
  bool awaitingFrame_ = false;
};

}  // namespace

void KeepOnScreen(QWidget* window) { window->installEventFilter(new ScreenKeeper(window)); }
