// The results window: deviations, standard deviations and errors.
#pragma once

#include <QMainWindow>

class TForm3 : public QMainWindow {
  Q_OBJECT
public:
  TForm3();
};

extern TForm3* Form3;
