#include "CommandLine.h"

#include <string_view>

namespace {

constexpr std::string_view kHelpText =
    "Usage: vagonetka [--help | --version]\n"
    "\n"
    "Исследование сопротивления движения вагонетки: the laboratory program that\n"
    "computes the resistance coefficients x = h / (L1 + L2) of ten trials, their\n"
    "mean, deviations, standard deviations and the maximum and relative error\n"
    "for a Student coefficient.\n"
    "\n"
    "The program takes no arguments of its own; it starts with its input window.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the program's version and exit\n";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      out << kHelpText;
      return 0;
    }
    if (argument == "--version") {
      out << "vagonetka " << LAB_VERSION << '\n';
      return 0;
    }
  }
  return std::nullopt;
}
