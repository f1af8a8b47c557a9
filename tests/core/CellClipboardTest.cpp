// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/Errors.h"
#include "core/table/CellClipboard.h"
#include "core/table/TableFile.h"

namespace {

// The case's name as a test name: letters and digits, the rest "_".
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    std::string name = info.param.name;
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
  }
};

struct ReadCase {
  const char* name;
  std::string text;
  CellBlock block;
};

// Reading: both separators, every line end, the final line end, quoting,
// ragged rows and texts that only look like numbers.
const ReadCase kReadCases[] = {
    {"empty text", "", {}},
    {"one value", "0,12", {{"0,12"}}},
    {"one value and LF", "0,12\n", {{"0,12"}}},
    {"only a line end", "\n", {{""}}},
    {"tabs, CRLF, final CRLF",
     "0,12\t1,5\t1,3\r\n0,13\t1,4\t1,2\r\n",
     {{"0,12", "1,5", "1,3"}, {"0,13", "1,4", "1,2"}}},
    {"tabs, LF, no final", "1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
    {"tabs, CR", "1\t2\r3\t4\r", {{"1", "2"}, {"3", "4"}}},
    {"semicolons, CRLF", "0,12;1,5\r\n0,13;1,4\r\n", {{"0,12", "1,5"}, {"0,13", "1,4"}}},
    {"one column of lines", "1\n2\n3\n", {{"1"}, {"2"}, {"3"}}},
    {"second final line end is an empty row", "1\n\n", {{"1"}, {""}}},
    {"empty fields kept", "\t\t\n", {{"", "", ""}}},
    {"tabs win over semicolons", "a;b\tc\n", {{"a;b", "c"}}},
    {"quoted separator", "\"1;5\";2", {{"1;5", "2"}}},
    {"quoted tab", "\"a\tb\"\tc", {{"a\tb", "c"}}},
    {"quoted line break", "\"a\r\nb\"\tc\n", {{"a\r\nb", "c"}}},
    {"doubled quote", "\"say \"\"5\"\"\"\t1", {{"say \"5\"", "1"}}},
    {"quoted empty", "\"\"\t1", {{"", "1"}}},
    {"quote inside a plain field", "5\"\t6", {{"5\"", "6"}}},
    {"quote never closed", "\"5\t6", {{"\"5", "6"}}},
    {"doubled quote at the end never closes", "\"a\"\"", {{"\"a\"\""}}},
    {"quote closed by the last character", "\"a\nb\"", {{"a\nb"}}},
    {"text after a closing quote", "\"5\"x\t6", {{"5x", "6"}}},
    {"ragged rows", "1\t2\t3\n4\n5\t6\n", {{"1", "2", "3"}, {"4"}, {"5", "6"}}},
    {"texts as given", " 1.5 \tx\t1,2E-3", {{" 1.5 ", "x", "1,2E-3"}}},
    {"Cyrillic", "опыт\tвысота\n", {{"опыт", "высота"}}},
};

class ClipboardRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ClipboardRead, GivesTheBlock) { EXPECT_EQ(ClipboardTextToBlock(GetParam().text), GetParam().block); }

INSTANTIATE_TEST_SUITE_P(Cases, ClipboardRead, testing::ValuesIn(kReadCases), CaseName());

struct WriteCase {
  const char* name;
  CellBlock block;
  std::string text;
};

// Writing: the texts as they stand, quoted only where a reader would split them.
const WriteCase kWriteCases[] = {
    {"one value", {{"0,5"}}, "0,5\n"},
    {"one empty value", {{""}}, "\n"},
    {"rows and columns", {{"1", "0,5"}, {"2", ""}}, "1\t0,5\n2\t\n"},
    {"header texts with blanks", {{"      h", "      L1"}}, "      h\t      L1\n"},
    {"tab in a text", {{"a\tb", "c"}}, "\"a\tb\"\tc\n"},
    {"line break in a text", {{"a\nb"}}, "\"a\nb\"\n"},
    {"leading quote", {{"\"x", "1"}}, "\"\"\"x\"\t1\n"},
    {"inner quote left alone", {{"5\"", "1"}}, "5\"\t1\n"},
    {"semicolon beside a tab", {{"a;b", "c"}}, "a;b\tc\n"},
    {"semicolon in one column", {{"a;b"}, {"c"}}, "\"a;b\"\nc\n"},
};

class ClipboardWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ClipboardWrite, GivesTheTextAndReadsBack) {
  EXPECT_EQ(BlockToClipboardText(GetParam().block), GetParam().text);
  EXPECT_EQ(ClipboardTextToBlock(GetParam().text), GetParam().block);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipboardWrite, testing::ValuesIn(kWriteCases), CaseName());

// The input table: 6 columns, a header row and ten trial rows.
constexpr TableShape kInputTable{6, 11, 1};

struct PasteCase {
  const char* name;
  CellBlock block;
  CellRange target;
  std::vector<CellWrite> writes;  // empty with `refused` for a refused paste
  bool refused = false;
};

// Placing: from the target's corner, one value filling a selection, blocks
// at the table's edges, past them, and into the header row.
const PasteCase kPasteCases[] = {
    {"one value into one cell", {{"5"}}, {1, 1, 1, 1}, {{1, 1, "5"}}},
    {"block from the current cell",
     {{"a", "b"}, {"c", "d"}},
     {2, 3, 1, 1},
     {{2, 3, "a"}, {3, 3, "b"}, {2, 4, "c"}, {3, 4, "d"}}},
    {"block from a selection's corner", {{"a", "b"}}, {1, 2, 3, 4}, {{1, 2, "a"}, {2, 2, "b"}}},
    {"one value fills a selection",
     {{"0"}},
     {1, 9, 2, 2},
     {{1, 9, "0"}, {2, 9, "0"}, {1, 10, "0"}, {2, 10, "0"}}},
    {"one empty value fills a selection", {{""}}, {4, 1, 1, 2}, {{4, 1, ""}, {4, 2, ""}}},
    {"ragged rows write what they have",
     {{"1", "2"}, {"3"}},
     {4, 9, 1, 1},
     {{4, 9, "1"}, {5, 9, "2"}, {4, 10, "3"}}},
    {"exactly to the bottom right",
     {{"a", "b"}, {"c", "d"}},
     {4, 9, 1, 1},
     {{4, 9, "a"}, {5, 9, "b"}, {4, 10, "c"}, {5, 10, "d"}}},
    {"nothing to paste", {}, {1, 1, 1, 1}, {}},
    {"one row past the bottom", {{"a"}, {"b"}}, {1, 10, 1, 1}, {}, true},
    {"one column past the right", {{"a", "b"}}, {5, 1, 1, 1}, {}, true},
    {"a ragged row past the right", {{"a"}, {"b", "c", "d"}}, {4, 1, 1, 1}, {}, true},
    {"eleven rows from the first trial", CellBlock(11, {"x"}), {1, 1, 1, 1}, {}, true},
    {"into the header row", {{"a"}}, {1, 0, 1, 1}, {}, true},
    {"one value over the header row", {{"a"}}, {1, 0, 1, 2}, {}, true},
};

class ClipboardPaste : public testing::TestWithParam<PasteCase> {};

TEST_P(ClipboardPaste, PlansTheWritesOrRefusesTheWholeBlock) {
  const PasteCase& c = GetParam();
  if (!c.refused) {
    EXPECT_EQ(PlanPaste(c.block, c.target, kInputTable), c.writes);
    return;
  }
  EXPECT_THROW(PlanPaste(c.block, c.target, kInputTable), EPasteError);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipboardPaste, testing::ValuesIn(kPasteCases), CaseName());

