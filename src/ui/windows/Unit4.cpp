// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/windows/Unit4.h"

#include "platform/application/ScreenFit.h"
#include "ui/fonts/Fonts.h"
#include "ui/pictures/StaticPicture.h"
#include "ui/pictures/StudentTablePicture.h"
#include "ui/pictures/StudentTableText.h"
#include "ui/widgets/ScrolledClient.h"
#include "ui/widgets/WindowOps.h"

// Builds a window around one fixed picture in a scrolling client area; the constructor does all
// the work and leaves setting Form4 to its caller.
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
  // The scrolled extent is the picture's own size, 561 by 217, so a smaller client area scrolls
  // instead of cutting off columns or rows.
  const ScrolledClient client = CreateScrolledClient(this, kImage1Place.size());
  ScrollBox = client.scrollBox;
  ClientArea = client.clientArea;

  // The picture lives as long as the window; its pixels are drawn when it is first shown.
  Image1 = new StaticPicture(StudentTableDrawing(), ClientArea);
  Image1->setObjectName("Image1");
  Image1->setGeometry(kImage1Place);
  // A screen reader cannot read the drawn digits, so the table reaches it as text here.
  Image1->setAccessibleName(kStudentTableName);
  Image1->setAccessibleDescription(StudentTableDescription());

  SetOuterSize(this, kOuterSize);
  move(kDesignedPosition);
  // Last, since it needs the final size and place: as designed, the right edge is at 190 + 579 =
  // 769 px.
  KeepOnScreen(this);
}
