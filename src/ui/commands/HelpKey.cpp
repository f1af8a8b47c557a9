// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/commands/HelpKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>

#include "platform/help/WinHelp.h"

namespace {

// Open menus take the keyboard, so the window's shortcut never sees F1
// there: this watches the key on its way to a menu of the window.
class MenuHelpKey : public QObject {
 public:
  explicit MenuHelpKey(QMainWindow& window) : QObject(&window), window_(window) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
      return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu || !BelongsToWindow(menu)) return false;
    WinHelp(&window_, kHelpFileName, HELP_CONTEXT, kNoHelpContext);
    return true;
  }

 private:
  bool BelongsToWindow(const QWidget* widget) const {
    for (; widget; widget = widget->parentWidget()) {
      if (widget == &window_) return true;
    }
    return false;
  }

  QMainWindow& window_;
};

}  // namespace

void InstallHelpKey(QMainWindow& window) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, &window,
                   [&window] { WinHelp(&window, kHelpFileName, HELP_CONTEXT, kWindowHelpContext); });
  new MenuHelpKey(window);
}
