// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/widgets/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

constexpr int kLatestStart = 5000;  // ms; far beyond any first frame, so it never comes first

// Events by which the user asks for something; any of them may open a window.
bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// Watches every event of the application until the work has run, then goes.
class FirstFrameWatch final : public QObject {
 public:
  FirstFrameWatch(QWidget& window, std::function<void()> work)
      : QObject(&window), window_(window), work_(std::move(work)) {
    QCoreApplication::instance()->installEventFilter(this);
    // A window that is never painted (started minimised, on another
    // desktop) must not leave the work undone for good.
    QTimer::singleShot(kLatestStart, this, [this] { runOnce(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (IsUserInput(event->type())) {
      runOnce();
    } else if (event->type() == QEvent::Paint && !posted_ && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->window() == &window_) {
      // The paint is inside the drawing of the frame; a posted event is
      // handled once the frame has gone out, ahead of the events posted before it.
      posted_ = true;
      QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
    }
    return false;
  }

  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    runOnce();
    return true;
  }

 private:
  void runOnce() {
    if (done_) return;
    done_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    work_();
    deleteLater();
  }

  QWidget& window_;
  std::function<void()> work_;
  bool posted_ = false;
  bool done_ = false;
};

}  // namespace

void RunAfterFirstFrame(QWidget& window, std::function<void()> work) {
  new FirstFrameWatch(window, std::move(work));
}
