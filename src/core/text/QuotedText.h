// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// How a message quotes a text the user gave, a cell's or a typed coefficient:
// whole when it is short, else only its beginning, so that no message box,
// report paragraph or line on standard error has megabytes to lay out or to
// print. Characters are counted, not bytes, and a character is never cut.
//
// A UTF-8 character here is a lead byte with the continuation bytes it
// announces (as many of them as follow it); any other byte counts as one
// character, so a malformed text is counted too, never more than four bytes
// to a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Two hundred characters say what the text was; laid out as one line they
// take a box of a few hundred pixels, where a megabyte took seconds.
constexpr std::size_t kMostQuotedCharacters = 200;

// The number of characters of a UTF-8 text.
//   Utf8CharacterCount("0,05") -> 4,  ("жук") -> 3,  ("\xF0\x9F\x98\x80") -> 1
std::size_t Utf8CharacterCount(std::string_view text);

// The first `count` characters of a UTF-8 text (all of it when it has fewer).
//   Utf8Beginning("жук", 2) -> "жу"
std::string_view Utf8Beginning(std::string_view text, std::size_t count);

// The text, or its first kMostQuotedCharacters characters then "…" when it
// has more:
//   ShortenedText("0,05")                  -> "0,05"
//   ShortenedText(std::string(201, 'x'))   -> 200 × "x" then "…"
std::string ShortenedText(std::string_view text);

// The text between single quotes as a message shows it; a text cut short
// is followed by the number of characters of the whole:
//   QuotedText("0.05")                     -> "'0.05'"
//   QuotedText(std::string(201, 'x'))      -> "'xx…x…' (всего символов: 201)"   (200 × "x")
std::string QuotedText(std::string_view text);