TEST(ClipboardPasteMessage, NamesTheBlockAndWhereItStarted) {
  try {
    PlanPaste(CellBlock(3, {"1", "2", "3"}), {2, 9, 1, 1}, kInputTable);
    FAIL() << "a block past the table was taken";
  } catch (const EPasteError& error) {
    EXPECT_EQ(
        std::string(error.what()),
        "Вставляемый блок (строк: 3, столбцов: 3) не помещается в таблицу, начиная со строки 9, столбца 3: "
        "в таблице 10 строк под заголовком и 6 столбцов. Таблица не изменена");
  }
  EXPECT_THROW(
      {
        try {
          PlanPaste({{"a"}}, {1, 0, 1, 1}, kInputTable);
        } catch (const EPasteError& error) {
          EXPECT_EQ(std::string(error.what()),
                    "В строку заголовка таблицы вставлять нельзя. Таблица не изменена");
          throw;
        }
      },
      EPasteError);
}

// The outcome of a paste: its writes, or the refusal's message.
struct PasteOutcome {
  std::vector<CellWrite> writes;
  std::string refusal;
  bool operator==(const PasteOutcome&) const = default;
};

void PrintTo(const PasteOutcome& outcome, std::ostream* os) {
  *os << outcome.writes.size() << " writes, refusal \"" << outcome.refusal << "\"";
}

template <typename Plan>
PasteOutcome OutcomeOf(Plan plan) {
  try {
    return {plan(), ""};
  } catch (const EPasteError& error) {
    return {{}, error.what()};
  }
}

