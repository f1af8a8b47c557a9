// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/number/ForeignSeparator.h"

#include <algorithm>
#include <array>

#include "core/number/NumberForm.h"
#include "core/number/NumberText.h"

namespace {

// The separators tables travel with; a desktop's is one of them, or the text
// came from a desktop that used one of them.
constexpr std::array<std::string_view, 2> kTravellingSeparators = {",", "."};

std::size_t CountOf(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

bool HasMantissaDigit(std::string_view text) {
  const std::string_view mantissa = text.substr(0, text.find_first_of("Ee"));
  return std::any_of(mantissa.begin(), mantissa.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<std::string> WithProgramSeparator(std::string_view text) {
  const std::string& own = DecimalSeparator();
  if (HasNumberForm(text, own) || !HasMantissaDigit(text)) return std::nullopt;
  for (const std::string_view other : kTravellingSeparators) {
    if (other == own || CountOf(text, other) != 1) continue;
    std::string converted(text);
    converted.replace(converted.find(other), other.size(), own);
    if (HasNumberForm(converted, own)) return converted;
  }
  return std::nullopt;
}
