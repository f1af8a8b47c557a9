// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/number/Arithmetic.h"

#include <cfenv>
#include <cmath>

#include "core/errors/Errors.h"
#include "core/system/FloatingPointMode.h"

namespace Arithmetic {
namespace {

constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Throws the error of a step whose fault flags are raised, after putting the
// floating-point state back to the start-up mode, so that nothing of the
// failed calculation is left over for the next one.
void ThrowOnFault(int flags) {
  if ((flags & kFaultFlags) == 0) return;
  SetUpMode();
  if (flags & FE_INVALID) throw EInvalidOp();
  if (flags & FE_DIVBYZERO) throw EZeroDivide();
  throw EOverflow();
}

// An operand that is already infinite or not a number never comes from the
// program's own texts; were one passed in, it must not travel on silently.
Extended Checked(Extended result) {
  if (std::isnan(result)) ThrowOnFault(FE_INVALID);
  if (std::isinf(result)) ThrowOnFault(FE_OVERFLOW);
  return result;
}

// Each operation goes through volatile operands and a volatile result, so the
// compiler can neither fold it at compile time nor move it across the flag
// clear before it and the flag test after it.
template <typename Operation>
Extended Step(Operation operation) {
  std::feclearexcept(kFaultFlags);
  volatile Extended result = operation();
  ThrowOnFault(std::fetestexcept(kFaultFlags));
  return Checked(result);
}

}  // namespace

void SetUpMode() {
  SetExtendedPrecisionMode();
  std::fesetround(FE_TONEAREST);  // also sets the SSE unit that double arithmetic uses
  std::feclearexcept(FE_ALL_EXCEPT);
}

Extended Add(Extended a, Extended b) {
  volatile Extended x = a, y = b;
  return Step([&] { return x + y; });
}

Extended Subtract(Extended a, Extended b) {
  volatile Extended x = a, y = b;
  return Step([&] { return x - y; });
}

Extended Multiply(Extended a, Extended b) {
  volatile Extended x = a, y = b;
  return Step([&] { return x * y; });
}

Extended Divide(Extended a, Extended b) {
  volatile Extended x = a, y = b;
  return Step([&] { return x / y; });
}

Extended SquareRoot(Extended a) {
  volatile Extended x = a;
  return Step([&] { return sqrtl(x); });
}

double Hold(Extended value) {
  volatile Extended x = Checked(value);
  std::feclearexcept(kFaultFlags);
  volatile double held = static_cast<double>(x);
  ThrowOnFault(std::fetestexcept(kFaultFlags));
  return held;
}

}  // namespace Arithmetic
