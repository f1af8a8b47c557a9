// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Numbers written on a desktop whose decimal separator is not this one's: a
// table saved under "," is read under "." and the other way round. Only a
// text that is a number with the other separator, and no number as it
// stands, is rewritten, so that nothing the student meant as text changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text with its one other separator ("," or ".", whichever the program
// does not use; both when it uses neither) replaced by the program's, when
// the text does not have TextToNumber's form as it is and has it after the
// change, with at least one digit before any exponent; otherwise nothing.
// Blanks, sign and exponent stay exactly as they were.
// Examples, the program's separator ".":
//   "0,050"       -> "0.050"
//   " -1,5E-3 "   -> " -1.5E-3 "
//   "-,5"         -> "-.5"      (the reader takes a mantissa without integer digits)
//   "1,"          -> "1."
//   "1,2,3"       -> nothing    (two separators: a list, not a number)
//   "1.5"         -> nothing    (already this desktop's)
//   ","           -> nothing    (no digit: no number to keep)
//   "1,5 см"      -> nothing    (text, not a number)
std::optional<std::string> WithProgramSeparator(std::string_view text);
