// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/widgets/BitButton.h"

#include "ui/fonts/Fonts.h"

namespace {
// Both creators below build on this. The parent owns the button, and the geometry is in the
// parent's coordinates, with no layout to move it later.
QPushButton* PlacedButton(QWidget* parent, const QString& objectName, const DrawnPicture& picture,
                          const QRect& geometry) {
  auto* button = new QPushButton(parent);
  button->setObjectName(objectName);
  button->setGeometry(geometry);
  button->setIcon(DrawnIcon(picture));
  // Without this the style's default icon size would apply, and a larger picture would be shrunk
  // to fit it.
  button->setIconSize(picture.size());
  // Enter is the window's to hand out (DefaultButton.h), never the button's own.
  button->setAutoDefault(false);
  return button;
}
}  // namespace

QPushButton* CreateBitBtn(QWidget* parent, const QString& objectName, const QString& caption,
                          const DrawnPicture& picture, const QRect& geometry) {
  QPushButton* button = PlacedButton(parent, objectName, picture, geometry);
  button->setText(caption);
  button->setFont(CaptionFont());
  return button;
}

// No text is set, so a screen reader has no caption to read until the caller gives an accessible
// name, as TForm1 does.
QPushButton* CreatePictureButton(QWidget* parent, const QString& objectName, const DrawnPicture& picture,
                                 const QRect& geometry) {
  return PlacedButton(parent, objectName, picture, geometry);
}
