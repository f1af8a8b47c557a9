// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/system/FloatingPointMode.h"

#include <cstdint>

namespace {

// The x87 control word as fpu_control.h spells it on Linux: every exception
// masked (bits 0-5), 64-bit significand (bits 8-9 = 11), round to nearest
// (bits 10-11 = 00). MinGW has no fpu_control.h, and _control87 would also
// change the SSE unit's mode, which is to be left as it is.
constexpr std::uint16_t kExceptionMasks = 0x3f;
constexpr std::uint16_t kExtendedPrecision = 0x300;
constexpr std::uint16_t kControlWord = kExceptionMasks | kExtendedPrecision;

}  // namespace

void SetExtendedPrecisionMode() {
  const std::uint16_t word = kControlWord;
  __asm__ __volatile__("fldcw %0" : : "m"(word));
}
