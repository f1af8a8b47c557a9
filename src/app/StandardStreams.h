// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Standard input, output and error of a command-line run. A descriptor the
// program was started without is opened on /dev/null at once, so no file the
// program opens later (a table being saved, the PDF being written) can take
// its number and receive what is meant for the terminal; a report for a
// closed output still fails as a write there would.
#pragma once

#include <string_view>

// Call first thing in main.
void KeepStandardStreamsOpen();

// Writes the text and flushes it. Throws EFileError with the system's reason
// when standard output was closed or the write fails (a full disk, /dev/full).
void WriteStandardOutput(std::string_view text);

// The line and a line end on standard error; nothing to report if that fails.
void WriteStandardError(std::string_view line);
