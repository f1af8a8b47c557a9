// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The window operations every handler uses to move between windows, and the
// designed outer size of the resizable windows.
#pragma once

class QSize;
class QWidget;

// Makes the window visible and brings it to the front as the active window;
// a window that is already visible is only brought to the front.
void ShowWindow(QWidget* window);

// Sizes a window so that its outer frame, title bar and borders included, has
// the designed size. The frame is the window system's, unknown until the
// window is on screen: until then the client is the outer size less the frame
// the windows were designed with (4-pixel borders, a 30-pixel title); once the
// window is on screen and has a frame, it is sized again, once, to fit that
// frame. A later resize by the user is left alone.
void SetOuterSize(QWidget* window, QSize outer);
