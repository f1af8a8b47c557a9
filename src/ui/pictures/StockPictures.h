// The stock pictures of the push buttons, drawn at run time in green on a
// transparent ground, 18 x 18 px, to stand left of a button's caption.
#pragma once

#include <QPixmap>

QPixmap CheckMarkPicture();        // "Выход"
QPixmap DoubleCheckMarkPicture();  // "Рассчитать"
QPixmap WalkingFigurePicture();    // "Обработка результатов"
QPixmap CircularArrowsPicture();   // "Назад"
