#include "QuotedText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view kEllipsis = "…";

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes a character starting with `lead` announces: 1 for ASCII and for
// a byte that starts no sequence.
std::size_t AnnouncedLength(unsigned char lead) {
  if (lead >= 0xC0 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  return 1;
}

// Eight bytes at a time while they are all ASCII, one character each: a
// text of tens of megabytes is counted in milliseconds.
constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

bool IsAsciiWord(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, kWordBytes);
  return (word & kHighBits) == 0;
}

// Walks the text character by character, at most `most` of them; returns
// the characters walked and leaves `end` after the last one's bytes.
std::size_t WalkCharacters(std::string_view text, std::size_t most, std::size_t& end) {
  std::size_t position = 0;
  std::size_t characters = 0;
  while (position < text.size() && characters < most) {
    if (most - characters >= kWordBytes && text.size() - position >= kWordBytes &&
        IsAsciiWord(text.data() + position)) {
      position += kWordBytes;
      characters += kWordBytes;
      continue;
    }
    const std::size_t length = AnnouncedLength(static_cast<unsigned char>(text[position]));
    const std::size_t last = std::min(text.size(), position + length);
    ++position;
    while (position < last && IsContinuation(static_cast<unsigned char>(text[position]))) ++position;
    ++characters;
  }
  end = position;
  return characters;
}

}  // namespace

std::size_t Utf8CharacterCount(std::string_view text) {
  std::size_t end = 0;
  return WalkCharacters(text, text.size(), end);
}

std::string_view Utf8Beginning(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  WalkCharacters(text, count, end);
  return text.substr(0, end);
}

std::string ShortenedText(std::string_view text) {
  const std::string_view beginning = Utf8Beginning(text, kMostQuotedCharacters);
  if (beginning.size() == text.size()) return std::string(text);
  return std::string(beginning) + std::string(kEllipsis);
}

std::string QuotedText(std::string_view text) {
  const std::string_view beginning = Utf8Beginning(text, kMostQuotedCharacters);
  if (beginning.size() == text.size()) return "'" + std::string(text) + "'";
  return "'" + std::string(beginning) + std::string(kEllipsis) +
         "' (всего символов: " + std::to_string(Utf8CharacterCount(text)) + ")";
}
