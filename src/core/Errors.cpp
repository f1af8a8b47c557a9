/*
 * Gives each error kind its message through the ELabError base; the conversion error quotes its
 * offending text whole.
 */
#include "Errors.h"

EConvertError::EConvertError(const std::string& offendingText)
    : ELabError("'" + offendingText + "' is not a valid floating point value") {}

EZeroDivide::EZeroDivide() : ELabError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : ELabError("Invalid floating point operation") {}

EOverflow::EOverflow() : ELabError("Floating point overflow") {}
