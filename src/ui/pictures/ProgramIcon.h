// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The program's picture (platform/application/ProgramIconPicture.h) as the
// About window shows it, stretched; it is also the windows' icon.
#pragma once

#include "platform/application/ProgramIconPicture.h"
#include "ui/pictures/DrawnPicture.h"

// The same for a picture control, stretched pixel by pixel, so it stays sharp.
DrawnPicture ProgramIconDrawing();