std::u16string Utf16(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    if (c >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string Repeated(std::string_view unit, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += unit;
  return text;
}

// The reader that stops early plans what reading the whole block and then
// placing it plans, from UTF-8 and UTF-16 alike: the same writes, or the
// same refusal, naming the whole block's size.
TEST(ClipboardTextPaste, PlansWhatTheWholeBlockPlans) {
  std::vector<std::string> texts;
  for (const ReadCase& c : kReadCases) texts.push_back(c.text);
  for (const std::string& text : {
           Repeated("1\n", 50),                  // fifty rows into ten
           Repeated("1\t", 9) + "\n",            // ten columns into six
           Repeated("0,1;0,2\r\n", 12),          // semicolons, twelve rows
           Repeated("1\n", 20) + "a\tb\n",       // one column by tabs until the last row
           "a;\"" + Repeated("1\n", 20) + "\"",  // twenty line breaks quoted by semicolons only
           "\"" + Repeated("1\n", 20),           // a quote never closed
           Repeated("опыт\t😀\n", 3),
       })
    texts.push_back(text);
  const CellRange targets[] = {{1, 1, 1, 1}, {4, 9, 1, 1}, {1, 1, 2, 3}, {5, 10, 1, 1}, {1, 0, 1, 1}};
  for (const std::string& text : texts) {
    for (const CellRange& target : targets) {
      const PasteOutcome whole =
          OutcomeOf([&] { return PlanPaste(ClipboardTextToBlock(text), target, kInputTable); });
      EXPECT_EQ(OutcomeOf([&] { return PlanClipboardPaste(text, target, kInputTable); }), whole) << text;
      EXPECT_EQ(OutcomeOf([&] { return PlanClipboardPaste(Utf16(text), target, kInputTable); }), whole)
          << text;
    }
  }
}

// One value goes into an open editor; anything more closes it.
TEST(ClipboardTextPaste, SingleValue) {
  struct Case {
    const char* text;
    std::optional<std::string> value;
  };
  for (const Case& c : {Case{"5", "5"}, Case{"5\r\n", "5"}, Case{"\"a\nb\"", "a\nb"}, Case{"опыт", "опыт"},
                        Case{"", std::nullopt}, Case{"1\t2", std::nullopt}, Case{"1\n2", std::nullopt},
                        Case{"1;2", std::nullopt}, Case{"\n\n", std::nullopt}})
    EXPECT_EQ(ClipboardSingleValue(Utf16(c.text)), c.value) << c.text;
}

constexpr char kLongCellRefusal[] =
    "Вставляемый текст не помещается в ячейку таблицы: в ячейке не больше 1048576 символов. "
    "Таблица не изменена";

// A cell holds kMaxCellUnits UTF-16 units: exactly that many is pasted, one
// more refuses the whole paste, whichever reader reads it, as one value into
// a cell or into a selection, or as a block's cell. Units, not bytes nor
// characters: a Cyrillic letter is two bytes and one unit, a character
// beyond the first plane two units, and a doubled quote inside quotes one.
TEST(ClipboardTextPaste, TakesACellUpToTheLimitAndRefusesOneUnitMore) {
  constexpr std::size_t kLimit = kMaxCellUnits;
  struct Case {
    const char* name;
    std::string text;
    bool refused;
  };
  const Case cases[] = {
      {"latin at the limit", std::string(kLimit, 'x'), false},
      {"latin one past", std::string(kLimit + 1, 'x'), true},
      {"cyrillic at the limit", Repeated("ж", kLimit), false},
      {"cyrillic one past", Repeated("ж", kLimit + 1), true},
      {"pairs at the limit", Repeated("😀", kLimit / 2), false},
      {"pairs one past", "x" + Repeated("😀", kLimit / 2), true},
      {"at the limit, then a line end", std::string(kLimit, 'x') + "\r\n", false},
      // 10 quotes written doubled and kLimit - 10 letters make kLimit units.
      {"quoted, doubled quotes at the limit",
       "\"" + Repeated("\"\"", 10) + std::string(kLimit - 10, 'x') + "\"", false},
      {"quoted, doubled quotes one past", "\"" + Repeated("\"\"", 10) + std::string(kLimit - 9, 'x') + "\"",
       true},
      {"quoted, a letter after the closing quote one past", "\"" + std::string(kLimit, 'x') + "\"y", true},
      {"a block's second cell at the limit", "1\t" + std::string(kLimit, 'x') + "\n", false},
      {"a block's second cell one past", "1\t" + std::string(kLimit + 1, 'x') + "\n", true},
  };
  const CellRange targets[] = {{1, 1, 1, 1}, {1, 1, 2, 2}};
  for (const Case& c : cases) {
    const std::u16string utf16 = Utf16(c.text);
    for (const CellRange& target : targets) {
      const PasteOutcome whole =
          OutcomeOf([&] { return PlanPaste(ClipboardTextToBlock(c.text), target, kInputTable); });
      EXPECT_EQ(whole.refusal, c.refused ? kLongCellRefusal : "") << c.name;
      EXPECT_EQ(OutcomeOf([&] { return PlanClipboardPaste(c.text, target, kInputTable); }), whole) << c.name;
      EXPECT_EQ(OutcomeOf([&] { return PlanClipboardPaste(utf16, target, kInputTable); }), whole) << c.name;
    }
    // The editor's paste: the one value, or a refusal as the table's.
    try {
      const std::optional<std::string> value = ClipboardSingleValue(utf16);
      EXPECT_FALSE(c.refused) << c.name;
      const CellBlock block = ClipboardTextToBlock(c.text);
      EXPECT_EQ(value.has_value(), block.size() == 1 && block.front().size() == 1) << c.name;
      if (value) {
        EXPECT_EQ(*value, block.front().front()) << c.name;
      }
    } catch (const EPasteError& error) {
      EXPECT_TRUE(c.refused) << c.name;
      EXPECT_STREQ(error.what(), kLongCellRefusal) << c.name;
    }
  }
}

// The open editor's check of the text it would hold after a paste.
TEST(ClipboardTextPaste, ChecksTheEditorsLengthAfterAPaste) {
  EXPECT_NO_THROW(CheckPastedCellLength(kMaxCellUnits));
  EXPECT_THROW(CheckPastedCellLength(kMaxCellUnits + 1), EPasteError);
}

// A text whose first pages hold rows and whose tail cannot be read at all:
// any read past the rows ends the process, as a reader that looked at the
// whole text before refusing it would.
class TextBeforeAWall {
 public:
  TextBeforeAWall(std::u16string_view unit, std::size_t readableBytes) : readable_(readableBytes) {
#ifdef _WIN32
    // Reserved and not committed, the wall is address space no read may touch.
    mapping_ = VirtualAlloc(nullptr, readable_ + kWallBytes, MEM_RESERVE, PAGE_NOACCESS);
    if (mapping_ == nullptr || VirtualAlloc(mapping_, readable_, MEM_COMMIT, PAGE_READWRITE) == nullptr) {
      mapping_ = kNotMade;
      return;
    }
#else
    mapping_ = mmap(nullptr, readable_ + kWallBytes, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping_ == kNotMade) return;
#endif
    auto* chars = static_cast<char16_t*>(mapping_);
    const std::size_t count = readable_ / sizeof(char16_t);
    for (std::size_t i = 0; i < count; ++i) chars[i] = unit[i % unit.size()];
#ifndef _WIN32
    mprotect(static_cast<char*>(mapping_) + readable_, kWallBytes, PROT_NONE);
#endif
  }
  ~TextBeforeAWall() {
    if (mapping_ == kNotMade) return;
#ifdef _WIN32
    VirtualFree(mapping_, 0, MEM_RELEASE);
#else
    munmap(mapping_, readable_ + kWallBytes);
#endif
  }
  TextBeforeAWall(const TextBeforeAWall&) = delete;
  TextBeforeAWall& operator=(const TextBeforeAWall&) = delete;

  bool made() const { return mapping_ != kNotMade; }
  // The readable rows and the wall behind them, as one text of over a gigabyte.
  std::u16string_view text() const {
    return {static_cast<const char16_t*>(mapping_), (readable_ + kWallBytes) / sizeof(char16_t)};
  }

 private:
  static constexpr std::size_t kWallBytes = std::size_t{1} << 30;
#ifdef _WIN32
  static inline void* const kNotMade = nullptr;
#else
  static inline void* const kNotMade = MAP_FAILED;
#endif
  std::size_t readable_;
  void* mapping_;
};

// A block that cannot fit is refused having read a bounded prefix: rows,
// columns or semicolon rows past the table, and a one-value check, in front
// of a gigabyte that must not be read.
TEST(ClipboardTextPaste, RefusesHavingReadOnlyABoundedPrefix) {
  struct Case {
    const char* name;
    std::u16string unit;
    const char* refusal;  // the message's start; empty for the one-value check
  };
  const Case cases[] = {
      {"rows past the bottom", u"1\n", "Вставляемый блок (строк: не меньше "},
      {"columns past the right", u"1\t2\t3\t4\t5\t6\t7\r\n", "Вставляемый блок (строк: не меньше "},
      {"semicolon rows", u"0,1;0,2\r\n", "Вставляемый блок (строк: не меньше "},
      {"a cell past the limit", u"x", kLongCellRefusal},
      {"not one value", u"1\n", ""},
  };
  constexpr std::size_t kReadable = std::size_t{16} << 20;  // rows enough to count on for the message
  for (const Case& c : cases) {
    const TextBeforeAWall wall(c.unit, kReadable - kReadable % (c.unit.size() * sizeof(char16_t)));
    if (!wall.made()) GTEST_SKIP() << "cannot reserve the address space for the wall";
    if (std::strlen(c.refusal) == 0) {
      EXPECT_EQ(ClipboardSingleValue(wall.text()), std::nullopt) << c.name;
      continue;
    }
    const PasteOutcome outcome = OutcomeOf([&] {
      return PlanClipboardPaste(wall.text(), {1, 1, 1, 1}, kInputTable);
    });
    EXPECT_TRUE(outcome.refusal.starts_with(c.refusal)) << c.name << ": " << outcome.refusal;
  }
  // The editor's one value, read no further than the limit and a million more.
  const TextBeforeAWall wall(u"x", kReadable);
  if (wall.made()) {
    EXPECT_THROW(ClipboardSingleValue(wall.text()), EPasteError);
  }
}

}  // namespace
