// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The program is two pieces: the command, which reads the command line and
// answers what needs text alone (--help, --version, a report as text or
// CSV) with the core alone, and the window library, a library of the
// program's own that holds the windows and the PDFs and brings Qt and the
// window system's libraries (fonts, X). Linking those costs a text report
// most of its time, so the command loads the
// window library only when the command line asks for windows or a PDF. It
// lies in the program's private library folder (beside the program on
// Windows) and runs the whole program as one executable did, from the same
// arguments.
#pragma once

#include "app/CommandLine.h"

#if defined(_WIN32)
#define LAB_WINDOW_LIBRARY_ENTRY extern "C" __attribute__((dllexport))
#else
#define LAB_WINDOW_LIBRARY_ENTRY extern "C" __attribute__((visibility("default")))
#endif

// The window library's entry, the program's main as it was before the split:
// it reads the command line again and starts the windows or writes the PDF.
LAB_WINDOW_LIBRARY_ENTRY int VagonetkaWindowLibraryMain(int argc, char** argv);
inline constexpr char kWindowLibraryEntry[] = "VagonetkaWindowLibraryMain";

// The windows, or a report that writes a PDF.
bool NeedsWindowLibrary(const CommandLine& commandLine);

// Loads the window library and runs its entry with the arguments; returns its
// exit status. When it cannot be loaded, the reason goes to standard error
// and the status is that of a failed run.
int RunWindowLibrary(int argc, char** argv);
