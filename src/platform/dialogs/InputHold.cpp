// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/dialogs/InputHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

class UserInputFilter : public QObject {
 public:
  // Installed on the application object, it sees each event before its receiver does; returning
  // true drops the event there.
  bool eventFilter(QObject* /*receiver*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
        return true;
      default:
        return false;
    }
  }
};

struct Hold {
  UserInputFilter filter;
  int depth = 0;
};

Hold& CurrentHold() {
  static Hold hold;
  return hold;
}

}  // namespace

void HoldUserInput() {
  Hold& hold = CurrentHold();
  // Needs a live application object, which ReportError checks first. Only the step from 0 to 1
  // installs the filter.
  if (hold.depth++ == 0) QCoreApplication::instance()->installEventFilter(&hold.filter);
}

void ReleaseUserInput() {
  Hold& hold = CurrentHold();
  // An unmatched release is ignored, keeping the depth from going negative.
  if (hold.depth == 0) return;
  // After two holds, the first release leaves depth 1 and the filter in place.
  if (--hold.depth == 0) QCoreApplication::instance()->removeEventFilter(&hold.filter);
}
