// The symbols over the input table's computed columns, black on a
// transparent ground so that they show on the button face.
#pragma once

#include <QPixmap>

QPixmap SubscriptXiPicture();  // x with the subscript i, 15 x 18 px
QPixmap MeanXPicture();        // x with a bar over it, 8 x 10 px
