// The Student table window: the coefficients to look up.
#pragma once

#include <QWidget>

class TForm4 : public QWidget {
  Q_OBJECT
 public:
  TForm4();
};

extern TForm4* Form4;
