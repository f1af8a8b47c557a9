// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The error report's texts in UTF-8, for the command line, which links no
// Qt: the same as ReadableText and ErrorReportText (ErrorReport.h) give for
// the text that QString::fromUtf8 reads from the bytes, written back as
// UTF-8. So, as Qt reads it, a byte that starts no well-formed character (a
// stray continuation byte, an overlong form, an encoded surrogate, a
// character cut short, anything above U+10FFFF) is one U+FFFD, the bytes
// after it read afresh; a byte order mark at the start is dropped.
//   ErrorReportUtf8Text("Floating point overflow") -> "Floating point overflow."
//   ErrorReportUtf8Text("'1\0' is")                -> "'1<U+0000>' is."
//   ErrorReportUtf8Text("'\xE2\x82' is")           -> "'\uFFFD\uFFFD' is."
//   ReadableUtf8Text("'שלום' is")                   -> "\u200E'שלום' is"
#pragma once

#include <string>
#include <string_view>

std::string ReadableUtf8Text(std::string_view text);
std::string ErrorReportUtf8Text(std::string_view message);

// The pieces both forms share, one UTF-16 unit at a time as the windows'
// texts hold them:
// True for a unit that QChar::direction puts in class R or AL, a letter
// written right to left; a surrogate is neither.
bool IsRightToLeftUnit(char16_t unit);
// How a unit no cell may hold is shown: 0x9 -> "<U+0009>", 0x202E -> "<U+202E>".
std::string UnitCodeText(char16_t unit);
// The left-to-right mark put in front of a text that holds right-to-left letters.
inline constexpr char16_t kLeftToRightMark = 0x200E;
