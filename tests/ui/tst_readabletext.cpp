// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The error texts' UTF-8 forms, which the command line writes without Qt,
// against Qt itself: the right-to-left table against QChar::direction for
// every UTF-16 unit, and each text against the windows' QString form of
// what QString::fromUtf8 reads from the same bytes, malformed ones above all.
#include <QByteArray>
#include <QString>
#include <QTest>
#include <random>
#include <string>
#include <string_view>

#include "platform/dialogs/ErrorReport.h"
#include "platform/dialogs/ReadableText.h"

namespace {

std::string Bytes(const QByteArray& bytes) { return bytes.toStdString(); }

// What the windows' form shows for the text Qt reads from the bytes.
QByteArray QtErrorReportText(const QByteArray& bytes) {
  return ErrorReportText(QString::fromUtf8(bytes)).toUtf8();
}
QByteArray QtReadableText(const QByteArray& bytes) { return ReadableText(QString::fromUtf8(bytes)).toUtf8(); }

QByteArray Utf8ErrorReportText(const QByteArray& bytes) {
  return QByteArray::fromStdString(ErrorReportUtf8Text(Bytes(bytes)));
}

}  // namespace

class TestReadableText : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void rightToLeftUnitsAreQts();
  void agreesWithQt_data();
  void agreesWithQt();
  void randomBytesAgreeWithQt();
};

// All 65536 units, the surrogates and the unassigned ones of the
// right-to-left blocks included (Qt gives those their block's class).
void TestReadableText::rightToLeftUnitsAreQts() {
  for (char32_t code = 0; code <= 0xFFFF; ++code) {
    const auto unit = static_cast<char16_t>(code);
    const QChar::Direction direction = QChar(unit).direction();
    const bool qtRightToLeft = direction == QChar::DirR || direction == QChar::DirAL;
    if (IsRightToLeftUnit(unit) != qtRightToLeft)
      QFAIL(qPrintable(
          QStringLiteral("U+%1: Qt's class %2").arg(unsigned(code), 4, 16, QChar(u'0')).arg(direction)));
  }
}

