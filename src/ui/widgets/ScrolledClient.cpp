// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/widgets/ScrolledClient.h"

#include <QScrollArea>
#include <QVBoxLayout>

// The scroll area fills the window through a layout, so the window must not have one already; it
// owns both returned widgets.
ScrolledClient CreateScrolledClient(QWidget* window, QSize extent) {
  auto* scrollBox = new QScrollArea(window);
  scrollBox->setObjectName("ScrollBox");
  scrollBox->setFrameShape(QFrame::NoFrame);
  // The client follows the viewport's size down to its minimum; below that, scroll bars appear.
  scrollBox->setWidgetResizable(true);
  auto* clientArea = new QWidget;
  clientArea->setObjectName("ClientArea");
  clientArea->setMinimumSize(extent);
  scrollBox->setWidget(clientArea);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollBox);
  return {scrollBox, clientArea};
}
