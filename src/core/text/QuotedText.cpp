// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/text/QuotedText.h"

#include <algorithm>

#include "core/text/Utf8.h"

namespace {

constexpr std::string_view kEllipsis = "…";

// Walks the text character by character, at most `most` of them; returns
// the characters walked and leaves `end` after the last one's bytes.
std::size_t WalkCharacters(std::string_view text, std::size_t most, std::size_t& end) {
  std::size_t position = 0;
  std::size_t characters = 0;
  while (position < text.size() && characters < most) {
    const std::size_t length = Utf8AnnouncedLength(static_cast<unsigned char>(text[position]));
    const std::size_t last = std::min(text.size(), position + length);
    ++position;
    while (position < last && IsUtf8Continuation(static_cast<unsigned char>(text[position]))) ++position;
    ++characters;
  }
  end = position;
  return characters;
}

// 1 when the byte is a continuation byte, else 0. The rule below works on
// such numbers, not on bools, so it combines them with & and | and no branch.
unsigned ContinuationBit(unsigned char byte) { return static_cast<unsigned>(IsUtf8Continuation(byte)); }

// 1 when the byte announces more than `d` bytes, else 0: a lead of C0 … F7
// two or more, of E0 … F7 three or more, of F0 … F7 four.
unsigned AnnouncesMoreThan(unsigned char byte, int d) {
  constexpr unsigned char kLeadsFrom[] = {0, 0xC0, 0xE0, 0xF0};
  return static_cast<unsigned>(byte >= kLeadsFrom[d] && byte <= 0xF7);
}

// 1 when the byte at `i` (3 or more) is a continuation byte that a lead
// before it takes in, else 0: the rule of WalkCharacters seen from the byte.
// The nearest byte before it that is no continuation byte lies d = 1, 2 or 3
// bytes back and announces more than d bytes. Each byte is looked at apart
// from the others, with no branch, so the loop over a text of tens of
// megabytes runs on whole vectors of bytes.
unsigned TakenIn(const unsigned char* bytes, std::size_t i) {
  const unsigned afterOne = ContinuationBit(bytes[i - 1]);
  const unsigned afterTwo = afterOne & ContinuationBit(bytes[i - 2]);
  return ContinuationBit(bytes[i]) &
         (AnnouncesMoreThan(bytes[i - 1], 1) | (afterOne & AnnouncesMoreThan(bytes[i - 2], 2)) |
          (afterTwo & AnnouncesMoreThan(bytes[i - 3], 3)));
}

constexpr std::size_t kLookBack = 3;

}  // namespace

std::size_t Utf8CharacterCount(std::string_view text) {
  // The first three bytes have less to look back on: they are walked.
  std::size_t walked = 0;
  std::size_t characters = WalkCharacters(text.substr(0, kLookBack), kLookBack, walked);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t i = kLookBack; i < text.size(); ++i) characters += !TakenIn(bytes, i);
  return characters;
}

std::string_view Utf8Beginning(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  WalkCharacters(text, count, end);
  return text.substr(0, end);
}

std::string ShortenedText(std::string_view text) {
  const std::string_view beginning = Utf8Beginning(text, kMostQuotedCharacters);
  if (beginning.size() == text.size()) return std::string(text);
  return std::string(beginning) + std::string(kEllipsis);
}

std::string QuotedText(std::string_view text) {
  const std::string_view beginning = Utf8Beginning(text, kMostQuotedCharacters);
  if (beginning.size() == text.size()) return "'" + std::string(text) + "'";
  return "'" + std::string(beginning) + std::string(kEllipsis) +
         "' (всего символов: " + std::to_string(Utf8CharacterCount(text)) + ")";
}
