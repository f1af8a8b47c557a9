// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// What the help viewer sets up before it builds its window, so that its
// first frame comes sooner and looks the same to the pixel.
#pragma once

class QToolBar;

// Names the family that the application font resolves to in place of the
// font's own families. A generic family ("Sans Serif", the default on X11
// without a desktop's own font) has no font of its own: for every script,
// size and weight Qt tries it, fails, and takes the first of the fallbacks
// the font configuration lists for the script (asked once per script),
// which on the help's first screen (Cyrillic, Latin and Greek letters; the
// bold headings) was a twentieth of the viewer's start. Named outright, the
// same font is found at once, and a letter it lacks is looked for among the
// same fallbacks as before. A font that names its real family already
// stays as it is.
void NameResolvedFontFamily();

// The raster engine splits a fill of a hundred rows or more (the tall
// scroll bar's gradients and edges) over Qt's global thread pool and waits
// for every piece; starting and waking up to eight threads for each fill
// cost the first frame more than the fills. One helper thread, started now,
// takes the pieces instead: the same spans are filled, so the pixels are
// the same. The viewer has no other use for the pool.
void FillOnOneHelperThread();

// A tool bar takes the arrow of its overflow button from the style as it is
// built, and Qt reads any picture file only after loading every image format
// plugin, to ask each whether it reads the format. The button shows only
// when the window is narrower than the bar, so the application's style
// gives it no arrow until ReleaseToolBarArrow(), which the viewer calls with
// the tool bar's other icons after the first frame (in a first frame that
// shows the button, its arrow is blank as long as theirs). The style is the
// application's own otherwise, drawing every pixel as before.
void HoldToolBarArrow();
void ReleaseToolBarArrow(QToolBar* bar);
