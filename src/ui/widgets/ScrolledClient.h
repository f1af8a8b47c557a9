// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The client area of the resizable windows whose content has a fixed extent
// (the About and Student table windows): the content sits at the top-left,
// the window's own background shows right of and below it when the window is
// larger, and scroll bars reach all of it when the window is smaller.
#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

struct ScrolledClient {
  QScrollArea* scrollBox;
  QWidget* clientArea;  // the controls' parent, never smaller than the extent
};

// Fills the window with a scroll area over a client of at least `extent`.
ScrolledClient CreateScrolledClient(QWidget* window, QSize extent);
