// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The faces of the report's page, Liberation Serif regular, bold and italic
// (the symbols of the quantities), built into the program from the installed
// fonts-liberation2 (SIL Open Font License 1.1, which allows embedding them in
// a program; each face carries its copyright and licence in its own name table).
#pragma once

// Registers the built-in faces with the application's font database and
// checks that the page's fonts now resolve to them. Needs the application
// object. Throws EFileError naming the face that is missing.
void LoadReportFonts();
