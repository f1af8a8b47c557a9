// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// What a table file keeps of the working windows beside the input table:
// the Student coefficient typed in the results window and the student's name
// and group of the report (the input window's ReportNames), as the core's
// TableFileTexts. The open and save commands of both windows go through here.
#pragma once

#include "core/table/TableFileTexts.h"

// The three texts as typed now, each present (an empty text included), so a
// saved file says what was typed even when it was nothing.
TableFileTexts TakeSavedTexts();

// Puts the texts of a file just opened back where they are typed: the t into
// the results window's field, the name and group where the report window
// shows them. A file holding none of them (saved before they were kept)
// leaves all three as they are, as opening such a file always did; a file
// holding any replaces all three, one it lacks by an empty text, so no text
// of the table before stays beside another student's table.
void ShowSavedTexts(const TableFileTexts& texts);
