// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <cfenv>

#include "X87ControlWord.h"
#include "core/system/FloatingPointMode.h"

namespace {

constexpr fpu_control_t kExceptionMasks =
    _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
constexpr fpu_control_t kPrecisionAndRounding = _FPU_EXTENDED | _FPU_RC_ZERO;

// From the worst start (every exception trapping, 24 bits, toward zero) the
// mode is the calculations' whole control word; a trap left unmasked would
// end the program at the first overflow instead of raising its flag.
TEST(FloatingPointMode, MasksEveryExceptionAtFullPrecision) {
  fpu_control_t original;
  _FPU_GETCW(original);
  std::feclearexcept(FE_ALL_EXCEPT);  // a raised flag would trap as soon as it is unmasked
  fpu_control_t worst = (original & ~(kExceptionMasks | kPrecisionAndRounding)) | _FPU_SINGLE | _FPU_RC_ZERO;
  _FPU_SETCW(worst);
  SetExtendedPrecisionMode();
  fpu_control_t word;
  _FPU_GETCW(word);
  _FPU_SETCW(original);
  EXPECT_EQ(word & (kExceptionMasks | kPrecisionAndRounding),
            kExceptionMasks | _FPU_EXTENDED | _FPU_RC_NEAREST);
}

// The flags belong to the calculation under way: setting the mode keeps them.
TEST(FloatingPointMode, KeepsTheRaisedFlags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_INEXACT);
  SetExtendedPrecisionMode();
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
