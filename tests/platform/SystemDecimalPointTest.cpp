// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// Which variables of the environment give the decimal point, and in which
// order, as Qt reads them: a fresh process per environment, since each
// process reads it once (a later change is seen by neither).
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct Environment {
  const char* row;
  std::vector<std::string> variables;  // NAME=VALUE, nothing else is set
};

// What the probe prints in exactly this environment.
std::string ProbeOutput(const std::vector<std::string>& variables) {
  std::vector<char*> environment;
  environment.reserve(variables.size() + 1);
  for (const std::string& variable : variables) environment.push_back(const_cast<char*>(variable.c_str()));
  environment.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  char program[] = LAB_DECIMAL_POINT_PROBE;
  char* arguments[] = {program, nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  std::string output;
  char buffer[256];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  close(pipeEnds[0]);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child || status != 0) return "probe failed: " + output;
  return output;
}

}  // namespace

// Rows: the precedence (LC_ALL over LC_NUMERIC over LANG), empty values,
// the C and POSIX locales, the variables Qt does not read for numbers, and
// names with bytes beyond ASCII.
TEST(SystemDecimalPoint, ReadsTheEnvironmentAsQtDoes) {
  const std::vector<Environment> environments{
      {"nothing set", {}},
      {"LANG", {"LANG=de_DE.UTF-8"}},
      {"LC_NUMERIC over LANG", {"LANG=de_DE.UTF-8", "LC_NUMERIC=en_US.UTF-8"}},
      {"LC_NUMERIC alone", {"LC_NUMERIC=ru_RU.UTF-8"}},
      {"LC_ALL over both", {"LC_ALL=en_US", "LC_NUMERIC=de_DE", "LANG=de_DE"}},
      {"LC_ALL with a comma", {"LC_ALL=ru_RU.UTF-8", "LC_NUMERIC=en_US"}},
      {"empty LC_ALL", {"LC_ALL=", "LC_NUMERIC=de_DE", "LANG=en_US"}},
      {"empty LC_ALL and LC_NUMERIC", {"LC_ALL=", "LC_NUMERIC=", "LANG=de_DE"}},
      {"everything empty", {"LC_ALL=", "LC_NUMERIC=", "LANG="}},
      {"LC_ALL C", {"LC_ALL=C", "LANG=de_DE"}},
      {"LC_ALL POSIX", {"LC_ALL=POSIX", "LANG=de_DE"}},
      {"LC_NUMERIC C.UTF-8", {"LC_NUMERIC=C.UTF-8", "LANG=de_DE"}},
      {"LANG C, LANGUAGE de", {"LANG=C", "LANGUAGE=de"}},
      {"LANGUAGE alone", {"LANGUAGE=de_DE"}},
      {"LANGUAGE longer than LANG", {"LANG=en", "LANGUAGE=en_DK"}},
      {"LC_MESSAGES alone", {"LC_MESSAGES=de_DE"}},
      {"LC_CTYPE alone", {"LC_CTYPE=de_DE"}},
      {"LC_MONETARY alone", {"LC_MONETARY=de_DE"}},
      {"Arabic", {"LANG=ar_EG.UTF-8"}},
      {"Serbian Latin", {"LC_ALL=sr_RS@latin"}},
      {"Latin America", {"LC_NUMERIC=es_419.UTF-8", "LANG=de_DE"}},
      {"Punjabi in Arabic", {"LANG=pa_Arab_PK"}},
      {"hyphen, upper case", {"LANG=EN-DK"}},
      {"unknown", {"LANG=xx_YY.UTF-8"}},
      {"a blank", {"LANG= "}},
      {"UTF-8 letters for a script", {"LANG=de_\xc3\xa9\xc3\xa9_CH"}},
      {"UTF-8 dotless i in a territory", {"LANG=en_F\xc4\xb1"}},
      {"UTF-8 dotted capital I in a language",
       {"LANG=\xc4\xb0"
        "d_ID"}},
      {"a byte that is no UTF-8", {"LC_ALL=de_\xff", "LANG=en_US"}},
  };
  std::set<std::string> qtPoints;
  for (const Environment& environment : environments) {
    // "Qt|program", at start and after the environment changed.
    const std::string output = ProbeOutput(environment.variables);
    const size_t bar = output.find('|'), lineEnd = output.find('\n');
    ASSERT_TRUE(bar < lineEnd && lineEnd != std::string::npos) << environment.row << ": " << output;
    const std::string qt = output.substr(0, bar);
    EXPECT_EQ(output.substr(bar + 1, lineEnd - bar - 1), qt) << environment.row;
    EXPECT_EQ(output.substr(lineEnd + 1), output.substr(0, lineEnd + 1))
        << environment.row << ", after a change";
    qtPoints.insert(qt);
  }
  // The rows tell the variables apart only if they give different points.
  EXPECT_EQ(qtPoints, (std::set<std::string>{".", ",", "٫"}));
}
