// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace {

enum class OptionKind { Answer, Report, Qt };

struct KnownOption {
  const char* name;
  const char* valueName;  // empty for an option without a value
  OptionKind kind;
};

constexpr char kHelp[] = "help";
constexpr char kVersion[] = "version";
constexpr char kReport[] = "report";
constexpr char kCoefficient[] = "t";
constexpr char kPdf[] = "pdf";
constexpr char kCsv[] = "csv";
constexpr char kSeparator[] = "separator";

// Qt's own options that the windows keep taking: the general ones of the
// application object and X's display. The desktop entry passes none; they
// are for a user who picks a platform or style by hand, and for the session
// manager's restart (-session).
constexpr auto kOptions = std::to_array<KnownOption>({
    {kHelp, "", OptionKind::Answer},
    {kVersion, "", OptionKind::Answer},
    {kReport, "FILE.csv", OptionKind::Report},
    {kCoefficient, "T", OptionKind::Report},
    {kPdf, "OUT.pdf", OptionKind::Report},
    {kCsv, "OUT.csv", OptionKind::Report},
    {kSeparator, "C", OptionKind::Report},
    {"platform", "NAME", OptionKind::Qt},
    {"platformpluginpath", "PATH", OptionKind::Qt},
    {"platformtheme", "NAME", OptionKind::Qt},
    {"plugin", "NAME", OptionKind::Qt},
    {"style", "NAME", OptionKind::Qt},
    {"stylesheet", "FILE", OptionKind::Qt},
    {"session", "ID", OptionKind::Qt},
    {"display", "NAME", OptionKind::Qt},
    {"qwindowgeometry", "GEOMETRY", OptionKind::Qt},
    {"qwindowicon", "FILE", OptionKind::Qt},
    {"qwindowtitle", "TITLE", OptionKind::Qt},
    {"reverse", "", OptionKind::Qt},
    {"widgetcount", "", OptionKind::Qt},
});

const KnownOption* FindOption(const QString& name) {
  const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                  [&name](const KnownOption& option) { return name == option.name; });
  return found == kOptions.end() ? nullptr : &*found;
}

bool TakesValue(const KnownOption& option) { return *option.valueName != '\0'; }

// The option as the help and the messages spell it: ours with two dashes,
// Qt's with one, as Qt documents them.
std::string Spelling(const KnownOption& option) {
  return (option.kind == OptionKind::Qt ? "-" : "--") + std::string(option.name);
}

// The arguments travel through the parser as Latin-1, one character per
// byte, so that a file name comes back byte for byte even where it is not
// valid UTF-8; the options' names are ASCII either way.
QString FromBytes(const char* bytes) { return QString::fromLatin1(bytes); }
std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

std::string Quoted(const std::string& text) { return "«" + text + "»"; }

// "--pdf=x" -> "pdf"; "-t" -> "t"; "x" -> "" (not an option).
QString OptionName(const QString& argument) {
  if (!argument.startsWith('-') || argument == "-") return {};
  const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
  return name.section('=', 0, 0);
}

// The first argument before "--" that names the unknown option, as typed.
std::string TypedUnknown(const QStringList& arguments, const QString& unknownName) {
  for (const QString& argument : arguments) {
    if (argument == QStringLiteral("--")) break;
    if (OptionName(argument) == unknownName) return ToBytes(argument);
  }
  return "--" + ToBytes(unknownName);
}

[[noreturn]] void ThrowParseError(const QCommandLineParser& parser, const QStringList& arguments) {
  if (!parser.unknownOptionNames().isEmpty())
    throw UsageError("неизвестный аргумент " +
                     Quoted(TypedUnknown(arguments, parser.unknownOptionNames().front())));
  // The parser's other errors name the argument in quotes: a value missing
  // after an option that takes one, or given to one that takes none.
  const QString text = parser.errorText();
  const qsizetype open = text.indexOf('\'');
  const qsizetype close = text.lastIndexOf('\'');
  const KnownOption* option =
      open >= 0 && close > open ? FindOption(OptionName(text.mid(open + 1, close - open - 1))) : nullptr;
  if (option == nullptr) throw UsageError(ToBytes(text));
  if (TakesValue(*option)) throw UsageError("после " + Quoted(Spelling(*option)) + " нет значения");
  throw UsageError(Quoted(Spelling(*option)) + " не принимает значения");
}

