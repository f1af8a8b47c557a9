// Checks on UTF-8 texts.
#pragma once

#include <string_view>

// True when the text is exactly one well-formed UTF-8 character (one to four
// bytes, no overlong form, no surrogate, nothing above U+10FFFF).
//   IsOneUtf8Character(",")            -> true
//   IsOneUtf8Character("\xd9\xab")     -> true   (U+066B, two bytes)
//   IsOneUtf8Character(".,"), ("")     -> false
bool IsOneUtf8Character(std::string_view text);
