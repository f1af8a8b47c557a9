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

void TestReadableText::agreesWithQt_data() {
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QByteArray>("shown");  // by ErrorReportUtf8Text, worked out by hand
  const auto row = [](const char* name, std::string_view message, std::string_view shown) {
    QTest::newRow(name) << QByteArray(message.data(), qsizetype(message.size()))
                        << QByteArray(shown.data(), qsizetype(shown.size()));
  };
  using namespace std::string_view_literals;
  // the full stop by the last character's UTF-16 unit
  row("empty", "", "");
  row("ends_in_letter", "overflow", "overflow.");
  row("ends_in_full_stop", "Done.", "Done.");
  row("ends_in_parenthesis", "(x)", "(x)");
  row("ends_in_slash", "a/", "a/.");
  row("ends_in_cyrillic", "Ошибка", "Ошибка.");
  row("ends_in_astral_low_surrogate", "a \xF0\x9F\x98\x80", "a \xF0\x9F\x98\x80.");
  row("ends_in_nul_shown_as_code", "a\0"sv, "a<U+0000>");
  row("ends_in_malformed_byte", "a\xFF", "a\xEF\xBF\xBD.");
  // forbidden characters as their codes; a C1 control only when well formed
  row("nul_inside", "'1\0' is"sv, "'1<U+0000>' is.");
  row("tab_cr_lf_del_above_full_stop", "a\tb\r\n\x7F", "a<U+0009>b<U+000D><U+000A><U+007F>.");
  row("ends_in_tab", "a\t", "a<U+0009>");
  row("c1_control_encoded", "a\xC2\x85z", "a<U+0085>z.");
  row("c1_byte_alone", "a\x85z", "a\xEF\xBF\xBDz.");
  row("override_mark",
      "'a\xE2\x80\xAE"
      "b' is",
      "'a<U+202E>b' is.");
  row("isolate_marks", "\xE2\x81\xA6x\xE2\x81\xA9", "<U+2066>x<U+2069>.");
  row("arabic_letter_mark", "\xD8\x9C", "<U+061C>.");
  // right-to-left letters put a mark in front; a right-to-left mark is a code and puts none
  row("hebrew", "'שלום' is", "\xE2\x80\x8E'שלום' is.");
  row("arabic", "ملف", "\xE2\x80\x8Eملف.");
  row("unassigned_hebrew_block_unit", "\xD7\x88", "\xE2\x80\x8E\xD7\x88.");
  row("arabic_digits_are_not_letters", "\xD9\xA1\xD9\xA2", "\xD9\xA1\xD9\xA2.");
  row("right_to_left_mark_alone", "a\xE2\x80\x8F", "a<U+200F>.");
  row("right_to_left_mark_and_letter", "\xE2\x80\x8F\xD7\x90", "\xE2\x80\x8E<U+200F>\xD7\x90.");
  // beyond U+FFFF each surrogate unit counts, and neither is right to left
  row("astral_right_to_left_letter", "\xF0\x90\xA0\x80", "\xF0\x90\xA0\x80.");
  row("largest_code_point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF.");
  // one U+FFFD for each byte that starts no well-formed character, read afresh after it
  row("continuation_alone", "\x80z", "\xEF\xBF\xBDz.");
  row("overlong_nul", "\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD.");
  row("overlong_two_bytes", "\xC1\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD.");
  row("overlong_three_bytes", "\xE0\x9F\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  row("overlong_four_bytes", "\xF0\x8F\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  row("shortest_three_bytes_samaritan", "\xE0\xA0\x80", "\xE2\x80\x8E\xE0\xA0\x80.");
  row("encoded_high_surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  row("encoded_low_surrogate", "\xED\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  row("last_before_surrogates", "\xED\x9F\xBF", "\xED\x9F\xBF.");
  row("above_largest_code_point", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  row("lead_f5", "\xF5\x80\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  row("bytes_fe_ff", "\xFE\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD.");
  row("cut_short_at_end", "a\xE2\x82", "a\xEF\xBF\xBD\xEF\xBF\xBD.");
  row("cut_short_before_letter", "\xE2\x82z", "\xEF\xBF\xBD\xEF\xBF\xBDz.");
  row("four_bytes_cut_short", "\xF0\x9F\x98", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.");
  row("two_bytes_cut_by_ascii", "\xC3z\xC3", "\xEF\xBF\xBDz\xEF\xBF\xBD.");
  row("cut_short_by_lead", "\xE2\xD7\x90", "\xE2\x80\x8E\xEF\xBF\xBD\xD7\x90.");
  row("malformed_then_nul", "\xFF\0"sv, "\xEF\xBF\xBD<U+0000>");
  // a byte order mark at the start is dropped, elsewhere kept
  row("byte_order_mark_alone", "\xEF\xBB\xBF", "");
  row("byte_order_mark_first",
      "\xEF\xBB\xBF"
      "a",
      "a.");
  row("byte_order_mark_twice", "\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF.");
  row("byte_order_mark_inside", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF.");
  // non-characters and the replacement character are characters like any
  row("non_characters", "\xEF\xBF\xBE\xEF\xB7\x90\xEF\xBF\xBF", "\xEF\xBF\xBE\xEF\xB7\x90\xEF\xBF\xBF.");
  row("replacement_character", "\xEF\xBF\xBD", "\xEF\xBF\xBD.");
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
