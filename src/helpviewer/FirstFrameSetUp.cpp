// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "helpviewer/FirstFrameSetUp.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleOption>
#include <QThreadPool>
#include <QToolBar>
#include <QToolButton>

// Adjusts three things the whole application shares: its font, the global thread pool and its
// style. The font is left alone when no family resolves or it already names just that one. The
// arrow is withheld by a proxy style whose flag starts true and is cleared once by
// ReleaseToolBarArrow, so HoldToolBarArrow has to run before the tool bar asks for its icon.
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
  // An empty task is enough to make the pool create its thread now.
  pool->start([] {});
}

namespace {

bool IsToolBarArrow(QStyle::StandardPixmap which) {
  return which == QStyle::SP_ToolBarHorizontalExtensionButton ||
         which == QStyle::SP_ToolBarVerticalExtensionButton;
}

class HeldArrowStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (holding && IsToolBarArrow(which)) return {};
    return QProxyStyle::standardIcon(which, option, widget);
  }
  bool holding = true;
};

}  // namespace

// The proxy takes ownership of the current style, and the application of the proxy.
void HoldToolBarArrow() { QApplication::setStyle(new HeldArrowStyle(QApplication::style())); }

void ReleaseToolBarArrow(QToolBar* bar) {
  auto* style = dynamic_cast<HeldArrowStyle*>(QApplication::style());
  // Stops when the application's style is not the holding one, or on a second call.
  if (style == nullptr || !style->holding) return;
  // Cleared before the icon is requested below, or standardIcon would return the empty one again.
  style->holding = false;
  // The bar's own overflow button, as Qt names it.
  auto* button =
      bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
  if (button == nullptr) return;
  QStyleOption option;
  option.initFrom(button);
  button->setIcon(style->standardIcon(bar->orientation() == Qt::Horizontal
                                          ? QStyle::SP_ToolBarHorizontalExtensionButton
                                          : QStyle::SP_ToolBarVerticalExtensionButton,
                                      &option, button));
}
