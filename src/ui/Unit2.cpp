/*
 * Names and titles the window; About stays null until assigned elsewhere.
 */
#include "Unit2.h"

TAbout* About = nullptr;

TAbout::TAbout() {
  setObjectName("About");
  setWindowTitle(QStringLiteral("О программе"));
}
