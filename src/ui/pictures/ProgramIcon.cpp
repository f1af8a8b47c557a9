// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/pictures/ProgramIcon.h"

#include <QPainter>

// Wraps the program's raster picture in a drawing whose own size is a square of side
// kProgramIconSide.
DrawnPicture ProgramIconDrawing() {
  return DrawnPicture({kProgramIconSide, kProgramIconSide}, [](QPainter& painter) {
    painter.drawImage(QRect(0, 0, kProgramIconSide, kProgramIconSide), ProgramIconPicture());
  });
}
