// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The x87 control word for the tests that set and read it: glibc's
// fpu_control.h, or its names and values where the C library has none.
#pragma once

#ifdef _WIN32
using fpu_control_t = unsigned short;
constexpr fpu_control_t _FPU_MASK_IM = 0x01;
constexpr fpu_control_t _FPU_MASK_DM = 0x02;
constexpr fpu_control_t _FPU_MASK_ZM = 0x04;
constexpr fpu_control_t _FPU_MASK_OM = 0x08;
constexpr fpu_control_t _FPU_MASK_UM = 0x10;
constexpr fpu_control_t _FPU_MASK_PM = 0x20;
constexpr fpu_control_t _FPU_SINGLE = 0x000;
constexpr fpu_control_t _FPU_DOUBLE = 0x200;
constexpr fpu_control_t _FPU_EXTENDED = 0x300;
constexpr fpu_control_t _FPU_RC_NEAREST = 0x000;
constexpr fpu_control_t _FPU_RC_ZERO = 0xc00;
constexpr fpu_control_t _FPU_DEFAULT = 0x037f;
#define _FPU_GETCW(cw) __asm__ __volatile__("fnstcw %0" : "=m"(cw))
#define _FPU_SETCW(cw) __asm__ __volatile__("fldcw %0" : : "m"(cw))
#else
#include <fpu_control.h>
#endif
