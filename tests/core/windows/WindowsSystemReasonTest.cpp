// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "core/system/SystemReason.h"

namespace {

bool HasLatinLetter(const std::string& text) {
  for (char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  }
  return false;
}

// Whatever language Windows' messages are in, a file error's reason reads
// in Russian only, and without the period and line end Windows ends it with.
TEST(WindowsSystemReason, NeverEnglish) {
  for (int error : {ENOENT, EACCES, EPERM, EISDIR, ENOTDIR, ENOSPC, EROFS, EFBIG, ENAMETOOLONG, ELOOP, EEXIST,
                    EIO, EBUSY, EMFILE, ENOMEM, EXDEV, ENXIO, EBADF, EPIPE}) {
    const std::string reason = SystemReason(error);
    EXPECT_FALSE(reason.empty()) << error;
    EXPECT_FALSE(HasLatinLetter(reason)) << error << ": " << reason;
    EXPECT_NE(reason.back(), '.') << error << ": " << reason;
    EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << error << ": " << reason;
  }
}

// A language Windows does not know, or an error it has no message for,
// gives the program's own text.
TEST(WindowsSystemReason, FallsBackToOwnTexts) {
  EXPECT_EQ(SystemReasonInLocale(ENOENT, "xx_XX.UTF-8"), OwnSystemReason(ENOENT));
  EXPECT_EQ(SystemReasonInLocale(ENOENT, "en_US.UTF-8"), OwnSystemReason(ENOENT));
  EXPECT_EQ(SystemReason(9999), "Системная ошибка с кодом 9999");
}

}  // namespace
