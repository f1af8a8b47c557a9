// Push buttons as the windows use them: a caption in "MS Sans Serif" 13 px
// bold italic with a picture left of it, or a picture alone that carries no
// command. Both are placed at a fixed position in their parent.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>

QPushButton* CreateBitBtn(QWidget* parent, const QString& objectName, const QString& caption,
                          const QPixmap& picture, const QRect& geometry);

QPushButton* CreatePictureButton(QWidget* parent, const QString& objectName, const QPixmap& picture,
                                 const QRect& geometry);
