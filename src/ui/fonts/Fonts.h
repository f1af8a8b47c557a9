// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The two faces the windows are designed in, and the installed faces that
// stand in for them. Every control asks for its font by the designed face and
// a pixel size; the font it gets names the installed faces directly.
#pragma once

#include <QFont>

inline constexpr char kSansSerifFace[] = "MS Sans Serif";
inline constexpr char kSerifFace[] = "Times New Roman";

// Makes the faces in the "fonts" folder beside the program usable by this
// process alone: the Windows program brings its stand-ins along, as Linux
// has them installed. Call before the first font is asked for.
void LoadFontsBesideProgram();

// Maps the designed faces to installed metric-compatible ones, for anything
// that names a designed face itself; call once before the first window is
// built (idempotent).
void InstallFontSubstitutes();

QFont DesignedFont(const char* face, int pixelSize, bool bold = false, bool italic = false);

// "MS Sans Serif" 11 px (8 pt at 96 dpi): every window's own font.
QFont WindowFont();
// "MS Sans Serif" 13 px (10 pt) bold italic: button and group captions.
QFont CaptionFont();
