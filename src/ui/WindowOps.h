// The window operations every handler uses to move between windows.
#pragma once

class QWidget;

// Makes the window visible and brings it to the front as the active window;
// a window that is already visible is only brought to the front.
void ShowWindow(QWidget* window);
