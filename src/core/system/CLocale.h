// The C library's number conversions follow the process locale, which the
// window toolkit switches to the user's (and "," then replaces "."). The core
// calls them only through the fixed "C" locale handed out here.
#pragma once

#include <locale.h>

// The "C" locale, created on first use and kept for the life of the process.
locale_t CLocale();

// Makes the "C" locale the calling thread's locale while it lives.
class ScopedCLocale {
 public:
  ScopedCLocale() : previous_(uselocale(CLocale())) {}
  ~ScopedCLocale() { uselocale(previous_); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  locale_t previous_;
};
