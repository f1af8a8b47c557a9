// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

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

const KnownOption* FindOption(std::string_view name) {
  const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                  [name](const KnownOption& option) { return name == option.name; });
  return found == kOptions.end() ? nullptr : &*found;
}

std::size_t IndexOf(const KnownOption& option) { return static_cast<std::size_t>(&option - kOptions.data()); }

bool TakesValue(const KnownOption& option) { return *option.valueName != '\0'; }

// The option as the help and the messages spell it: ours with two dashes,
// Qt's with one, as Qt documents them.
std::string Spelling(const KnownOption& option) {
  return (option.kind == OptionKind::Qt ? "-" : "--") + std::string(option.name);
}

std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

// "--pdf=x" -> "pdf"; "-t" -> "t"; "---t" -> "-t"; "x", "-" -> "" (not an option).
std::string_view OptionName(std::string_view argument) {
  if (!argument.starts_with('-') || argument == "-") return {};
  const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
  return name.substr(0, name.find('='));
}

// The first argument before "--" that names the unknown option, as typed;
// a value that looks like an option counts too. The program's name and the
// arguments that are no option name nothing, not even an empty name ("--=x").
std::string TypedUnknown(const std::vector<std::string>& arguments, std::string_view unknownName) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") break;
    if (argument.starts_with('-') && argument != "-" && OptionName(argument) == unknownName) return argument;
  }
  return "--" + std::string(unknownName);
}

// The arguments are bytes throughout, so a file name comes back byte for
// byte even where it is not valid UTF-8; the options' names are ASCII.
class ParsedLine {
 public:
  ParsedLine(int argc, const char* const* argv) : arguments_(argv, argv + std::max(argc, 0)) {
    if (arguments_.empty()) arguments_.emplace_back("vagonetka");
    read();
    if (!unknown_.empty())
      throw UsageError("неизвестный аргумент " + Quoted(TypedUnknown(arguments_, unknown_.front())));
    // Of the faults in values the last one is named: only the last argument
    // can lack its value, the others are values given to a flag.
    if (valueFault_ != nullptr) {
      if (TakesValue(*valueFault_))
        throw UsageError("после " + Quoted(Spelling(*valueFault_)) + " нет значения");
      throw UsageError(Quoted(Spelling(*valueFault_)) + " не принимает значения");
    }
    for (const KnownOption* option : found_) {
      if (!TakesValue(*option)) continue;
      const std::vector<std::string>& values = values_[IndexOf(*option)];
      if (option->kind != OptionKind::Qt && values.size() > 1)
        throw UsageError(Quoted(Spelling(*option)) + " задан дважды");
      for (const std::string& value : values)
        if (FindOption(OptionName(value)) != nullptr)
          throw UsageError("после " + Quoted(Spelling(*option)) + " нет значения");
    }
  }

  // The arguments that are no option nor an option's value, in order;
  // `allowed` of them are taken, the next is one too many.
  std::vector<std::string> positional(std::size_t allowed = std::numeric_limits<std::size_t>::max()) const {
    if (positional_.size() > allowed) throw UsageError("лишний аргумент " + Quoted(positional_.at(allowed)));
    return positional_;
  }

  bool isSet(const char* name) const {
    return std::any_of(found_.begin(), found_.end(),
                       [name](const KnownOption* option) { return std::string_view(option->name) == name; });
  }
  // The last value given, or "" for an option not given.
  std::string value(const char* name) const {
    const std::vector<std::string>& values = values_[IndexOf(*FindOption(name))];
    return values.empty() ? std::string() : values.back();
  }
  std::optional<std::string> optionalValue(const char* name) const {
    if (!isSet(name)) return std::nullopt;
    return value(name);
  }

  // The options given, each once, in the order first given.
  std::vector<const KnownOption*> given() const {
    std::vector<const KnownOption*> options;
    for (const KnownOption* option : found_)
      if (std::find(options.begin(), options.end(), option) == options.end()) options.push_back(option);
    return options;
  }

  // Qt's options as the application object reads them, in the order given.
  std::vector<std::string> windowArguments() const {
    std::vector<std::string> result{arguments_.front()};
    std::array<std::size_t, kOptions.size()> used{};
    for (const KnownOption* option : found_) {
      result.push_back(Spelling(*option));
      if (TakesValue(*option)) result.push_back(values_[IndexOf(*option)].at(used[IndexOf(*option)]++));
    }
    return result;
  }

 private:
  // One dash or two both start a long option; its value follows "=" or is
  // the next argument, whatever that is; "-" is an argument and "--" ends
  // the options. A fault does not stop the reading, so that the first
  // unknown option is named whatever comes after it.
  void read() {
    bool onlyArguments = false;
    for (std::size_t i = 1; i < arguments_.size(); ++i) {
      const std::string& argument = arguments_[i];
      if (onlyArguments || !argument.starts_with('-') || argument == "-") {
        positional_.push_back(argument);
        continue;
      }
      if (argument == "--") {
        onlyArguments = true;
        continue;
      }
      const std::string_view name = OptionName(argument);
      const KnownOption* option = FindOption(name);
      if (option == nullptr) {
        unknown_.emplace_back(name);
        continue;
      }
      found_.push_back(option);
      const std::size_t equals = argument.find('=');
      std::vector<std::string>& values = values_[IndexOf(*option)];
      if (!TakesValue(*option)) {
        if (equals != std::string::npos) valueFault_ = option;
      } else if (equals != std::string::npos) {
        values.push_back(argument.substr(equals + 1));
      } else if (i + 1 < arguments_.size()) {
        values.push_back(arguments_[++i]);
      } else {
        valueFault_ = option;
      }
    }
  }

  std::vector<std::string> arguments_;
  std::vector<const KnownOption*> found_;  // in the order given, again when given again
  std::array<std::vector<std::string>, kOptions.size()> values_;
  std::vector<std::string> positional_;
  std::vector<std::string> unknown_;
  const KnownOption* valueFault_ = nullptr;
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
