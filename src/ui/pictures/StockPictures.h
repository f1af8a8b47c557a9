// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The stock pictures of the push buttons, drawn at run time in green on a
// transparent ground, 18 x 18 px, to stand left of a button's caption.
#pragma once

#include <QPixmap>

#include "ui/pictures/DrawnPicture.h"

DrawnPicture CheckMarkDrawing();        // "Выход"
DrawnPicture DoubleCheckMarkDrawing();  // "Рассчитать"
DrawnPicture WalkingFigureDrawing();    // "Обработка результатов"
DrawnPicture CircularArrowsDrawing();   // "Назад"

// The same at their own size, drawn on each call.
QPixmap CheckMarkPicture();
QPixmap DoubleCheckMarkPicture();
QPixmap WalkingFigurePicture();
QPixmap CircularArrowsPicture();
