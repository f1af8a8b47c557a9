// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>
#include <unistd.h>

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

bool RussianLocaleInstalled() {
  const locale_t locale = newlocale(LC_ALL_MASK, "ru_RU.UTF-8", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return false;
  freelocale(locale);
  return true;
}

constexpr int kFileErrors[] = {ENOENT, EACCES, EPERM,        EISDIR, ENOTDIR, ENOSPC, EDQUOT,
                               EROFS,  EFBIG,  ENAMETOOLONG, ELOOP,  EEXIST,  EIO,    EBUSY,
                               EMFILE, ENOMEM, EXDEV,        ENXIO,  EBADF,   EPIPE};

// Whatever the machine has, a file error's reason reads in Russian only.
TEST(SystemReason, NeverEnglish) {
  for (int error : kFileErrors) {
    for (const std::string& reason : {SystemReason(error), OwnSystemReason(error)}) {
      EXPECT_FALSE(reason.empty()) << error;
      EXPECT_FALSE(HasLatinLetter(reason)) << error << ": " << reason;
    }
  }
  EXPECT_EQ(OwnSystemReason(9999), "Системная ошибка с кодом 9999");
}

// With the C library's Russian messages installed, they give the text, also
// for a reason the program has no text of its own for.
TEST(SystemReason, TakesTheSystemsRussianMessages) {
  if (!RussianLocaleInstalled()) GTEST_SKIP() << "the ru_RU.UTF-8 locale is not generated here";
  if (access("/usr/share/locale/ru/LC_MESSAGES/libc.mo", R_OK) != 0) {
    GTEST_SKIP() << "the C library's Russian messages (Debian package libc-l10n) are not installed";
  }
  EXPECT_EQ(SystemReasonInLocale(ENOENT, "ru_RU.UTF-8"), "Нет такого файла или каталога");
  EXPECT_EQ(SystemReasonInLocale(ECONNREFUSED, "ru_RU.UTF-8"), "В соединении отказано");
  EXPECT_EQ(OwnSystemReason(ECONNREFUSED), "Системная ошибка с кодом " + std::to_string(ECONNREFUSED));
}

// A locale the machine lacks, or a LANGUAGE setting that turns the messages
// to English, gives the program's own texts instead.
TEST(SystemReason, FallsBackToOwnTexts) {
  EXPECT_EQ(SystemReasonInLocale(ENOENT, "xx_XX.UTF-8"), OwnSystemReason(ENOENT));
  const char* language = getenv("LANGUAGE");
  const std::string saved = language ? language : "";
  setenv("LANGUAGE", "en", 1);
  const std::string reason = SystemReason(EACCES);
  if (language) {
    setenv("LANGUAGE", saved.c_str(), 1);
  } else {
    unsetenv("LANGUAGE");
  }
  EXPECT_FALSE(HasLatinLetter(reason)) << reason;
}

}  // namespace
