// The About window: the program's title and its developer.
#pragma once

#include <QWidget>

class TAbout : public QWidget {
  Q_OBJECT
 public:
  TAbout();
};

extern TAbout* About;
