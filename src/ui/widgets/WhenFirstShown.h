// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Parts of a window built hidden that only showing needs, done when the
// widget is first shown or drawn (on screen, or by QWidget::render onto a
// picture or paper), before its first frame. Sizing a caption or laying out
// a field loads its font, and a window built at start-up that the user may
// never open need not load fonts that no shown window draws with.
#pragma once

#include <functional>

class QLabel;
class QWidget;

// Runs `work` once, as the hidden widget is first shown or drawn, before it
// paints; what `work` adds to it as children is shown and drawn with it.
void WhenFirstShownOrDrawn(QWidget* widget, std::function<void()> work);

// The label sized as adjustSize() would size it then (it keeps its place,
// text and font until then); at once if it is visible.
//   label->move(place);
//   SizeToCaptionWhenShown(label);   // instead of label->adjustSize()
void SizeToCaptionWhenShown(QLabel* label);
