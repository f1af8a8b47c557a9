// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <typeinfo>

#include "core/errors/Errors.h"

// Each error kind carries the user's message word for word, without a full stop.
TEST(Errors, MessagesAreTheUsersWords) {
  EXPECT_STREQ(EConvertError("").what(), "'' is not a valid floating point value");
  // The two leading spaces must survive into the message: the text is quoted as given, not
  // trimmed.
  EXPECT_STREQ(EConvertError("  1.5").what(), "'  1.5' is not a valid floating point value");
  EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
  EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
  EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
  EXPECT_STREQ(EPrinter("There is no default printer currently selected").what(),
               "There is no default printer currently selected");
}

// Every kind is caught as the one base the error report takes, with its
// own message in message() and what(), and stays its own kind.
struct KindCase {
  // Becomes the last part of the test's name, so it must be unique among the rows and hold only
  // letters, digits and underscores.
  const char* name;
  // Holds the throw back until the test body calls it inside its try block.
  std::function<void()> raise;
  // A pointer, because type_info cannot be copied; what typeid refers to lives until the program
  // ends.
  const std::type_info* kind;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const KindCase& row, std::ostream* out) { *out << row.name; }

class ErrorKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ErrorKinds, AreCaughtAsLabErrorsWithTheirMessage) {
  const KindCase& row = GetParam();
  try {
    row.raise();
    FAIL() << "nothing thrown";
  } catch (const ELabError& error) {
    // Catching by reference avoids slicing, so typeid gives the type actually thrown; a row that
    // threw the bare base would fail here.
    EXPECT_EQ(typeid(error), *row.kind);
    EXPECT_EQ(error.message(), row.message);
    EXPECT_EQ(std::string(error.what()), row.message);
  }
}

// The lambda at the end names each test after its row, for example
// Each/ErrorKinds.AreCaughtAsLabErrorsWithTheirMessage/convert.
INSTANTIATE_TEST_SUITE_P(
    Each, ErrorKinds,
    ::testing::Values(KindCase{"convert", [] { throw EConvertError("x"); }, &typeid(EConvertError),
                               "'x' is not a valid floating point value"},
                      KindCase{"zero_divide", [] { throw EZeroDivide(); }, &typeid(EZeroDivide),
                               "Floating point division by zero"},
                      KindCase{"invalid_op", [] { throw EInvalidOp(); }, &typeid(EInvalidOp),
                               "Invalid floating point operation"},
                      KindCase{"overflow", [] { throw EOverflow(); }, &typeid(EOverflow),
                               "Floating point overflow"},
                      KindCase{"printer", [] { throw EPrinter("Printer selected is not valid"); },
                               &typeid(EPrinter), "Printer selected is not valid"},
                      KindCase{"file", [] { throw EFileError("Файл «t.csv» не найден"); },
                               &typeid(EFileError), "Файл «t.csv» не найден"},
                      KindCase{"paste", [] { throw EPasteError("Блок 7 x 2 не помещается в таблицу"); },
                               &typeid(EPasteError), "Блок 7 x 2 не помещается в таблицу"}),
    [](const auto& row) { return std::string(row.param.name); });

// what() ends at a NUL; the message keeps every character with its length.
TEST(Errors, MessageKeepsTextPastANul) {
  // The literal is split because "\05" would be read as one octal character. The length 4 counts
  // 1, 0, NUL and 5; without it the string would stop at "10".
  const EConvertError error(
      std::string("10\0"
                  "5",
                  4));
  EXPECT_EQ(error.message(), std::string("'10") + '\0' + "5' is not a valid floating point value");
  // The C string comparison stops at the NUL, leaving the opening quote and "10".
  EXPECT_STREQ(error.what(), "'10");
}