class ParsedLine {
 public:
  ParsedLine(int argc, const char* const* argv) {
    for (int i = 0; i < argc; ++i) arguments_ << FromBytes(argv[i]);
    if (arguments_.isEmpty()) arguments_ << QStringLiteral("vagonetka");
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const KnownOption& option : kOptions)
      parser_.addOption(QCommandLineOption(QString::fromLatin1(option.name), QString(),
                                           QString::fromLatin1(option.valueName)));
    if (!parser_.parse(arguments_)) ThrowParseError(parser_, arguments_);
    for (const QString& name : parser_.optionNames()) {
      const KnownOption& option = *FindOption(name);
      if (!TakesValue(option)) continue;
      const QStringList values = parser_.values(name);
      if (option.kind != OptionKind::Qt && values.size() > 1)
        throw UsageError(Quoted(Spelling(option)) + " задан дважды");
      for (const QString& value : values)
        if (FindOption(OptionName(value)) != nullptr)
          throw UsageError("после " + Quoted(Spelling(option)) + " нет значения");
    }
  }

  // The arguments that are no option nor an option's value, in order;
  // `allowed` of them are taken, the next is one too many.
  std::vector<std::string> positional(qsizetype allowed = std::numeric_limits<qsizetype>::max()) const {
    const QStringList names = parser_.positionalArguments();
    if (names.size() > allowed) throw UsageError("лишний аргумент " + Quoted(ToBytes(names.at(allowed))));
    std::vector<std::string> result;
    for (const QString& name : names) result.push_back(ToBytes(name));
    return result;
  }

  bool isSet(const char* name) const { return parser_.isSet(QString::fromLatin1(name)); }
  std::string value(const char* name) const { return ToBytes(parser_.value(QString::fromLatin1(name))); }
  std::optional<std::string> optionalValue(const char* name) const {
    if (!isSet(name)) return std::nullopt;
    return value(name);
  }

  // The options given, each once, in the order first given.
  std::vector<const KnownOption*> given() const {
    std::vector<const KnownOption*> options;
    for (const QString& name : parser_.optionNames()) {
      const KnownOption* option = FindOption(name);
      if (std::find(options.begin(), options.end(), option) == options.end()) options.push_back(option);
    }
    return options;
  }

  // Qt's options as the application object reads them, in the order given.
  std::vector<std::string> windowArguments() const {
    std::vector<std::string> result{ToBytes(arguments_.front())};
    std::map<QString, qsizetype> used;
    for (const QString& name : parser_.optionNames()) {
      const KnownOption& option = *FindOption(name);
      result.push_back(Spelling(option));
      if (TakesValue(option)) result.push_back(ToBytes(parser_.values(name).at(used[name]++)));
    }
    return result;
  }

 private:
  QStringList arguments_;
  QCommandLineParser parser_;
};

CommandLine AnswerOnly(const ParsedLine& line, ProgramAction action) {
  line.positional(0);
  const char* answer = action == ProgramAction::PrintHelp ? kHelp : kVersion;
  for (const KnownOption* option : line.given())
    if (std::string_view(option->name) != answer)
      throw UsageError("«--" + std::string(answer) + "» не сочетается с " + Quoted(Spelling(*option)));
  return {action, {}, {}, {}};
}

CommandLine Report(const ParsedLine& line) {
  for (const KnownOption* option : line.given())
    if (option->kind == OptionKind::Qt)
      throw UsageError(Quoted(Spelling(*option)) + " относится к окнам и не сочетается с «--report»");
  // A digit, a sign or an exponent letter as the separator would make the
  // numbers' texts ambiguous.
  const std::string separator = line.value(kSeparator);
  if (line.isSet(kSeparator) && separator != "," && separator != ".")
    throw UsageError("разделитель " + Quoted(separator) + " должен быть «,» или «.»");
  // The tables after the first are the arguments that are no option.
  std::vector<std::string> tables{line.value(kReport)};
  for (std::string& table : line.positional()) tables.push_back(std::move(table));
  ReportRequest request{std::move(tables), line.optionalValue(kCoefficient), line.optionalValue(kPdf),
                        line.optionalValue(kCsv), line.optionalValue(kSeparator)};
  return {ProgramAction::WriteReport, std::move(request), {}, {}};
}

