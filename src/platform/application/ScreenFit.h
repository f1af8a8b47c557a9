// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Keeping a window on its screen. A window that comes on screen where its
// frame does not fit the screen's available area (a small screen, a large
// scale factor) is moved, and if it may be resized, sized, to fit; a window
// that fits keeps its designed place and size. Where the window goes after
// that is the user's affair: a move alone is never undone.
#pragma once

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// The frame rectangle that fits `available`: the frame itself when it fits;
// else, if `resizable`, shrunk to the available size (never below `minimum`,
// the smallest frame), then moved just far enough to lie inside, its top-left
// corner kept inside when it is still larger (the title bar stays reachable).
//   FitFrame({198, 171, 637, 413}, {0, 0, 800, 600}, {}, false) -> {163, 171, 637, 413}
QRect FitFrame(const QRect& frame, const QRect& available, const QSize& minimum, bool resizable);

// The client size, at most `wanted`, whose frame fits the screen's available
// area, the frame guessed generously (a title bar and borders), for a window
// that the window manager places: sized right before it is first shown, it
// needs no resizing once framed.
//   ClientSizeForScreen({720, 600}, screen of 800 x 600) -> {720, 552}
QSize ClientSizeForScreen(const QSize& wanted, const QScreen* screen);

// Fits the window each time it is shown, resized or given a new frame by the
// window manager; resizable unless its minimum and maximum sizes are equal.
// The first activation after a show asks for the geometry once more, since a
// window manager that was still taking the window on may have lost a fit.
void KeepOnScreen(QWidget* window);
