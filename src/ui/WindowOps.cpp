/*
 * Shows the window first, because a hidden one cannot be activated.
 */
#include "WindowOps.h"

#include <QWidget>

void ShowWindow(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}
