// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The one place where errors are shown to the user: every exception that
// leaves an event handler ends here, in a message box with the program title
// as caption and the stop icon, and the program then goes on.
#pragma once

#include <QString>
#include <exception>
#include <functional>

#include "core/errors/Errors.h"

// Cancels a mouse capture in progress, then shows the error's message once
// the current event is done (a queued call, so no exception is still in
// flight and no handler's frames are on the stack when the box runs its loop).
// Without an application object the box is shown at once.
void ReportError(const std::exception_ptr& error);

// What follows the box of an error that names its place (ELabError::place):
// the windows make that cell current, so the user mends it at once. Set once
// by the windows; an empty handler leaves the place unshown. Returns the
// handler that was in force.
using ErrorPlaceHandler = std::function<void(const ErrorPlace&)>;
ErrorPlaceHandler SetErrorPlaceHandler(ErrorPlaceHandler handler);

// The message as the report shows it: a "." is appended when the message is
// not empty and its last character's code is above that of "."; the text is
// shown through ReadableText, so no character in it cuts or turns it round.
//   ErrorReportText("Floating point overflow") -> "Floating point overflow."
//   ErrorReportText("Done.")                   -> "Done."
//   ErrorReportText("(x)")                     -> "(x)"    (")" is below ".")
QString ErrorReportText(const QString& message);

// The text with every control character and direction mark written as its
// code, and a left-to-right mark in front when it holds right-to-left letters:
//   ReadableText("'1\0' is")       -> "'1<U+0000>' is"
//   ReadableText("'a\u202Eb' is")  -> "'a<U+202E>b' is"
//   ReadableText("'שלום' is")       -> "\u200E'שלום' is"
// An ordinary text comes back as it is.
QString ReadableText(const QString& text);

// The executable's file name without its folder, cut at its first ".", every
// letter after the first in lower case: "/opt/lab.work.exe" -> "lab",
// "PROJECT1.EXE" -> "Project1". Read once; this program's is "vagonetka".
QString ProgramTitle();
QString ProgramTitleFromPath(const QString& executablePath);
