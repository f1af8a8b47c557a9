// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Reading the whole numbers the benchmarks take from their command lines and
// environment, so that a mistyped one stops the run instead of reading as 0.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

// The number the text spells, and nothing else in the text:
//   WholeNumber<int>("250") -> 250      WholeNumber<int>("-3") -> -3
//   "", " 5", "+5", "5ms", "1e3", "99999999999" (beyond int) -> nullopt
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}
