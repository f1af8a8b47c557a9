// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/widgets/WhenFirstShown.h"

#include <QEvent>
#include <QLabel>
#include <utility>

namespace {

// A hidden widget's move and resize wait as pending events; they are sent
// when it is shown, or drawn by QWidget::render, before it or its children
// paint. A widget placed with move() gets its pending move first.
bool IsFirstShowingEvent(QEvent::Type type) {
  return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show;
}

class FirstShowingWatch final : public QObject {
 public:
  FirstShowingWatch(QWidget* widget, std::function<void()> work)
      : QObject(widget), widget_(widget), work_(std::move(work)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && IsFirstShowingEvent(event->type())) {
      widget_->removeEventFilter(this);
      work_();
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* widget_;
  std::function<void()> work_;
};

}  // namespace

void WhenFirstShownOrDrawn(QWidget* widget, std::function<void()> work) {
  new FirstShowingWatch(widget, std::move(work));
}

void SizeToCaptionWhenShown(QLabel* label) {
  if (label->isVisible()) {
    label->adjustSize();
    return;
  }
  // Its pending resize, sent next, then carries the caption's size.
  WhenFirstShownOrDrawn(label, [label] { label->adjustSize(); });
}
