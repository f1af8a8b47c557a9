// Placeholder until the exact conversions land: the declarations link, every
// call fails loudly.
#include "NumberText.h"

#include <stdexcept>

namespace {
[[noreturn]] void NotYetBuilt() { throw std::logic_error("number text conversion is not built yet"); }
}  // namespace

long double TextToNumber(const std::string&) { NotYetBuilt(); }
std::string NumberToFixedText(long double, int, int) { NotYetBuilt(); }
std::string NumberToGeneralText(long double, int, int) { NotYetBuilt(); }
void SetDecimalSeparator(const std::string&) { NotYetBuilt(); }
const std::string& DecimalSeparator() { NotYetBuilt(); }
std::string DecimalSeparatorFromLocale(const std::string&) { NotYetBuilt(); }
