// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The command line's PDFs, drawn on Qt's offscreen platform with the
// report's faces built into the program: a table's report page, and a class
// summary's page followed by each read table's report page. They live in
// the program's window library, which loads the window system's libraries.
#pragma once

#include "app/ReportCommand.h"

// Both write the file through the safe writer; they throw EFileError when
// painting cannot start or the file cannot be written.
const PdfWriters& ReportPdfWriters();
