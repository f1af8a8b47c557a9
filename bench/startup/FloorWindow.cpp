// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The floor of the start-up benchmark: the least a Qt Widgets program of this
// kind does, one empty window of the input window's size with a menu bar.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("Файл"));
  auto* client = new QWidget;
  client->setFixedSize(635, 373);
  window.setCentralWidget(client);
  window.show();
  return application.exec();
}
