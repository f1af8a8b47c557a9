// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/system/FloatingPointMode.h"

#include <fpu_control.h>

namespace {

// Holds the complete x87 control word and loads it in one step, for the calling thread.
constexpr fpu_control_t kControlWord = _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM |
                                       _FPU_MASK_UM | _FPU_MASK_PM | _FPU_EXTENDED | _FPU_RC_NEAREST;

}  // namespace

void SetExtendedPrecisionMode() {
  fpu_control_t word = kControlWord;
  // Replaces the whole word, so nothing of the earlier mode remains.
  _FPU_SETCW(word);
}
