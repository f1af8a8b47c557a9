// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The command line as the parser gives it to the program, with no
// application object: what each argument list asks for, the values byte for
// byte, and Qt's options rebuilt the way the application object reads them.
// The messages of each usage error, as the program prints them, are checked
// by running it (tst_reportcommand, tests/system/command_line.sh).
#include <QRegularExpression>
#include <QTest>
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

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
