// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The symbols over the input table's computed columns, black on a
// transparent ground so that they show on the button face.
#pragma once

#include <QPixmap>

#include "ui/pictures/DrawnPicture.h"

DrawnPicture SubscriptXiDrawing();  // x with the subscript i, 15 x 18 px
DrawnPicture MeanXDrawing();        // x with a bar over it, 8 x 10 px

// The same at their own size, drawn on each call.
QPixmap SubscriptXiPicture();
QPixmap MeanXPicture();
