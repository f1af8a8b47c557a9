// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/widgets/SizedWhenShown.h"

#include <QEvent>
#include <QLabel>

namespace {

// A hidden widget's move and resize wait as pending events; they are sent
// when it is shown, or drawn by QWidget::render, and before it paints. The
// label was placed with move(), so its pending move comes first, and its
// pending resize then carries the caption's size.
bool IsFirstShowingEvent(QEvent::Type type) {
  return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show;
}

class SizeWhenShown final : public QObject {
 public:
  explicit SizeWhenShown(QLabel* label) : QObject(label), label_(label) { label->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && IsFirstShowingEvent(event->type())) {
      label_->removeEventFilter(this);
      label_->adjustSize();
      deleteLater();
    }
    return false;
  }

 private:
  QLabel* label_;
};

}  // namespace

void SizeToCaptionWhenShown(QLabel* label) {
  if (label->isVisible()) {
    label->adjustSize();
    return;
  }
  new SizeWhenShown(label);
}
