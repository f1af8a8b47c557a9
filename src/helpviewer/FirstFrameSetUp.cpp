// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "helpviewer/FirstFrameSetUp.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QThreadPool>

void NameResolvedFontFamily() {
  QFont font = QGuiApplication::font();
  const QString resolved = QFontInfo(font).family();
  if (resolved.isEmpty() || font.families() == QStringList{resolved}) return;
  font.setFamilies({resolved});
  QGuiApplication::setFont(font);
}

void FillOnOneHelperThread() {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(1);
  pool->start([] {});
}
