// TextToNumber on arbitrary bytes: it must return a finite number or throw
// EConvertError, nothing else; and a number it returns, written again at full
// precision, must read back. The first byte picks the decimal separator.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Errors.h"
#include "NumberText.h"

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
