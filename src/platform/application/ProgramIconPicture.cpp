// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "platform/application/ProgramIconPicture.h"

namespace {

// Colours from the standard 16-colour palette: black, cyan, light and dark
// grey, navy, red, yellow.
// clang-format off
const char* const kProgramIconXpm[] = {
    "32 32 7 1",
    "# c #000000",
    "c c #00FFFF",
    "s c #C0C0C0",
    "g c #808080",
    "n c #000080",
    "r c #FF0000",
    "y c #FFFF00",
    "################################",
    "#ccccccrccccccccccccscccccccccc#",
    "#ccccccrccccccccccccgcccccccccc#",
    "#ccccccrrcccccccccccgcccccccccc#",
    "#cccccrrrcccccccccccgcccccccccc#",
    "#cccccrrrrcccccccggggggcccccccc#",
    "#ccccrryrrccccccggssssggccccccc#",
    "#cccrryyyrrccccgssssssgggcccccc#",
    "#cccrryyyrrcccgsssssssggggccccc#",
    "#ccrryyyyyrrcggsssssssgggggcccc#",
    "#ccrryyyyyrrcgssssssssgggggcccc#",
    "#ccrryyyyyyrrgssssssssgggggcccc#",
    "#ccryyyyyyyrrssssssssssssssssss#",
    "#cssssssssssssggggggggggggggggg#",
    "#ccgggggggggggggggggggggggggggg#",
    "#cccggggggggsgcssgcssgcssgcssgc#",
    "#cccc######ssgcssgcssgcssgcssgc#",
    "#cccccn##ccssgcssgcssgcssgcssgc#",
    "#cccccn##ccssgcssgcssgcssgcssgc#",
    "#cccccn##ccssgcssgcssgcssgcssgc#",
    "#cccccn##ccssgcssgcssgcssgcssgc#",
    "#cccccn##ccssgcssgcssgcssgcssgc#",
    "#cccccn##ccssgcssgcssgcssgcssgc#",
    "#cccccn##ccssgcssgcssgcssgcssgc#",
    "#cccccn##ccssgcssgcssgcssgcssgc#",
    "#cccccn##gggggggggggggggggggggg#",
    "#cccccn##ssssssssssssssssssssss#",
    "#cccccn##gggggggggggggggggggggg#",
    "#ccc########sssssssssssssssssss#",
    "#cc##########cccccccccccccccccc#",
    "#cccccccccccccccccccccccccccccc#",
    "################################"
};
// clang-format on

}  // namespace

// QImage parses the XPM text anew on each call. The header "32 32 7 1" means width, height,
// colours and characters per pixel, so 7 colour lines and then 32 rows of 32 characters must
// follow; an eighth colour needs its own line and an 8 in the header. A QImage, unlike a QPixmap,
// can be made before the application object exists.
QImage ProgramIconPicture() {
  QImage picture(kProgramIconXpm);
  // Text that cannot be parsed gives a null image of 0 x 0, which fails here just as a changed
  // side would. Q_ASSERT checks nothing in builds with QT_NO_DEBUG.
  Q_ASSERT(picture.width() == kProgramIconSide && picture.height() == kProgramIconSide);
  return picture;
}
