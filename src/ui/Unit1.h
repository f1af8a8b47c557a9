// The input window: the table of measurements and the trial coefficients.
#pragma once

#include <QMainWindow>

class TForm1 : public QMainWindow {
  Q_OBJECT
public:
  TForm1();
};

extern TForm1* Form1;
