// The two questions the program answers from its command line before any
// window exists, so they need no display: --help prints what the program is
// and how it is started, --version its name and version. Started without
// them, the program reads no argument of its own; any other argument is left
// alone, as it always was.
//   {"vagonetka", "--version"}  -> prints "vagonetka 1.0.0", exit status 0
//   {"vagonetka", "file.csv"}   -> nothing printed, the program starts
#pragma once

#include <optional>
#include <ostream>

// The exit status when an option was answered (its text written to `out`),
// or nothing when the program should start as usual.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out);
