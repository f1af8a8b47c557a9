// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Push buttons as the windows use them: a caption in "MS Sans Serif" 13 px
// bold italic with a picture left of it, or a picture alone that carries no
// command. Both are placed at a fixed position in their parent.
#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>

#include "ui/pictures/DrawnPicture.h"

// The picture is drawn when the button is first painted, at the screen's pixel ratio.
QPushButton* CreateBitBtn(QWidget* parent, const QString& objectName, const QString& caption,
                          const DrawnPicture& picture, const QRect& geometry);

QPushButton* CreatePictureButton(QWidget* parent, const QString& objectName, const DrawnPicture& picture,
                                 const QRect& geometry);
