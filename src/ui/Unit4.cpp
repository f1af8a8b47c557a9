#include "Unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() {
  setObjectName("Form4");
  setWindowTitle(QStringLiteral("Таблица Стьюдента"));
}
