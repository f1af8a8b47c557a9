/*
 * Builds the window that shows the Student table as a single picture in a scrolled client area,
 * and defines the global pointer to it, null at first.
 */
#include "Unit4.h"

#include "Fonts.h"
#include "ScreenFit.h"
#include "ScrolledClient.h"
#include "StaticPicture.h"
#include "StudentTablePicture.h"
#include "StudentTableText.h"
#include "WindowOps.h"

TForm4* Form4 = nullptr;

namespace {
constexpr QPoint kDesignedPosition(190, 75);
constexpr QSize kOuterSize(579, 257);
constexpr QRect kImage1Place(0, 0, 561, 217);
}  // namespace

TForm4::TForm4() {
  setObjectName("Form4");
  setWindowTitle(QStringLiteral("Таблица Стьюдента"));
  setFont(WindowFont());
  // The scrolled extents equal the picture's size, 561 by 217, so scrolling reaches all of it and
  // nothing beyond.
  const ScrolledClient client = CreateScrolledClient(this, kImage1Place.size());
  ScrollBox = client.scrollBox;
  ClientArea = client.clientArea;

  // The picture lives as long as the window; its pixels are drawn when it is first shown.
  Image1 = new StaticPicture(StudentTableDrawing(), ClientArea);
  Image1->setObjectName("Image1");
  Image1->setGeometry(kImage1Place);
  Image1->setAccessibleName(kStudentTableName);
  Image1->setAccessibleDescription(StudentTableDescription());

  SetOuterSize(this, kOuterSize);
  move(kDesignedPosition);
  // Comes last, so that it acts on the designed size and position.
  KeepOnScreen(this);
}
