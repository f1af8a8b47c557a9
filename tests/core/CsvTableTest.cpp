// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/errors/Errors.h"
#include "core/table/CsvTable.h"

namespace {

const std::string kBom = "\xEF\xBB\xBF";

CellGrid OneCell(const std::string& text) {
  CellGrid grid(1, 1);
  grid.setCell(0, 0, text);
  return grid;
}

// A small table shaped like the input table: a header row and data rows that
// hold "old" texts, so a refused file can be seen to leave them alone.
CellGrid SmallTable() {
  CellGrid grid(2, 3);
  grid.setCell(0, 0, "№");
  grid.setCell(1, 0, "h, мм");
  for (int row = 1; row < 3; ++row) {
    for (int column = 0; column < 2; ++column) grid.setCell(column, row, "old");
  }
  return grid;
}

std::vector<std::string> Cells(const CellTable& table) {
  std::vector<std::string> cells;
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int column = 0; column < table.columnCount(); ++column) cells.push_back(table.cell(column, row));
  }
  return cells;
}

struct FieldCase {
  const char* name;
  std::string cell;
  std::string written;  // the record as it appears in the file, without the line end
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class CsvFieldWriting : public testing::TestWithParam<FieldCase> {};

// A field is quoted exactly when it holds ";", a quote, CR, LF or a blank at either end.
TEST_P(CsvFieldWriting, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(TableToCsv(OneCell(GetParam().cell)), kBom + GetParam().written + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CsvFieldWriting,
    testing::Values(FieldCase{"empty", "", ""}, FieldCase{"decimal_comma", "1,5", "1,5"},
                    FieldCase{"cyrillic", "h, мм", "h, мм"}, FieldCase{"inner_blank", "1 5", "1 5"},
                    FieldCase{"separator", "1;5", "\"1;5\""}, FieldCase{"quote", "a\"b", "\"a\"\"b\""},
                    FieldCase{"only_quote", "\"", "\"\"\"\""}, FieldCase{"line_feed", "a\nb", "\"a\nb\""},
                    FieldCase{"carriage_return", "a\rb", "\"a\rb\""},
                    FieldCase{"crlf", "a\r\nb", "\"a\r\nb\""}, FieldCase{"leading_blank", " 1,5", "\" 1,5\""},
                    FieldCase{"trailing_blank", "1,5 ", "\"1,5 \""}, FieldCase{"only_blank", " ", "\" \""},
                    FieldCase{"leading_tab", "\t1", "\"\t1\""}),
    [](const auto& row) { return std::string(row.param.name); });

// Records follow the rows from row 0, fields the columns, each record ends in CRLF.
TEST(CsvWriting, OneRecordPerRowInOrder) {
  CellGrid grid(3, 2);
  grid.setCell(0, 0, "a");
  grid.setCell(1, 0, "b");
  grid.setCell(2, 0, "c");
  grid.setCell(0, 1, "1");
  grid.setCell(2, 1, "3;");
  EXPECT_EQ(TableToCsv(grid), kBom + "a;b;c\r\n1;;\"3;\"\r\n");
}

// Whatever the cells hold, reading the written file gives every cell back.
TEST(CsvRoundTrip, FullInputTableComesBackCellForCell) {
  const std::vector<std::string> tricky = {"",     "1,25", " 3", "4 ",    "a;b",  "\"",  "x;\"y",
                                           "\"\"", " ",    "Ёж", "  ;  ", "\"\"", "1.5", "-0,0000001"};
  CellGrid source(6, 11);
  for (int row = 0; row < 11; ++row) {
    for (int column = 0; column < 6; ++column) {
      source.setCell(column, row,
                     tricky[static_cast<std::size_t>(row * 6 + column) % tricky.size()] +
                         (row == 0 ? "заголовок" + std::to_string(column) : ""));
    }
  }
  CellGrid target(6, 11);
  for (int column = 0; column < 6; ++column) target.setCell(column, 0, source.cell(column, 0));
  CsvToTable(TableToCsv(source), "t.csv", target);
  EXPECT_EQ(Cells(target), Cells(source));
}

struct AcceptedCase {
  const char* name;
  std::string file;
};
void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class CsvAccepted : public testing::TestWithParam<AcceptedCase> {};

// The mark, the kind of line end and quoting of a plain field are free.
TEST_P(CsvAccepted, FillsTheDataRows) {
  CellGrid table = SmallTable();
  CsvToTable(GetParam().file, "t.csv", table);
  EXPECT_EQ(Cells(table), (std::vector<std::string>{"№", "h, мм", "1", "2,5", "2", "a;b"}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvAccepted,
    testing::Values(AcceptedCase{"bom_crlf", kBom + "№;h, мм\r\n1;2,5\r\n2;\"a;b\"\r\n"},
                    AcceptedCase{"no_bom_lf", "№;h, мм\n1;2,5\n2;\"a;b\"\n"},
                    AcceptedCase{"mixed_line_ends", "№;h, мм\r\n1;2,5\n2;\"a;b\"\r\n"},
                    AcceptedCase{"no_final_line_end", kBom + "№;h, мм\r\n1;2,5\r\n2;\"a;b\""},
                    AcceptedCase{"plain_fields_quoted",
                                 "\"№\";\"h, мм\"\r\n\"1\";\"2,5\"\r\n\"2\";\"a;b\"\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

struct RejectedCase {
  const char* name;
  std::string file;
  std::string where;  // the part of the message that locates the fault
};
void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class CsvRejected : public testing::TestWithParam<RejectedCase> {};

// Anything but a table of ours is refused with the file and the line named,
// and the table keeps every cell it had.
TEST_P(CsvRejected, NamesFileAndLineAndLeavesTableAlone) {
  CellGrid table = SmallTable();
  const auto before = Cells(table);
  try {
    CsvToTable(GetParam().file, "/home/student/опыт.csv", table);
    ADD_FAILURE() << "accepted";
  } catch (const EFileError& error) {
    const std::string& message = error.message();
    EXPECT_NE(message.find("«/home/student/опыт.csv»"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().where), std::string::npos) << message;
  }
  EXPECT_EQ(Cells(table), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvRejected,
    testing::Values(
        RejectedCase{"empty_file", "", "записей в нём 0, а нужно 3"},
        RejectedCase{"only_bom", kBom, "записей в нём 0"},
        RejectedCase{"too_few_records", "№;h, мм\r\n1;2\r\n", "записей в нём 2"},
        RejectedCase{"too_many_records", "№;h, мм\r\n1;2\r\n3;4\r\n5;6\r\n", "записей в нём 4"},
        RejectedCase{"blank_line_at_end", "№;h, мм\r\n1;2\r\n3;4\r\n\r\n", "записей в нём 4"},
        RejectedCase{"missing_field", "№;h, мм\r\n1\r\n3;4\r\n", "строка 2: полей в записи: 1"},
        RejectedCase{"extra_field", "№;h, мм\r\n1;2\r\n3;4;\r\n", "строка 3: полей в записи: 3"},
        RejectedCase{"other_header", "№;L1, мм\r\n1;2\r\n3;4\r\n", "строка 1: первая запись не совпадает"},
        RejectedCase{"second_bom", kBom + kBom + "№;h, мм\r\n1;2\r\n3;4\r\n", "строка 1: первая запись"},
        RejectedCase{"unclosed_quote", "№;h, мм\r\n1;\"2\r\n3;4\r\n", "строка 2: не закрыта кавычка"},
        RejectedCase{"text_after_quote", "№;h, мм\r\n1;\"2\"x\r\n3;4\r\n",
                     "строка 2: после закрывающей кавычки"},
        RejectedCase{"bare_quote", "№;h, мм\r\n1;2\"\r\n3;4\r\n", "строка 2: кавычка внутри поля"},
        RejectedCase{"unquoted_leading_blank", "№;h, мм\r\n1; 2\r\n3;4\r\n", "строка 2: поле с пробелом"},
        RejectedCase{"lone_carriage_return", "№;h, мм\r\n1;2\r3;4\r\n", "строка 2: символ CR без LF"},
        RejectedCase{"line_after_multiline_field", "№;h, мм\r\n1;\"a\nb\"\r\n3;4;5\r\n", "строка 4: полей"},
        RejectedCase{"latin1_byte", "№;h, мм\r\n1;2\r\n3;\xE9\r\n", "строка 3: текст не в кодировке UTF-8"},
        RejectedCase{"overlong_slash", "№;h, мм\r\n\xC0\xAF;2\r\n3;4\r\n", "строка 2: текст не в кодировке"},
        RejectedCase{"surrogate", "№;h, мм\r\n\xED\xA0\x80;2\r\n3;4\r\n", "строка 2: текст не в кодировке"},
        RejectedCase{"cut_sequence", "№;h, мм\r\n1;2\r\n3;\xD0", "строка 3: текст не в кодировке"},
        RejectedCase{"beyond_unicode", "\xF4\x90\x80\x80", "строка 1: текст не в кодировке"},
        // Control characters and direction marks in a cell, named by line and field.
        RejectedCase{"tab", "№;h, мм\r\n1;2\t5\r\n3;4\r\n", "строка 2, поле 2: управляющий символ U+0009"},
        RejectedCase{"nul", std::string("№;h, мм\r\n1;2\r\n") + '\0' + ";4\r\n",
                     "строка 3, поле 1: управляющий символ U+0000"},
        RejectedCase{"bell", "№;h, мм\r\n1;\a\r\n3;4\r\n", "строка 2, поле 2: управляющий символ U+0007"},
        RejectedCase{"quoted_line_feed", "№;h, мм\r\n1;\"2\n5\"\r\n3;4\r\n",
                     "строка 2, поле 2: управляющий символ U+000A"},
        RejectedCase{"quoted_carriage_return", "№;h, мм\r\n1;2\r\n\"3\r\";4\r\n",
                     "строка 3, поле 1: управляющий символ U+000D"},
        RejectedCase{"delete", "№;h, мм\r\n1;2\r\n3;4\x7F\r\n",
                     "строка 3, поле 2: управляющий символ U+007F"},
        RejectedCase{"c1_next_line", "№;h, мм\r\n1\xC2\x85;2\r\n3;4\r\n",
                     "строка 2, поле 1: управляющий символ U+0085"},
        RejectedCase{"right_to_left_override",
                     "№;h, мм\r\n1;2\r\n3;\xE2\x80\xAE"
                     "4\r\n",
                     "строка 3, поле 2: знак направления текста U+202E"},
        RejectedCase{"left_to_right_embedding", "№;h, мм\r\n\xE2\x80\xAA;2\r\n3;4\r\n",
                     "строка 2, поле 1: знак направления текста U+202A"},
        RejectedCase{"first_strong_isolate", "№;h, мм\r\n1;2\r\n3;4\xE2\x81\xA8\r\n",
                     "строка 3, поле 2: знак направления текста U+2068"},
        RejectedCase{"pop_isolate", "№;h, мм\r\n1;\xE2\x81\xA9\r\n3;4\r\n",
                     "строка 2, поле 2: знак направления текста U+2069"},
        RejectedCase{"right_to_left_mark", "№;h, мм\r\n1;2\xE2\x80\x8F\r\n3;4\r\n",
                     "строка 2, поле 2: знак направления текста U+200F"},
        RejectedCase{"arabic_letter_mark",
                     "№;h, мм\r\n1;2\r\n\xD8\x9C"
                     "3;4\r\n",
                     "строка 3, поле 1: знак направления текста U+061C"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

namespace {

const std::string kOldTable = "№;h, мм\r\n1;2,5\r\n2;\"a;b\"\r\n";

struct TextsCase {
  const char* name;
  TableFileTexts texts;
  std::string after;  // what follows the table's records in the file
};
void PrintTo(const TextsCase& c, std::ostream* os) { *os << c.name; }

class CsvTexts : public testing::TestWithParam<TextsCase> {};

// The texts present follow the table after an empty record, labelled, in a
// fixed order and quoted as cells are; with none the file is the table alone.
TEST_P(CsvTexts, AreWrittenAfterTheTable) {
  CellGrid table = SmallTable();
  CsvToTable(kOldTable, "t.csv", table);
  EXPECT_EQ(TableToCsv(table, GetParam().texts), kBom + kOldTable + GetParam().after);
}

// What is written reads back: the table cell for cell and each text as it
// was, an empty text staying empty and an absent one absent.
TEST_P(CsvTexts, ReadBackAsWritten) {
  CellGrid source = SmallTable();
  CsvToTable(kOldTable, "t.csv", source);
  CellGrid target = SmallTable();
  EXPECT_EQ(CsvToTable(TableToCsv(source, GetParam().texts), "t.csv", target), GetParam().texts);
  EXPECT_EQ(Cells(target), Cells(source));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvTexts,
    testing::Values(
        TextsCase{"none", {}, ""},
        TextsCase{
            "coefficient_only", {"2,3", std::nullopt, std::nullopt}, "\r\nКоэффициент Стьюдента;2,3\r\n"},
        TextsCase{"all_three",
                  {"2,26", "Иванова А. П.", "ФИ-21"},
                  "\r\nКоэффициент Стьюдента;2,26\r\nСтудент;Иванова А. П.\r\nГруппа;ФИ-21\r\n"},
        TextsCase{"all_empty", {"", "", ""}, "\r\nКоэффициент Стьюдента;\r\nСтудент;\r\nГруппа;\r\n"},
        TextsCase{
            "name_and_group_without_t", {std::nullopt, "Пётр", "Ё-1"}, "\r\nСтудент;Пётр\r\nГруппа;Ё-1\r\n"},
        // Quoted as a cell would be: separator, quotes, blanks at either end.
        TextsCase{"quoted",
                  {" 2,3", "Петров; \"Пётр\"", "ФИ-21 "},
                  "\r\nКоэффициент Стьюдента;\" 2,3\"\r\nСтудент;\"Петров; \"\"Пётр\"\"\"\r\n"
                  "Группа;\"ФИ-21 \"\r\n"},
        TextsCase{"only_quote", {std::nullopt, "\"", std::nullopt}, "\r\nСтудент;\"\"\"\"\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Every file saved before the texts were kept holds none of them, and a file
// may give them in any order, with LF ends and quoted labels.
TEST(CsvTextsReading, AcceptedForms) {
  struct Case {
    const char* name;
    std::string file;
    TableFileTexts texts;
  };
  const Case cases[] = {
      {"old_file", kBom + kOldTable, {}},
      {"old_file_no_final_line_end", "№;h, мм\r\n1;2,5\r\n2;\"a;b\"", {}},
      {"other_order", kOldTable + "\r\nГруппа;Г\r\nКоэффициент Стьюдента;3\r\n", {"3", std::nullopt, "Г"}},
      {"lf_and_quoted_label",
       "№;h, мм\n1;2,5\n2;\"a;b\"\n\n\"Студент\";\"С\"\n",
       {std::nullopt, "С", std::nullopt}},
      {"no_final_line_end", kOldTable + "\r\nГруппа;Г", {std::nullopt, std::nullopt, "Г"}},
  };
  for (const Case& c : cases) {
    CellGrid table = SmallTable();
    EXPECT_EQ(CsvToTable(c.file, "t.csv", table), c.texts) << c.name;
    EXPECT_EQ(Cells(table), (std::vector<std::string>{"№", "h, мм", "1", "2,5", "2", "a;b"})) << c.name;
  }
}

// What follows the table is held to the same care as the table: anything a
// save would not write is refused with the file and line named, and the
// table keeps every cell it had.
INSTANTIATE_TEST_SUITE_P(
    TextRecords, CsvRejected,
    testing::Values(
        RejectedCase{"empty_record_then_nothing", kOldTable + "\r\n", "записей в нём 4, а нужно 3"},
        RejectedCase{"label_without_empty_record", kOldTable + "Студент;С\r\n", "записей в нём 4, а нужно 3"},
        RejectedCase{"two_empty_records", kOldTable + "\r\n\r\nСтудент;С\r\n",
                     "строка 5: полей в записи после таблицы: 1, а нужно 2"},
        RejectedCase{"label_without_value", kOldTable + "\r\nСтудент\r\n",
                     "строка 5: полей в записи после таблицы: 1, а нужно 2"},
        RejectedCase{"three_fields", kOldTable + "\r\nСтудент;С;Д\r\n",
                     "строка 5: полей в записи после таблицы: 3, а нужно 2"},
        RejectedCase{"unknown_label", kOldTable + "\r\nСтудент;С\r\nВывод;всё верно\r\n",
                     "строка 6: неизвестная запись «Вывод»; после таблицы бывают только записи "
                     "«Коэффициент Стьюдента», «Студент» и «Группа»"},
        RejectedCase{"label_in_other_case", kOldTable + "\r\nстудент;С\r\n",
                     "строка 5: неизвестная запись «студент»"},
        RejectedCase{"label_with_blank", kOldTable + "\r\n\"Студент \";С\r\n",
                     "строка 5: неизвестная запись «Студент »"},
        RejectedCase{"repeated_label", kOldTable + "\r\nГруппа;А\r\nСтудент;С\r\nГруппа;Б\r\n",
                     "строка 7: запись «Группа» уже была"},
        RejectedCase{"tab_in_value", kOldTable + "\r\nСтудент;С\tД\r\n",
                     "строка 5, поле 2: управляющий символ U+0009"},
        RejectedCase{"line_feed_in_value", kOldTable + "\r\nГруппа;\"А\nБ\"\r\n",
                     "строка 5, поле 2: управляющий символ U+000A"},
        RejectedCase{"direction_mark_in_value", kOldTable + "\r\nКоэффициент Стьюдента;2\xE2\x80\xAE\r\n",
                     "строка 5, поле 2: знак направления текста U+202E"},
        RejectedCase{"control_in_label", kOldTable + "\r\nСту\x01дент;С\r\n",
                     "строка 5, поле 1: управляющий символ U+0001"},
        RejectedCase{"latin1_in_value", kOldTable + "\r\nСтудент;\xC9\r\n",
                     "строка 5: текст не в кодировке UTF-8"},
        // The old rules still come first: a wrong header with good texts after it.
        RejectedCase{"other_header_with_texts", "№;L1, мм\r\n1;2\r\n3;4\r\n\r\nСтудент;С\r\n",
                     "строка 1: первая запись не совпадает"},
        RejectedCase{"missing_field_with_texts", "№;h, мм\r\n1\r\n3;4\r\n\r\nСтудент;С\r\n",
                     "строка 2: полей в записи: 1"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
