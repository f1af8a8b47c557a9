// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The About window: the program's title and its developer beside the
// program's picture on a raised panel, and one button that closes it. It
// shows fixed texts only; the working windows' "О программе" items show it.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class StaticPicture;
class QPushButton;
class QScrollArea;

class TAbout : public QWidget {
  Q_OBJECT
 public:
  TAbout();

  void Button1Click();  // "ОК"

  QScrollArea* ScrollBox;
  QWidget* ClientArea;
  QFrame* Panel1;
  StaticPicture* ProgramIcon;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QPushButton* Button1;
};

extern TAbout* About;
