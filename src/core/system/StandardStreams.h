// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Standard input, output and error as the process was started with them.
#pragma once

#include <string_view>

// Opens each of the three that the process was started without on the null
// device, so no file opened later takes its number and receives what is
// meant for the terminal. True when standard output was one of them.
// On Windows a program without a console of its own (the windows' program)
// first takes the console of the command line it was started from, if any.
// Output is written as bytes on every system: "\n" ends a line in a file
// redirected on Windows too, as it does on Linux.
bool ReopenClosedStandardStreams();

// Writes UTF-8 text to standard output (1) or error (2) and flushes it.
// A Windows console is written in UTF-16, so the text reads right whatever
// its code page; everything else (a file, a pipe, a Linux terminal) gets the
// bytes as they are. False when not all of it was written; errno tells why.
bool WriteStandardStream(int descriptor, std::string_view utf8);
