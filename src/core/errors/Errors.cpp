// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/errors/Errors.h"

#include "core/text/QuotedText.h"

// QuotedText supplies the quotes itself, and cuts a text past its limit and appends the full
// character count, so no quotes are added here.
EConvertError::EConvertError(const std::string& offendingText)
    : ELabError(QuotedText(offendingText) + " is not a valid floating point value") {}

EZeroDivide::EZeroDivide() : ELabError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : ELabError("Invalid floating point operation") {}

EOverflow::EOverflow() : ELabError("Floating point overflow") {}