namespace {

void Row(const char* name, std::string_view message, std::string_view shown) {
  QTest::newRow(name) << QByteArray(message.data(), qsizetype(message.size()))
                      << QByteArray(shown.data(), qsizetype(shown.size()));
}

// Well-formed texts: the full stop, the codes, the right-to-left mark.
void WellFormedRows() {
  using namespace std::string_view_literals;
  // the full stop by the last character's UTF-16 unit
  Row("empty", "", "");
  Row("ends_in_letter", "overflow", "overflow.");
  Row("ends_in_full_stop", "Done.", "Done.");
  Row("ends_in_parenthesis", "(x)", "(x)");
  Row("ends_in_slash", "a/", "a/.");
  Row("ends_in_cyrillic", "Ошибка", "Ошибка.");
  Row("ends_in_astral_low_surrogate", "a \xF0\x9F\x98\x80", "a \xF0\x9F\x98\x80.");
  Row("ends_in_nul_shown_as_code", "a\0"sv, "a<U+0000>");
  Row("ends_in_malformed_byte", "a\xFF", "a\xEF\xBF\xBD.");
  // forbidden characters as their codes; a C1 control only when well formed
  Row("nul_inside", "'1\0' is"sv, "'1<U+0000>' is.");
  Row("tab_cr_lf_del_above_full_stop", "a\tb\r\n\x7F", "a<U+0009>b<U+000D><U+000A><U+007F>.");
  Row("ends_in_tab", "a\t", "a<U+0009>");
  Row("c1_control_encoded", "a\xC2\x85z", "a<U+0085>z.");
  Row("c1_byte_alone", "a\x85z", "a\xEF\xBF\xBDz.");
  Row("override_mark",
      "'a\xE2\x80\xAE"
      "b' is",
      "'a<U+202E>b' is.");
  Row("isolate_marks", "\xE2\x81\xA6x\xE2\x81\xA9", "<U+2066>x<U+2069>.");
  Row("arabic_letter_mark", "\xD8\x9C", "<U+061C>.");
  // right-to-left letters put a mark in front; a right-to-left mark is a code and puts none
  Row("hebrew", "'שלום' is", "\xE2\x80\x8E'שלום' is.");
  Row("arabic", "ملف", "\xE2\x80\x8Eملف.");
  Row("unassigned_hebrew_block_unit", "\xD7\x88", "\xE2\x80\x8E\xD7\x88.");
  Row("arabic_digits_are_not_letters", "\xD9\xA1\xD9\xA2", "\xD9\xA1\xD9\xA2.");
  Row("right_to_left_mark_alone", "a\xE2\x80\x8F", "a<U+200F>.");
  Row("right_to_left_mark_and_letter", "\xE2\x80\x8F\xD7\x90", "\xE2\x80\x8E<U+200F>\xD7\x90.");
  // beyond U+FFFF each surrogate unit counts, and neither is right to left
  Row("astral_right_to_left_letter", "\xF0\x90\xA0\x80", "\xF0\x90\xA0\x80.");
  Row("largest_code_point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF.");
}

// Bytes Qt reads as U+FFFD, and the byte order mark.
void MalformedAndMarkRows() {
  using namespace std::string_view_literals;
  // one U+FFFD for each byte that starts no well-formed character, read afresh after it
  Row("continuation_alone", "\x80z", "\xEF\xBF\xBDz.");
  Row("overlong_nul", "\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD.");
  Row("overlong_two_bytes", "\xC1\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD.");
  Row("overlong_three_bytes", "\xE0\x9F\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  Row("overlong_four_bytes", "\xF0\x8F\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  Row("shortest_three_bytes_samaritan", "\xE0\xA0\x80", "\xE2\x80\x8E\xE0\xA0\x80.");
  Row("encoded_high_surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  Row("encoded_low_surrogate", "\xED\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  Row("last_before_surrogates", "\xED\x9F\xBF", "\xED\x9F\xBF.");
  Row("above_largest_code_point", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  Row("lead_f5", "\xF5\x80\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  Row("bytes_fe_ff", "\xFE\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD.");
  Row("cut_short_at_end", "a\xE2\x82", "a\xEF\xBF\xBD\xEF\xBF\xBD.");
  Row("cut_short_before_letter", "\xE2\x82z", "\xEF\xBF\xBD\xEF\xBF\xBDz.");
  Row("four_bytes_cut_short", "\xF0\x9F\x98", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  Row("two_bytes_cut_by_ascii", "\xC3z\xC3", "\xEF\xBF\xBDz\xEF\xBF\xBD.");
  Row("cut_short_by_lead", "\xE2\xD7\x90", "\xE2\x80\x8E\xEF\xBF\xBD\xD7\x90.");
  Row("malformed_then_nul", "\xFF\0"sv, "\xEF\xBF\xBD<U+0000>");
  // a byte order mark at the start is dropped, elsewhere kept
  Row("byte_order_mark_alone", "\xEF\xBB\xBF", "");
  Row("byte_order_mark_first",
      "\xEF\xBB\xBF"
      "a",
      "a.");
  Row("byte_order_mark_twice", "\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF.");
  Row("byte_order_mark_inside", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF.");
  // non-characters and the replacement character are characters like any
  Row("non_characters", "\xEF\xBF\xBE\xEF\xB7\x90\xEF\xBF\xBF", "\xEF\xBF\xBE\xEF\xB7\x90\xEF\xBF\xBF.");
  Row("replacement_character", "\xEF\xBF\xBD", "\xEF\xBF\xBD.");
}

}  // namespace

void TestReadableText::agreesWithQt_data() {
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QByteArray>("shown");  // by ErrorReportUtf8Text, worked out by hand
  WellFormedRows();
  MalformedAndMarkRows();
}

void TestReadableText::agreesWithQt() {
  QFETCH(QByteArray, message);
  QFETCH(QByteArray, shown);
  QCOMPARE(Utf8ErrorReportText(message), shown);
  QCOMPARE(Utf8ErrorReportText(message), QtErrorReportText(message));
  QCOMPARE(QByteArray::fromStdString(ReadableUtf8Text(Bytes(message))), QtReadableText(message));
}

// Texts pieced together from whole characters, lone lead and continuation
// bytes and the marks, so that every kind meets every other.
void TestReadableText::randomBytesAgreeWithQt() {
  constexpr std::string_view kPieces[] = {"a",
                                          ".",
                                          "\0",
                                          "\x7F",
                                          "\xC2\x85",
                                          "\xD0\xB6",
                                          "\xD7\x90",
                                          "\xD8\xA8",
                                          "\xE2\x80\x8E",
                                          "\xE2\x80\x8F",
                                          "\xE2\x80\xAE",
                                          "\xEF\xBB\xBF",
                                          "\xEF\xBF\xBD",
                                          "\xF0\x9F\x98\x80",
                                          "\xF0\x90\xA0\x80",
                                          "\x80",
                                          "\xBF",
                                          "\xC0",
                                          "\xC2",
                                          "\xDF",
                                          "\xE0",
                                          "\xE2",
                                          "\xED",
                                          "\xEF",
                                          "\xF0",
                                          "\xF4",
                                          "\xF5",
                                          "\xFF",
                                          "\xA0",
                                          "\x90"};
  // The same texts in every run, so a failure can be run again.
  std::mt19937 random(21);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> length(0, 12);
  constexpr int kTexts = 50000;
  for (int i = 0; i < kTexts; ++i) {
    QByteArray message;
    for (int n = length(random); n > 0; --n) {
      const std::string_view chosen = kPieces[piece(random)];
      message.append(chosen.data(), qsizetype(chosen.empty() ? 1 : chosen.size()));
    }
    if (Utf8ErrorReportText(message) != QtErrorReportText(message))
      QFAIL(qPrintable("differs for " + message.toHex(' ')));
  }
}

QTEST_APPLESS_MAIN(TestReadableText)
#include "tst_readabletext.moc"
