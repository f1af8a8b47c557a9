// The C library's number conversions follow the process locale, which the
// window toolkit switches to the user's (and "," then replaces "."). The core
// calls them only through these, which convert in the fixed "C" locale
// whatever the process locale is, and leave the thread's locale as it was.
// Neither allocates: the "C" locale is made once and kept.
#pragma once

#include <cstddef>

// std::strtold in the "C" locale.
long double StrtoldInCLocale(const char* text, char** end);

// std::snprintf in the "C" locale.
[[gnu::format(printf, 3, 4)]] int SnprintfInCLocale(char* buffer, std::size_t size, const char* format, ...);