constexpr std::string_view kUsageText =
    "Использование: vagonetka [ПАРАМЕТР-QT...] [ФАЙЛ.csv]\n"
    "               vagonetka --report ФАЙЛ.csv|ПАПКА [ФАЙЛ.csv|ПАПКА...] [--t КОЭФФИЦИЕНТ]\n"
    "                         [--pdf ОТЧЁТ.pdf] [--csv СВОДКА.csv] [--separator ,|.]\n"
    "               vagonetka --help | --version\n"
    "Подробнее: vagonetka --help";

constexpr std::string_view kHelpText =
    "Usage: vagonetka [QT-OPTION...] [FILE.csv]\n"
    "       vagonetka --report FILE.csv|FOLDER [FILE.csv|FOLDER...] [--t T]\n"
    "                 [--pdf OUT.pdf] [--csv OUT.csv] [--separator ,|.]\n"
    "       vagonetka --help | --version\n"
    "\n"
    "Исследование сопротивления движения вагонетки: the laboratory program that\n"
    "computes the resistance coefficients x = h / (L1 + L2) of ten trials, their\n"
    "mean, deviations, standard deviations and the maximum and relative error\n"
    "for a Student coefficient.\n"
    "\n"
    "Without options the program starts with its input window; given a\n"
    "FILE.csv saved by the program, the window opens it as File > Open does.\n"
    "\n"
    "The lab report of a saved table, with no display needed:\n"
    "  --report FILE.csv  the table saved by the program; reported from the\n"
    "                     values it holds, as the report window reports them\n"
    "  --t T              the Student coefficient, written with the separator;\n"
    "                     without it, each table's own, as saved with it\n"
    "  --pdf OUT.pdf      write the report as a one-page PDF instead of text to\n"
    "                     standard output; never over a table given\n"
    "  --separator C      the decimal separator, \",\" or \".\"; the locale's by default\n"
    "\n"
    "A class summary, one row per table, when more than one table is given, a\n"
    "folder (its .csv files, any case, in name order; not its subfolders) or\n"
    "--csv; a table that cannot be reported gets its row with the reason:\n"
    "  --csv OUT.csv      write the summary as CSV, as the program writes tables\n"
    "  --pdf OUT.pdf      write the summary page, then each table's report page\n"
    "                     (without --csv and --pdf: the summary as text)\n"
    "\n"
    "  --help             print this text and exit\n"
    "  --version          print the program's version and exit\n"
    "\n"
    "Qt's options for the windows (not with --report, --help or --version):\n";

constexpr std::string_view kHelpEnd =
    "\n"
    "A value follows its option as the next argument or after \"=\" (--t=2,3).\n"
    "\n"
    "Exit status: 0 done; 1 a table gave no result (it could not be read, its\n"
    "coefficients are not calculated from its measurements, or the calculation\n"
    "stops), the coefficient is not a number or the output could not be\n"
    "written; 2 the command line is wrong.\n";

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  const ParsedLine line(argc, argv);
  if (line.isSet(kHelp)) return AnswerOnly(line, ProgramAction::PrintHelp);
  if (line.isSet(kVersion)) return AnswerOnly(line, ProgramAction::PrintVersion);
  if (line.isSet(kReport)) return Report(line);
  for (const KnownOption* option : line.given())
    if (option->kind == OptionKind::Report)
      throw UsageError(Quoted(Spelling(*option)) + " задаётся только вместе с «--report»");
  const std::vector<std::string> files = line.positional(1);
  // "-" is what standard input looks like on a command line; the program reads no table from there.
  if (!files.empty() && files.front() == "-") throw UsageError("лишний аргумент «-»");
  return {
      ProgramAction::StartWindows, {}, line.windowArguments(), files.empty() ? std::string() : files.front()};
}

std::string HelpText() {
  // Qt's options from the table the parser takes, so the two never differ.
  constexpr std::size_t kLineWidth = 76;
  std::string text(kHelpText);
  std::string line = " ";
  for (const KnownOption& option : kOptions) {
    if (option.kind != OptionKind::Qt) continue;
    std::string entry =
        " " + Spelling(option) + (TakesValue(option) ? " " + std::string(option.valueName) : "");
    if (&option != &kOptions.back()) entry += ',';
    if (line.size() + entry.size() > kLineWidth) {
      text += line + '\n';
      line = " ";
    }
    line += entry;
  }
  return text + line + '\n' + std::string(kHelpEnd);
}

std::string VersionText() { return "vagonetka " LAB_VERSION "\n"; }

std::string_view UsageText() { return kUsageText; }
