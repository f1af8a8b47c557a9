// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The program's picture: a torch with a red and yellow flame in a grey bowl
// on a dark stand, before a grey domed building with columns, on cyan inside
// a thin black frame. 32 x 32 pixels in a handful of the 16 standard colours.
// It is the icon of the program's windows and of its help viewer's, so it
// lies below both.
#pragma once

#include <QImage>

inline constexpr int kProgramIconSide = 32;

QImage ProgramIconPicture();
