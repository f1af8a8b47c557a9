// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/DesignedPalette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

QPalette DesignedPalette() {
  // The style's standard palette is its fixed light one, not the desktop's.
  const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Fusion")));
  Q_ASSERT(style);
  return style->standardPalette();
}

void UseDesignedPalette() { QApplication::setPalette(DesignedPalette()); }
