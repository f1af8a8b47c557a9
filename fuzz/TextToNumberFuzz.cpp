// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// TextToNumber on arbitrary bytes: it must return a finite number or throw
// EConvertError, nothing else; a number it returns must be the nearest
// extended number, as the C library's correctly rounded strtold reads the same
// text with "."; and, written again at full precision, it must read back. The
// first byte picks the decimal separator.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/errors/Errors.h"
#include "core/number/NumberText.h"
#include "core/system/CLocale.h"

namespace {

const char* const kSeparators[] = {",", ".", "\xd9\xab"};  // U+066B has two bytes

// Beyond this the 18-digit text of a value rounds up past the extended range.
constexpr long double kReadBackLimit = 1e4932L;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  SetDecimalSeparator(kSeparators[data[0] % std::size(kSeparators)]);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  long double value;
  try {
    value = TextToNumber(text);
  } catch (const EConvertError&) {
    return 0;
  }
  if (!std::isfinite(value)) std::abort();
  const std::string& separator = DecimalSeparator();
  if (separator.size() == 1 && text.find('\0') == std::string::npos) {
    std::string pointText = text;
    for (char& c : pointText) {
      if (c == separator.front()) c = '.';
    }
    if (StrtoldInCLocale(pointText.c_str(), nullptr) != value) std::abort();
  }
  if (std::fabs(value) < kReadBackLimit) {
    for (const std::string& written : {NumberToGeneralText(value, 18, 0), NumberToFixedText(value, 5, 10)}) {
      try {
        TextToNumber(written);
      } catch (const EConvertError&) {
        std::abort();
      }
    }
  }
  return 0;
}
