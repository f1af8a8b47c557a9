// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The command line as the parser gives it to the program, with no
// application object: what each argument list asks for, the values byte for
// byte, and Qt's options rebuilt the way the application object reads them.
// The messages of each usage error, as the program prints them, are checked
// by running it (tst_reportcommand, tests/system/command_line.sh).
#include <QRegularExpression>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

using Arguments = std::vector<std::string>;
Q_DECLARE_METATYPE(Arguments)
Q_DECLARE_METATYPE(ProgramAction)

namespace {

CommandLine Parse(Arguments arguments) {
  arguments.insert(arguments.begin(), "vagonetka");
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

QString Text(const std::string& bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

// The tables a report was asked for, one after another with " | " between.
QString Tables(const ReportRequest& report) {
  QStringList tables;
  for (const std::string& table : report.tables) tables << Text(table);
  return tables.join(QStringLiteral(" | "));
}

// The whole outcome of an argument vector, the program's name included, as
// one text: the action and every field it fills, or the usage error's
// message; a value in brackets, byte for byte.
QByteArray Outcome(const Arguments& arguments) {
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  CommandLine line;
  try {
    line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  } catch (const UsageError& error) {
    return QByteArray("usage error: ") + error.what();
  }
  const auto bracketed = [](const std::optional<std::string>& value) {
    return value ? "[" + *value + "]" : std::string("-");
  };
  std::string outcome;
  switch (line.action) {
    case ProgramAction::PrintHelp:
      outcome = "help";
      break;
    case ProgramAction::PrintVersion:
      outcome = "version";
      break;
    case ProgramAction::WriteReport:
      outcome = "report";
      for (const std::string& table : line.report.tables) outcome += " [" + table + "]";
      outcome += " t" + bracketed(line.report.coefficient) + " pdf" + bracketed(line.report.pdf) + " csv" +
                 bracketed(line.report.csv) + " separator" + bracketed(line.report.separator);
      break;
    case ProgramAction::StartWindows:
      outcome = "windows file[" + line.tableFile + "]";
      for (const std::string& argument : line.windowArguments) outcome += " [" + argument + "]";
      break;
  }
  return QByteArray::fromStdString(outcome);
}

}  // namespace

class TestCommandLine : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void accepted_data();
  void accepted();
  void summaryFile();
  void refused_data();
  void refused();
  void tableFileForTheWindows_data();
  void tableFileForTheWindows();
  void helpNamesOnlyOptionsTheParserTakes();
  void outcomes_data();
  void outcomes();
};

void TestCommandLine::accepted_data() {
  QTest::addColumn<Arguments>("arguments");
  QTest::addColumn<ProgramAction>("action");
  QTest::addColumn<Arguments>("report");  // tables (" | " between), t, pdf, separator; "-" where not given
  QTest::addColumn<Arguments>("windowArguments");
  const Arguments noReport{"", "-", "-", "-"};
  const Arguments programOnly{"vagonetka"};

  // the windows, with Qt's options in the order given, each as "-name" "value"
  QTest::newRow("nothing") << Arguments{} << ProgramAction::StartWindows << noReport << programOnly;
  QTest::newRow("qt_options") << Arguments{"--platform=xcb", "-plugin", "a", "-reverse",
                                           "-plugin=b",      "-style",  "-x"}
                              << ProgramAction::StartWindows << noReport
                              << Arguments{"vagonetka", "-platform", "xcb", "-plugin", "a",
                                           "-reverse",  "-plugin",   "b",   "-style",  "-x"};
  QTest::newRow("help") << Arguments{"--help"} << ProgramAction::PrintHelp << noReport << Arguments{};
  QTest::newRow("version_one_dash") << Arguments{"-version"} << ProgramAction::PrintVersion << noReport
                                    << Arguments{};
  // the report: a value as the next argument or after "=", whatever it holds
  QTest::newRow("report") << Arguments{"--report", "a.csv", "--t", "2,3"} << ProgramAction::WriteReport
                          << Arguments{"a.csv", "2,3", "-", "-"} << Arguments{};
  QTest::newRow("report_all_after_equals")
      << Arguments{"--separator=.", "--pdf=o.pdf", "--t=2.3", "--report=a.csv"} << ProgramAction::WriteReport
      << Arguments{"a.csv", "2.3", "o.pdf", "."} << Arguments{};
  QTest::newRow("value_with_equals") << Arguments{"--report", "a=b.csv", "--t=x=1"}
                                     << ProgramAction::WriteReport << Arguments{"a=b.csv", "x=1", "-", "-"}
                                     << Arguments{};
  QTest::newRow("negative_t") << Arguments{"--report", "a.csv", "--t", "-2,3"} << ProgramAction::WriteReport
                              << Arguments{"a.csv", "-2,3", "-", "-"} << Arguments{};
  QTest::newRow("dash_file_name") << Arguments{"--report", "-a.csv", "--t", "1", "--pdf", "--x"}
                                  << ProgramAction::WriteReport << Arguments{"-a.csv", "1", "--x", "-"}
                                  << Arguments{};
  QTest::newRow("empty_values") << Arguments{"--report=", "--t="} << ProgramAction::WriteReport
                                << Arguments{"", "", "-", "-"} << Arguments{};
  // without --t the report takes the t saved in the file; an empty --t is still given
  QTest::newRow("report_without_t") << Arguments{"--report", "a.csv", "--pdf", "o.pdf"}
                                    << ProgramAction::WriteReport << Arguments{"a.csv", "-", "o.pdf", "-"}
                                    << Arguments{};
  // the arguments that are no option are more tables, in the order given
  QTest::newRow("more_tables") << Arguments{"--report", "a.csv", "b.csv", "--t", "1", "c", "--", "--d.csv"}
                               << ProgramAction::WriteReport
                               << Arguments{"a.csv | b.csv | c | --d.csv", "1", "-", "-"} << Arguments{};
  QTest::newRow("tables_before_report")
      << Arguments{"x.csv", "--t", "1", "--report", "folder"} << ProgramAction::WriteReport
      << Arguments{"folder | x.csv", "1", "-", "-"} << Arguments{};
  // a file name that is no valid UTF-8 comes back as it was given
  QTest::newRow("file_name_bytes") << Arguments{"--report", "\xff\xfe\x80.csv", "--t", "1",
                                                "--pdf",    "\xd0.pdf"}
                                   << ProgramAction::WriteReport
                                   << Arguments{"\xff\xfe\x80.csv", "1", "\xd0.pdf", "-"} << Arguments{};
}

void TestCommandLine::accepted() {
  QFETCH(Arguments, arguments);
  QFETCH(ProgramAction, action);
  QFETCH(Arguments, report);
  QFETCH(Arguments, windowArguments);
  const CommandLine line = Parse(arguments);
  QCOMPARE(line.action, action);
  QCOMPARE(Tables(line.report), Text(report[0]));
  QCOMPARE(Text(line.report.coefficient.value_or("-")), Text(report[1]));
  QCOMPARE(Text(line.report.pdf.value_or("-")), Text(report[2]));
  QCOMPARE(Text(line.report.separator.value_or("-")), Text(report[3]));
  QVERIFY(!line.report.csv.has_value());
  QCOMPARE(line.windowArguments, windowArguments);
}

// "vagonetka FILE.csv": the windows start and open the file, the name byte
// for byte, beside Qt's options; after "--" even a name that looks like one.
void TestCommandLine::tableFileForTheWindows_data() {
  QTest::addColumn<Arguments>("arguments");
  QTest::addColumn<QByteArray>("tableFile");
  QTest::addColumn<Arguments>("windowArguments");
  QTest::newRow("none") << Arguments{} << QByteArray() << Arguments{"vagonetka"};
  QTest::newRow("file") << Arguments{"опыт 1.csv"} << QByteArray("опыт 1.csv") << Arguments{"vagonetka"};
  QTest::newRow("after_qt_option") << Arguments{"-platform", "xcb", "/tmp/a.csv"} << QByteArray("/tmp/a.csv")
                                   << Arguments{"vagonetka", "-platform", "xcb"};
  QTest::newRow("before_qt_option") << Arguments{"a.csv", "-reverse"} << QByteArray("a.csv")
                                    << Arguments{"vagonetka", "-reverse"};
  QTest::newRow("dash_name_after_double_dash")
      << Arguments{"--", "-a.csv"} << QByteArray("-a.csv") << Arguments{"vagonetka"};
  QTest::newRow("stray_bytes") << Arguments{"\xff\xfe.csv"} << QByteArray("\xff\xfe.csv")
                               << Arguments{"vagonetka"};
}

void TestCommandLine::tableFileForTheWindows() {
  QFETCH(Arguments, arguments);
  QFETCH(QByteArray, tableFile);
  QFETCH(Arguments, windowArguments);
  const CommandLine line = Parse(arguments);
  QCOMPARE(line.action, ProgramAction::StartWindows);
  QCOMPARE(QByteArray::fromStdString(line.tableFile), tableFile);
  QCOMPARE(line.windowArguments, windowArguments);
}

// --csv names the summary's file, with --report only.
void TestCommandLine::summaryFile() {
  const CommandLine line = Parse({"--csv=class.csv", "--report", "a", "--t", "1", "--pdf", "class.pdf"});
  QCOMPARE(line.action, ProgramAction::WriteReport);
  QCOMPARE(Text(line.report.csv.value_or("-")), QStringLiteral("class.csv"));
  QCOMPARE(Text(line.report.pdf.value_or("-")), QStringLiteral("class.pdf"));
}

void TestCommandLine::refused_data() {
  QTest::addColumn<Arguments>("arguments");
  QTest::addColumn<QByteArray>("message");  // the bytes, so a file name's stray byte stays as given
  // a value that is one of the options, in any spelling, is a value forgotten
  QTest::newRow("t_then_report") << Arguments{"--t", "--report"} << QByteArray("после «--t» нет значения");
  QTest::newRow("pdf_then_help_one_dash")
      << Arguments{"--report", "a", "--t", "1", "--pdf", "-help"} << QByteArray("после «--pdf» нет значения");
  QTest::newRow("pdf_equals_option") << Arguments{"--report", "a", "--t", "1", "--pdf=--version"}
                                     << QByteArray("после «--pdf» нет значения");
  QTest::newRow("qt_option_then_option")
      << Arguments{"-platform", "--report=a"} << QByteArray("после «-platform» нет значения");
  QTest::newRow("unknown_as_typed") << Arguments{"-colour=red"}
                                    << QByteArray("неизвестный аргумент «-colour=red»");
  // one table for the windows, none beside the answers
  QTest::newRow("second_file_stray_bytes")
      << Arguments{"a.csv", "\xff.csv"} << QByteArray("лишний аргумент «\xff.csv»");
  QTest::newRow("standard_input") << Arguments{"-"} << QByteArray("лишний аргумент «-»");
  QTest::newRow("file_beside_help") << Arguments{"--help", "a.csv"} << QByteArray("лишний аргумент «a.csv»");
  QTest::newRow("mistyped_option_beside_file")
      << Arguments{"a.csv", "--reprot"} << QByteArray("неизвестный аргумент «--reprot»");
  QTest::newRow("report_twice") << Arguments{"--report", "a", "--report=b", "--t", "1"}
                                << QByteArray("«--report» задан дважды");
  QTest::newRow("csv_without_report")
      << Arguments{"--csv", "a.csv"} << QByteArray("«--csv» задаётся только вместе с «--report»");
  QTest::newRow("csv_twice") << Arguments{"--report", "a", "--t", "1", "--csv", "a", "--csv=b"}
                             << QByteArray("«--csv» задан дважды");
  QTest::newRow("separator_without_report")
      << Arguments{"--separator", ","} << QByteArray("«--separator» задаётся только вместе с «--report»");
  QTest::newRow("version_beside_report") << Arguments{"--report", "a", "--t", "1", "--version"}
                                         << QByteArray("«--version» не сочетается с «--report»");
  QTest::newRow("flag_with_value") << Arguments{"-reverse=yes"}
                                   << QByteArray("«-reverse» не принимает значения");
}

void TestCommandLine::refused() {
  QFETCH(Arguments, arguments);
  QFETCH(QByteArray, message);
  try {
    Parse(arguments);
    QFAIL("no usage error");
  } catch (const UsageError& error) {
    QCOMPARE(QByteArray(error.what()), message);
  }
}

// Every option the help names, with the value it shows, is one the parser
// takes; and the help names the report's options and the answers.
void TestCommandLine::helpNamesOnlyOptionsTheParserTakes() {
  const QString help = QString::fromStdString(HelpText());
  static const QRegularExpression named(QStringLiteral("(?:^|[ ,\\[])(--?[a-z]+)(?: ([A-Z][A-Z.a-z]*))?"),
                                        QRegularExpression::MultilineOption);
  QStringList seen;
  for (auto match = named.globalMatch(help); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    const QString option = found.captured(1);
    if (seen.contains(option)) continue;
    seen << option;
    Arguments arguments{option.toStdString()};
    if (found.hasCaptured(2)) arguments.push_back(found.captured(2).toStdString());
    if (option == "--report") arguments.insert(arguments.end(), {"--t", "1"});
    if (option == "--t" || option == "--pdf" || option == "--csv" || option == "--separator") {
      arguments = {"--report", "a.csv", "--t", "1"};
      if (option != "--t")
        arguments.insert(arguments.end(), {option.toStdString(), option == "--separator" ? "," : "o"});
    }
    try {
      Parse(arguments);
    } catch (const UsageError& error) {
      QFAIL(qPrintable(option + ": " + QString::fromUtf8(error.what())));
    }
  }
  for (const char* option :
       {"--report", "--t", "--pdf", "--csv", "--separator", "--help", "--version", "-platform"})
    QVERIFY2(seen.contains(option), option);
}

namespace {

void Row(const char* name, const Arguments& arguments, const char* outcome) {
  QTest::newRow(name) << arguments << QByteArray(outcome);
}

// The program's name, "--", "-" and empty arguments.
void SpellingRowsOfDashes() {
  // the program's name as given, or the program's own when there is none
  Row("no_arguments_at_all", {}, "windows file[] [vagonetka]");
  Row("program_path", {"/usr/bin/vagonetka"}, "windows file[] [/usr/bin/vagonetka]");
  Row("program_name_like_option", {"-x", "-reverse"}, "windows file[] [-x] [-reverse]");
  // "--" ends the options, "-" is an argument, "" a file name
  Row("double_dash_alone", {"v", "--"}, "windows file[] [v]");
  Row("double_dash_file", {"v", "--", "--report"}, "windows file[--report] [v]");
  Row("double_dash_twice", {"v", "--", "--", "x"}, "usage error: лишний аргумент «x»");
  Row("double_dash_then_dash", {"v", "--", "-"}, "usage error: лишний аргумент «-»");
  Row("single_dash", {"v", "-"}, "usage error: лишний аргумент «-»");
  Row("empty_file_name", {"v", ""}, "windows file[] [v]");
  Row("empty_then_file", {"v", "", "a"}, "usage error: лишний аргумент «a»");
  Row("file_then_double_dash_file", {"v", "a", "--", "b"}, "usage error: лишний аргумент «b»");
}

// Options and their values in each spelling.
void SpellingRowsOfValues() {
  // one dash or two name the same option; a value after "=" or as the next argument
  Row("report_one_dash", {"v", "-report", "a", "-t", "1"}, "report [a] t[1] pdf- csv- separator-");
  Row("report_equals", {"v", "--report=a", "-t=1"}, "report [a] t[1] pdf- csv- separator-");
  Row("value_after_first_equals", {"v", "--report=a=b", "--t==1"}, "report [a=b] t[=1] pdf- csv- separator-");
  Row("empty_values_after_equals", {"v", "--report=", "--t=", "--csv=", "--pdf="},
      "report [] t[] pdf[] csv[] separator-");
  Row("value_double_dash", {"v", "--report", "--", "b"}, "report [--] [b] t- pdf- csv- separator-");
  Row("value_single_dash", {"v", "--report", "a", "--t", "-"}, "report [a] t[-] pdf- csv- separator-");
  Row("value_unknown_option", {"v", "--t", "--bogus", "--report", "a"},
      "report [a] t[--bogus] pdf- csv- separator-");
  Row("value_three_dashes", {"v", "--report", "---t"}, "report [---t] t- pdf- csv- separator-");
  Row("value_empty", {"v", "--report", "", "--t", ""}, "report [] t[] pdf- csv- separator-");
  Row("qt_option_two_dashes", {"v", "--reverse", "--style", "fusion"},
      "windows file[] [v] [-reverse] [-style] [fusion]");
  Row("qt_value_double_dash", {"v", "-platform", "--", "a"}, "windows file[a] [v] [-platform] [--]");
  Row("qt_value_empty", {"v", "--platform="}, "windows file[] [v] [-platform] []");
  Row("qt_options_repeated_in_order",
      {"v", "-plugin", "a", "-session=s", "-plugin=b", "-reverse", "-reverse"},
      "windows file[] [v] [-plugin] [a] [-session] [s] [-plugin] [b] [-reverse] [-reverse]");
  Row("every_qt_option",
      {"v",
       "-platform",
       "1",
       "-platformpluginpath",
       "2",
       "-platformtheme",
       "3",
       "-plugin",
       "4",
       "-style",
       "5",
       "-stylesheet",
       "6",
       "-session",
       "7",
       "-display",
       "8",
       "-qwindowgeometry",
       "9",
       "-qwindowicon",
       "10",
       "-qwindowtitle",
       "a b",
       "-reverse",
       "-widgetcount",
       "f"},
      "windows file[f] [v] [-platform] [1] [-platformpluginpath] [2] [-platformtheme] [3] [-plugin] [4] "
      "[-style] [5] [-stylesheet] [6] [-session] [7] [-display] [8] [-qwindowgeometry] [9] [-qwindowicon] "
      "[10] [-qwindowtitle] [a b] [-reverse] [-widgetcount]");
}

// Unknown options, and values missing or given to a flag.
void UnknownAndValueFaultRows() {
  // unknown options, named as first typed, the whole argument; case counts
  Row("unknown_two_dashes", {"v", "--bogus"}, "usage error: неизвестный аргумент «--bogus»");
  Row("unknown_capital", {"v", "--Report", "a"}, "usage error: неизвестный аргумент «--Report»");
  Row("unknown_longer_name", {"v", "--reportx", "a"}, "usage error: неизвестный аргумент «--reportx»");
  Row("unknown_short_glued_value", {"v", "-t2"}, "usage error: неизвестный аргумент «-t2»");
  Row("unknown_three_dashes", {"v", "---t"}, "usage error: неизвестный аргумент «---t»");
  Row("unknown_with_value", {"v", "-colour=red", "x"}, "usage error: неизвестный аргумент «-colour=red»");
  Row("unknown_first_of_two", {"v", "--foo", "--bar"}, "usage error: неизвестный аргумент «--foo»");
  Row("unknown_before_missing_value", {"v", "--foo", "--t"}, "usage error: неизвестный аргумент «--foo»");
  Row("unknown_before_unexpected_value", {"v", "--help=1", "--foo"},
      "usage error: неизвестный аргумент «--foo»");
  Row("unknown_after_answer", {"v", "--help", "--foo"}, "usage error: неизвестный аргумент «--foo»");
  Row("unknown_after_double_dash_is_file", {"v", "--", "--foo"}, "windows file[--foo] [v]");
  // the message quotes the first argument of that name, even one read as a value
  Row("unknown_named_by_earlier_value", {"v", "--t", "-foo", "-foo=3"},
      "usage error: неизвестный аргумент «-foo»");
  Row("unknown_spelled_after_double_dash_value", {"v", "--t", "--", "-zzz"},
      "usage error: неизвестный аргумент «--zzz»");
  Row("unknown_empty_name", {"v", "--=x"}, "usage error: неизвестный аргумент «--=x»");
  Row("unknown_empty_name_one_dash", {"v", "-=", "a"}, "usage error: неизвестный аргумент «-=»");
  Row("unknown_empty_name_dashed_program", {"-x", "a", "--=1"}, "usage error: неизвестный аргумент «--=1»");
  Row("unknown_bytes", {"v", "--\xff\xfe", "-\xd0\xbe"}, "usage error: неизвестный аргумент «--\xff\xfe»");
  Row("unknown_cyrillic", {"v", "--отчёт=a"}, "usage error: неизвестный аргумент «--отчёт=a»");
  // a value missing at the end, or given to an option that takes none; the last such fault counts
  Row("missing_at_end", {"v", "--report"}, "usage error: после «--report» нет значения");
  Row("missing_qt_at_end", {"v", "--platform"}, "usage error: после «-platform» нет значения");
  Row("missing_after_repeated", {"v", "--report", "a", "--t", "1", "--t"},
      "usage error: после «--t» нет значения");
  Row("flag_with_value", {"v", "--help=yes"}, "usage error: «--help» не принимает значения");
  Row("flag_with_empty_value", {"v", "-reverse="}, "usage error: «-reverse» не принимает значения");
  Row("qt_flag_with_value", {"v", "--widgetcount=3"}, "usage error: «-widgetcount» не принимает значения");
  Row("last_unexpected_value_counts", {"v", "--help=1", "-reverse=2"},
      "usage error: «-reverse» не принимает значения");
  Row("missing_after_unexpected", {"v", "-reverse=1", "--t"}, "usage error: после «--t» нет значения");
}

// Values that are options, options given twice, the answers.
void ValueOptionTwiceAndAnswerRows() {
  // a value that is one of the options, in any spelling, counts as missing
  Row("value_option_two_dashes", {"v", "--t", "--report"}, "usage error: после «--t» нет значения");
  Row("value_option_one_dash", {"v", "--report", "a", "--pdf", "-help"},
      "usage error: после «--pdf» нет значения");
  Row("value_option_after_equals", {"v", "--report", "a", "--pdf=--version"},
      "usage error: после «--pdf» нет значения");
  Row("value_option_with_equals", {"v", "--report", "a", "--t", "-t=5"},
      "usage error: после «--t» нет значения");
  Row("value_qt_option", {"v", "-style", "-reverse"}, "usage error: после «-style» нет значения");
  Row("value_option_first_given_named", {"v", "--pdf", "-t", "--t", "1", "--report", "a"},
      "usage error: после «--pdf» нет значения");
  Row("value_option_beside_bad_separator", {"v", "--report", "a", "--separator", "x", "--csv", "-pdf"},
      "usage error: после «--csv» нет значения");
  // an option of the report twice; checked before its values
  Row("report_twice", {"v", "--report", "a", "--report=b"}, "usage error: «--report» задан дважды");
  Row("t_twice_second_value_option", {"v", "--t", "--report", "--t", "1"}, "usage error: «--t» задан дважды");
  Row("twice_after_value_option", {"v", "--pdf", "-t", "--t", "1", "--t", "2", "--report", "a"},
      "usage error: после «--pdf» нет значения");
  Row("twice_named_first", {"v", "--csv", "1", "--t", "1", "--t", "2", "--csv", "2", "--report", "a"},
      "usage error: «--csv» задан дважды");
  // the answers alone
  Row("help", {"v", "--help"}, "help");
  Row("help_twice", {"v", "--help", "-help"}, "help");
  Row("help_then_double_dash", {"v", "--help", "--"}, "help");
  Row("version_one_dash", {"v", "-version"}, "version");
  Row("help_before_version", {"v", "--help", "--version"},
      "usage error: «--help» не сочетается с «--version»");
  Row("version_before_help", {"v", "--version", "--help"},
      "usage error: «--help» не сочетается с «--version»");
  Row("help_beside_file", {"v", "a", "--help"}, "usage error: лишний аргумент «a»");
  Row("help_beside_file_and_t", {"v", "--t", "1", "--help", "a"}, "usage error: лишний аргумент «a»");
  Row("help_beside_t", {"v", "--t", "1", "--help"}, "usage error: «--help» не сочетается с «--t»");
  Row("version_beside_qt", {"v", "-platform", "x", "-version"},
      "usage error: «--version» не сочетается с «-platform»");
  Row("version_beside_report", {"v", "--version", "--report", "a"},
      "usage error: «--version» не сочетается с «--report»");
  Row("help_after_double_dash_is_file", {"v", "--", "--help"}, "windows file[--help] [v]");
}

// The report, the windows, and bytes that are no UTF-8.
void ReportWindowsAndByteRows() {
  // the report: more tables are the arguments that are no option, in order
  Row("report_tables_in_order", {"v", "x", "--report", "a", "b", "--t", "1", "-", "--", "--c", "-t"},
      "report [a] [x] [b] [-] [--c] [-t] t[1] pdf- csv- separator-");
  Row("report_all_options", {"v", "--csv", "c", "--separator=.", "--pdf", "p", "--report", "a"},
      "report [a] t- pdf[p] csv[c] separator[.]");
  Row("report_separator_comma", {"v", "--report", "a", "--separator", ","},
      "report [a] t- pdf- csv- separator[,]");
  Row("report_bad_separator", {"v", "--report", "a", "--separator", ";"},
      "usage error: разделитель «;» должен быть «,» или «.»");
  Row("report_empty_separator", {"v", "--report", "a", "--separator="},
      "usage error: разделитель «» должен быть «,» или «.»");
  Row("report_two_character_separator", {"v", "--report", "a", "--separator", ".,"},
      "usage error: разделитель «.,» должен быть «,» или «.»");
  Row("report_with_qt_option", {"v", "--report", "a", "-platform", "x"},
      "usage error: «-platform» относится к окнам и не сочетается с «--report»");
  Row("report_qt_option_before_bad_separator", {"v", "--separator", "x", "-reverse", "--report", "a"},
      "usage error: «-reverse» относится к окнам и не сочетается с «--report»");
  // the report's options without --report, named in the order given
  Row("t_without_report", {"v", "--t", "1"}, "usage error: «--t» задаётся только вместе с «--report»");
  Row("t_one_dash_without_report", {"v", "-t", "1"},
      "usage error: «--t» задаётся только вместе с «--report»");
  Row("csv_after_qt_option", {"v", "-platform", "x", "--csv", "c", "--t", "1"},
      "usage error: «--csv» задаётся только вместе с «--report»");
  Row("report_option_before_second_file", {"v", "a", "b", "--separator", ","},
      "usage error: «--separator» задаётся только вместе с «--report»");
  // the windows: one table, beside Qt's options anywhere
  Row("file_between_qt_options", {"v", "-style", "s", "a.csv", "-reverse"},
      "windows file[a.csv] [v] [-style] [s] [-reverse]");
  Row("second_file", {"v", "-reverse", "a.csv", "b.csv"}, "usage error: лишний аргумент «b.csv»");
  // bytes that are no UTF-8 come back as given, in names, values and messages
  Row("bytes_file", {"v\xff", "\xff\xfe.csv", "-platform", "\x80"},
      "windows file[\xff\xfe.csv] [v\xff] [-platform] [\x80]");
  Row("bytes_report", {"v", "--report=\xd0", "\xe2\x82", "--t", "\xc0\xaf", "--pdf", "\xed\xa0\x80"},
      "report [\xd0] [\xe2\x82] t[\xc0\xaf] pdf[\xed\xa0\x80] csv- separator-");
  Row("bytes_second_file", {"v", "a", "\xf0\x9f\x98"}, "usage error: лишний аргумент «\xf0\x9f\x98»");
  Row("bytes_separator", {"v", "--report", "a", "--separator", "\xd9\xab"},
      "usage error: разделитель «\xd9\xab» должен быть «,» или «.»");
}

}  // namespace

// Every branch of the reading, each row the whole argument vector with the
// program's name and its whole outcome: how "--", "-", "=" and one or two
// dashes are read, which of several faults is named, which argument a
// message quotes, and the bytes of values and names as given.
void TestCommandLine::outcomes_data() {
  QTest::addColumn<Arguments>("arguments");
  QTest::addColumn<QByteArray>("outcome");
  SpellingRowsOfDashes();
  SpellingRowsOfValues();
  UnknownAndValueFaultRows();
  ValueOptionTwiceAndAnswerRows();
  ReportWindowsAndByteRows();
}

void TestCommandLine::outcomes() {
  QFETCH(Arguments, arguments);
  QFETCH(QByteArray, outcome);
  QCOMPARE(Outcome(arguments), outcome);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
