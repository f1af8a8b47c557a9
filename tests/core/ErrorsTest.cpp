#include <gtest/gtest.h>

#include "core/errors/Errors.h"

// Each error kind carries the user's message word for word, without a full stop.
TEST(Errors, MessagesAreTheUsersWords) {
  EXPECT_STREQ(EConvertError("").what(), "'' is not a valid floating point value");
  EXPECT_STREQ(EConvertError("  1.5").what(), "'  1.5' is not a valid floating point value");
  EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
  EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
  EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
  EXPECT_STREQ(EPrinter("There is no default printer currently selected").what(),
               "There is no default printer currently selected");
}

TEST(Errors, ShareOneBase) {
  EXPECT_THROW(throw EZeroDivide(), ELabError);
  EXPECT_THROW(throw EConvertError("x"), ELabError);
  EXPECT_THROW(throw EPrinter("p"), ELabError);
}

// what() ends at a NUL; the message keeps every character with its length.
TEST(Errors, MessageKeepsTextPastANul) {
  const EConvertError error(
      std::string("10\0"
                  "5",
                  4));
  EXPECT_EQ(error.message(), std::string("'10") + '\0' + "5' is not a valid floating point value");
  EXPECT_STREQ(error.what(), "'10");
}
