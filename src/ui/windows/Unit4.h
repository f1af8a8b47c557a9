// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The Student table window: a picture of the table of Student coefficients,
// from which the user takes the coefficient to type into the results window.
// It has no controls and no behaviour; the results window's "Таблица
// Стьюдента" shows it.
#pragma once

#include <QWidget>

class StaticPicture;
class QScrollArea;

class TForm4 : public QWidget {
  Q_OBJECT
 public:
  TForm4();

  QScrollArea* ScrollBox;
  QWidget* ClientArea;
  StaticPicture* Image1;
};

extern TForm4* Form4;
