/*
 * Names and titles the window; Form1 stays null until assigned elsewhere.
 */
#include "Unit1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Исследование сопротивления движения вагонетки"));
}
