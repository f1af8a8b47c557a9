// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Menus of the working windows: each menu and item named as the handlers know
// it, each item's command run through the handler guard. No shortcut keys and
// no access letters: captions carry no "&".
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "ui/commands/HandlerGuard.h"

inline QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  return menu;
}

// `into` is a QMenu, or the QMenuBar itself for a command of the bar.
template <class Into, class Form>
QAction* AddMenuItem(Into* into, const char* name, const QString& caption, Form* form,
                     void (Form::*handler)()) {
  QAction* action = into->addAction(caption);
  action->setObjectName(name);
  ConnectHandler(action, &QAction::triggered, form, handler);
  return action;
}
