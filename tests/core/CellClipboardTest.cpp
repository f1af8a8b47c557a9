#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "CellClipboard.h"
#include "Errors.h"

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

}  // namespace
