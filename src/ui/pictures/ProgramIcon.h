// The program's picture: a torch with a red and yellow flame in a grey bowl
// on a dark stand, before a grey domed building with columns, on cyan inside
// a thin black frame. 32 x 32 pixels in a handful of the 16 standard colours;
// the About window shows it stretched, and it is the windows' icon.
#pragma once

#include <QImage>

#include "ui/pictures/DrawnPicture.h"

inline constexpr int kProgramIconSide = 32;

QImage ProgramIconPicture();
// The same for a picture control, stretched pixel by pixel, so it stays sharp.
DrawnPicture ProgramIconDrawing();
