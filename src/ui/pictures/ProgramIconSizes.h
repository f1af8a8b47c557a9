// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The program's picture at the sizes a desktop asks for its icon, each drawn
// from the 32 x 32 picture by the share of every picture pixel that falls in
// an icon pixel: at 64, 128 and 256 px every picture pixel becomes a sharp
// square block, at 16 px four pixels mix into one, at 48 px the blocks are one
// and a half pixels wide and only the shared edges mix. No smoothing filter
// spreads a colour beyond its own pixel.
#pragma once

#include <QImage>
#include <QString>
#include <array>

inline constexpr std::array<int, 6> kProgramIconSizes = {16, 32, 48, 64, 128, 256};

QImage ProgramIconAtSize(int side);

// The same picture as SVG, one square per pixel, for the scalable icon.
QString ProgramIconSvg();
