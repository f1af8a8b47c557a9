// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// A label of a window built hidden, sized to its caption only when it is
// first shown or drawn: sizing a caption loads its font, and a window built
// at start-up that the user may never open need not load fonts that no shown
// window draws with. It is sized before its first frame, on screen or on
// paper, as adjustSize() would size it now (the label keeps its place, text
// and font until then).
//
//   label->move(place);
//   SizeToCaptionWhenShown(label);   // instead of label->adjustSize()
#pragma once

class QLabel;

void SizeToCaptionWhenShown(QLabel* label);
