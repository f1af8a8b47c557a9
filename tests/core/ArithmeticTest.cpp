// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

#include "NumberTextSupport.h"
#include "X87ControlWord.h"
#include "core/errors/Errors.h"
#include "core/number/Arithmetic.h"

namespace {

using namespace Arithmetic;

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
const Extended kNotANumber = std::numeric_limits<Extended>::quiet_NaN();

enum class Fault { ZeroDivide, InvalidOp, Overflow };

struct FaultRow {
  const char* name;
  std::function<Extended()> step;
  Fault fault;
};

class ArithmeticFault : public ::testing::TestWithParam<FaultRow> {
 protected:
  void SetUp() override { SetUpMode(); }
};

// Each faulting step throws its own kind, returns nothing, and leaves no flag
// behind, so the next calculation starts clean.
TEST_P(ArithmeticFault, ThrowsItsKindAndLeavesTheStateClean) {
  const FaultRow& row = GetParam();
  switch (row.fault) {
    case Fault::ZeroDivide:
      EXPECT_THROW(row.step(), EZeroDivide);
      break;
    case Fault::InvalidOp:
      EXPECT_THROW(row.step(), EInvalidOp);
      break;
    case Fault::Overflow:
      EXPECT_THROW(row.step(), EOverflow);
      break;
  }
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  EXPECT_EQ(Add(1, 2), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArithmeticFault,
    ::testing::Values(
        // a non-zero value divided by zero
        FaultRow{"one_by_zero", [] { return Divide(1, 0); }, Fault::ZeroDivide},
        FaultRow{"minus_one_by_zero", [] { return Divide(-1, 0); }, Fault::ZeroDivide},
        FaultRow{"one_by_negative_zero", [] { return Divide(1, -0.0L); }, Fault::ZeroDivide},
        FaultRow{"tiny_by_zero", [] { return Divide(LDBL_TRUE_MIN, 0); }, Fault::ZeroDivide},
        // zero by zero and the other invalid operations
        FaultRow{"zero_by_zero", [] { return Divide(0, 0); }, Fault::InvalidOp},
        FaultRow{"negative_zero_by_zero", [] { return Divide(-0.0L, 0); }, Fault::InvalidOp},
        FaultRow{"root_of_negative", [] { return SquareRoot(-1); }, Fault::InvalidOp},
        FaultRow{"root_of_tiny_negative", [] { return SquareRoot(-LDBL_TRUE_MIN); }, Fault::InvalidOp},
        FaultRow{"infinity_minus_infinity", [] { return Subtract(kInfinity, kInfinity); }, Fault::InvalidOp},
        FaultRow{"infinity_plus_minus_infinity", [] { return Add(kInfinity, -kInfinity); }, Fault::InvalidOp},
        FaultRow{"zero_times_infinity", [] { return Multiply(0, kInfinity); }, Fault::InvalidOp},
        FaultRow{"infinity_by_infinity", [] { return Divide(kInfinity, kInfinity); }, Fault::InvalidOp},
        FaultRow{"not_a_number_operand", [] { return Add(kNotANumber, 1); }, Fault::InvalidOp},
        FaultRow{"hold_not_a_number", [] { return Hold(kNotANumber); }, Fault::InvalidOp},
        // above the extended range, or held above the double range
        FaultRow{"largest_plus_largest", [] { return Add(LDBL_MAX, LDBL_MAX); }, Fault::Overflow},
        FaultRow{"largest_minus_negative_largest", [] { return Subtract(LDBL_MAX, -LDBL_MAX); },
                 Fault::Overflow},
        FaultRow{"square_of_1E4000", [] { return Multiply(1e4000L, 1e4000L); }, Fault::Overflow},
        FaultRow{"1E4000_by_1E_minus_4000", [] { return Divide(1e4000L, 1e-4000L); }, Fault::Overflow},
        FaultRow{"hold_1E400", [] { return Hold(1e400L); }, Fault::Overflow},
        FaultRow{"hold_minus_1E400", [] { return Hold(-1e400L); }, Fault::Overflow},
        // half a unit above the largest double is a tie, and ties go to the even significand: up
        FaultRow{"hold_half_unit_above_largest_double",
                 [] { return Hold(static_cast<Extended>(DBL_MAX) + 0x1p970L); }, Fault::Overflow},
        FaultRow{"hold_infinity", [] { return Hold(kInfinity); }, Fault::Overflow},
        FaultRow{"infinity_operand", [] { return Add(kInfinity, 1); }, Fault::Overflow}),
    RowName());

class ArithmeticResult : public ::testing::Test {
 protected:
  void SetUp() override { SetUpMode(); }
};

// Underflow, denormal operands and inexact results raise nothing.
TEST_F(ArithmeticResult, QuietCases) {
  EXPECT_EQ(Multiply(1e-4000L, 1e-4000L), 0);
  EXPECT_EQ(Divide(LDBL_TRUE_MIN, 4), 0);
  EXPECT_EQ(Add(LDBL_TRUE_MIN, LDBL_TRUE_MIN), 2 * LDBL_TRUE_MIN);
  EXPECT_EQ(Divide(1, 3) * 3, 1);
  EXPECT_EQ(Hold(1e-400L), 0);
  EXPECT_EQ(Hold(1e-310L), 1e-310);  // a double denormal
  EXPECT_EQ(Hold(DBL_MAX), DBL_MAX);
  // Less than half a unit above the largest double still rounds down to it.
  EXPECT_EQ(Hold(static_cast<Extended>(DBL_MAX) + 0x1p969L), DBL_MAX);
  EXPECT_EQ(Hold(static_cast<Extended>(DBL_MAX) + 0x1p970L - 0x1p960L), DBL_MAX);
  EXPECT_TRUE(std::signbit(SquareRoot(-0.0L)));
  EXPECT_EQ(SquareRoot(0x1p-16444L), 0x1p-8222L);  // root of a denormal
}

// Results carry the full 64-bit significand, rounded to nearest with ties to even,
// and holding rounds to a double the same way.
TEST_F(ArithmeticResult, ExtendedPrecisionAndHeldDouble) {
  EXPECT_EQ(Add(1, 0x1p-63L), 1 + 0x1p-63L);
  EXPECT_EQ(Add(1, 0x1p-64L), 1);                           // tie goes to the even significand
  EXPECT_EQ(Add(1 + 0x1p-63L, 0x1p-64L), 1 + 0x1p-62L);     // tie goes to the even significand
  EXPECT_EQ(Hold(1 + 0x1p-53L), 1.0);                       // tie to even
  EXPECT_EQ(Hold(1 + 0x1p-53L + 0x1p-63L), 1.0 + 0x1p-52);  // above the tie
  EXPECT_EQ(Divide(1, 10), 1 / 10.0L);
  EXPECT_EQ(Subtract(0.0431250L, 0.0428570L), 0.0431250L - 0.0428570L);
}

// Start-up brings back 64-bit precision and rounding to nearest whatever the
// unit was left in.
TEST_F(ArithmeticResult, SetUpModeRestoresPrecisionAndRounding) {
  fpu_control_t doublePrecisionTowardZero = _FPU_DEFAULT & ~_FPU_EXTENDED;
  doublePrecisionTowardZero |= _FPU_DOUBLE | _FPU_RC_ZERO;
  _FPU_SETCW(doublePrecisionTowardZero);
  EXPECT_EQ(Add(1, 0x1p-60L), 1);
  SetUpMode();
  EXPECT_EQ(Add(1, 0x1p-60L), 1 + 0x1p-60L);
  EXPECT_EQ(Divide(2, 3), 2.0L / 3);
  fpu_control_t word;
  _FPU_GETCW(word);
  EXPECT_EQ(word & (_FPU_EXTENDED | _FPU_RC_ZERO), _FPU_EXTENDED);
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

}  // namespace
