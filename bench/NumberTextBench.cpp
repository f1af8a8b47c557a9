// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The number text conversions against the C library doing the same work, one
// pair of benchmarks per class of input: TextToNumber against strtold on the
// same text (with "." for ","), and the formatters against snprintf with the
// format that rounds to the same digits, followed by the same layout.
//
// Benchmarks run in random interleaving by default, so a busy spell of the
// machine falls on both sides of a pair alike. Run with
//   --benchmark_repetitions=N --benchmark_report_aggregates_only=true
// for medians; the ratios of the medians are printed per class at the end.
#include <benchmark/benchmark.h>
#include <locale.h>

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "RandomNumberTexts.h"
#include "WholeNumber.h"
#include "core/errors/Errors.h"
#include "core/number/NumberText.h"

namespace {

constexpr int kPrecision = 5;
constexpr int kFixedDecimals = 10;
constexpr int kGeneralExponentDigits = 10;

struct TextClass {
  const char* name;
  std::vector<std::string> commaTexts;  // for TextToNumber, separator ","
  std::vector<std::string> pointTexts;  // the same texts for strtold
  bool fails = false;                   // texts that neither side can read
};

struct ValueClass {
  const char* name;
  std::vector<long double> values;
};

std::string WithPoint(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

// Texts of 20 to 40 significant digits, as pasted from a calculator.
std::vector<std::string> LongTexts(std::mt19937_64& random) {
  std::vector<std::string> texts;
  for (int i = 0; i < 16; ++i) {
    const std::string digits = RandomDigits(random, 20 + static_cast<int>(random() % 21));
    const auto point = 1 + random() % 3;
    std::string text = i % 2 ? "-" : "";
    text.append(digits, 0, point).append(",").append(digits, point);
    texts.push_back(std::move(text));
  }
  return texts;
}

// Texts of a few digits whose power of ten is beyond 27 either way.
std::vector<std::string> LargePowerTexts(std::mt19937_64& random) {
  std::vector<std::string> texts;
  for (int i = 0; i < 16; ++i) {
    const std::string digits = RandomDigits(random, 1 + static_cast<int>(random() % 8));
    const int power = 28 + static_cast<int>(random() % 4000);
    texts.push_back(digits.substr(0, 1) + "," + digits.substr(1) + "E" + (i % 2 ? "-" : "") +
                    std::to_string(power));
  }
  return texts;
}

// Integers exactly halfway between two neighbouring extended numbers: an even
// lower neighbour keeps it, an odd one goes up.
std::vector<std::string> HalfwayTexts(std::mt19937_64& random) {
  std::vector<std::string> texts;
  for (int i = 0; i < 16; ++i) {
    const std::uint64_t significand = (random() | 1ULL << 63) ^ (i % 2);
    const int shift = static_cast<int>(random() % 60);
    const WideInteger halfway = ((static_cast<WideInteger>(significand) << 1) | 1) << shift;
    texts.push_back(DecimalDigits(halfway));
  }
  return texts;
}

std::vector<TextClass> TextClasses() {
  std::mt19937_64 random(20240611);
  std::vector<TextClass> classes = {
      {"short",
       {"0,0428570", "  1,5  ", "1,2346E5", "-0,0000342000", "12,5", "0,0002680000", "3", "1,03125"},
       {}},
      {"long_digits", LongTexts(random), {}},
      {"large_powers", LargePowerTexts(random), {}},
      {"halfway", HalfwayTexts(random), {}},
      {"range_edge",
       {"3,6E-4951", "1,9E-4951", "5E-4945", "1,23456789E-4940", "3,3621031431120935063E-4932",
        "1,18973149535723176502E4932", "1E4932", "1,1897314953572317E4932"},
       {}},
      // Each side gets the other's separator where the text has one.
      {"invalid",
       {"1.5", "1,5,", "abc", "", "1E5000", "2E4932", "1 000", "+"},
       {"1,5", "1.5.", "abc", "", "1E5000", "2E4932", "1 000", "+"},
       true},
  };
  for (TextClass& textClass : classes) {
    if (!textClass.pointTexts.empty()) continue;
    for (const std::string& text : textClass.commaTexts) textClass.pointTexts.push_back(WithPoint(text));
  }
  return classes;
}

std::vector<ValueClass> ValueClasses() {
  return {
      {"lab", {0.12L / 2.8L, 0.0431250L - 0.0428570L, 0.000268L * 0.000268L, -0.0000342L, 3.4567891L, 12.5L}},
      {"halves", {1.03125L, -1.03125L, 10.3125L, 103.125L, 1031.25L, 10312.5L, 0.00000000005L, 99999.5L}},
      {"large_small", {123456.7L, 1e300L, 1e400L, LDBL_MAX, 3.4e-4932L, 1e-300L, -2.5e-100L, 6.02e23L}},
  };
}

// The C library's side reads with the "C" locale, whatever the process's is.
locale_t CLocaleForLibrary() {
  static locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

// strtold, then the same check of what follows the number as TextToNumber makes.
bool LibraryReads(const std::string& text, long double& value) {
  const char* start = text.c_str();
  char* end = nullptr;
  value = strtold_l(start, &end, CLocaleForLibrary());
  if (end == start) return false;
  while (*end == ' ') ++end;
  return *end == '\0' && std::isfinite(value);
}

// The decimal exponent of the unrounded value and the digits our rounding
// keeps, worked out once per value so the C library's side needs no extra step.
struct FixedPlan {
  long double value;
  int significantDigits;  // 0: the text is zero
  bool scientific;        // too many digits before the point
};

// The power of ten of snprintf's "%Le", from its 'e' to the end of the text:
//   "e+05" -> 5, "e-4951" -> -4951
int PowerAfterE(const char* e) {
  const char* digits = e + 1;
  if (*digits == '+') ++digits;
  const std::optional<int> power = WholeNumber<int>(digits);
  if (!power) {
    std::fprintf(stderr, "number_text_bench: no power of ten in snprintf's \"%s\"\n", e);
    std::exit(2);
  }
  return *power;
}

int DecimalExponent(long double value) {
  if (value == 0 || !std::isfinite(value)) return 0;
  char text[64];
  snprintf(text, sizeof text, "%.17Le", std::fabs(value));
  return PowerAfterE(std::strchr(text, 'e')) + 1;
}

// "d.dddde±X" of snprintf laid out in fixed notation with `decimals` decimals.
std::string FixedLayout(const char* scientific, int decimals) {
  const bool negative = scientific[0] == '-';
  if (negative) ++scientific;
  std::string digits(1, scientific[0]);
  const char* rest = scientific + 1;
  if (*rest == '.') {
    for (++rest; *rest >= '0' && *rest <= '9'; ++rest) digits += *rest;
  }
  const int exponent = PowerAfterE(rest) + 1;
  std::string text = negative ? "-" : "";
  if (exponent > 0) {
    text.append(digits, 0, static_cast<std::size_t>(exponent));
    if (digits.size() < static_cast<std::size_t>(exponent)) text.append(exponent - digits.size(), '0');
  } else {
    text += '0';
  }
  text += ',';
  std::string fraction(static_cast<std::size_t>(std::clamp(-exponent, 0, decimals)), '0');
  if (static_cast<int>(digits.size()) > std::max(exponent, 0)) fraction.append(digits, std::max(exponent, 0));
  fraction.resize(static_cast<std::size_t>(decimals), '0');
  return text + fraction;
}

// "d.dddde±X" laid out in general notation: plain from 1E-4 to below 1E5.
std::string GeneralLayout(const char* scientific) {
  const bool negative = scientific[0] == '-';
  if (negative) ++scientific;
  std::string digits(1, scientific[0]);
  const char* rest = scientific + 1;
  if (*rest == '.') {
    for (++rest; *rest >= '0' && *rest <= '9'; ++rest) digits += *rest;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = PowerAfterE(rest) + 1;
  std::string text = negative ? "-" : "";
  if (exponent >= -3 && exponent <= kPrecision) {
    if (exponent > 0) {
      text.append(digits, 0, static_cast<std::size_t>(exponent));
      if (digits.size() < static_cast<std::size_t>(exponent)) text.append(exponent - digits.size(), '0');
      if (digits.size() > static_cast<std::size_t>(exponent)) text += ',' + digits.substr(exponent);
    } else {
      text += "0," + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    }
    return text;
  }
  text += digits.substr(0, 1);
  if (digits.size() > 1) text += ',' + digits.substr(1);
  text += 'E' + std::to_string(exponent - 1);
  return text;
}

// What the program must do with a text it cannot read is raise EConvertError;
// strtold only says so. For texts that fail, the fair counterpart reads with
// strtold and raises the same error, from a function of its own as
// TextToNumber does, so both sides unwind the same frames.
[[gnu::noinline]] long double LibraryReadsOrRaises(const std::string& pointText,
                                                   const std::string& commaText) {
  long double value = 0;
  if (!LibraryReads(pointText, value)) throw EConvertError(commaText);
  return value;
}

void RegisterTextClass(const TextClass& textClass) {
  benchmark::RegisterBenchmark(
      (std::string("TextToNumber/") + textClass.name).c_str(), [textClass](benchmark::State& state) {
        SetDecimalSeparator(",");
        for (auto _ : state) {
          for (const std::string& text : textClass.commaTexts) {
            try {
              benchmark::DoNotOptimize(TextToNumber(text));
            } catch (const EConvertError&) {
              benchmark::ClobberMemory();
            }
          }
        }
        state.SetItemsProcessed(state.iterations() * static_cast<long>(textClass.commaTexts.size()));
      });
  benchmark::RegisterBenchmark(
      (std::string("strtold/") + textClass.name).c_str(), [textClass](benchmark::State& state) {
        long double value = 0;
        for (auto _ : state) {
          for (const std::string& text : textClass.pointTexts) {
            benchmark::DoNotOptimize(LibraryReads(text, value));
            benchmark::DoNotOptimize(value);
          }
        }
        state.SetItemsProcessed(state.iterations() * static_cast<long>(textClass.pointTexts.size()));
      });
  if (!textClass.fails) return;
  benchmark::RegisterBenchmark(
      (std::string("strtold_raising/") + textClass.name).c_str(), [textClass](benchmark::State& state) {
        for (auto _ : state) {
          for (std::size_t index = 0; index < textClass.pointTexts.size(); ++index) {
            try {
              benchmark::DoNotOptimize(
                  LibraryReadsOrRaises(textClass.pointTexts[index], textClass.commaTexts[index]));
            } catch (const EConvertError&) {
              benchmark::ClobberMemory();
            }
          }
        }
        state.SetItemsProcessed(state.iterations() * static_cast<long>(textClass.pointTexts.size()));
      });
}

std::vector<FixedPlan> FixedPlans(const ValueClass& valueClass) {
  std::vector<FixedPlan> plans;
  for (long double value : valueClass.values) {
    const int digits = std::min(DecimalExponent(value) + kFixedDecimals, kPrecision);
    plans.push_back({value, digits, DecimalExponent(value) > kPrecision});
  }
  return plans;
}

void RegisterNumberToFixedText(const std::string& name, const ValueClass& valueClass) {
  benchmark::RegisterBenchmark(("NumberToFixedText/" + name).c_str(), [valueClass](benchmark::State& state) {
    SetDecimalSeparator(",");
    for (auto _ : state) {
      for (long double value : valueClass.values)
        benchmark::DoNotOptimize(NumberToFixedText(value, kPrecision, kFixedDecimals));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(valueClass.values.size()));
  });
}

void RegisterSnprintfFixed(const std::string& name, const std::vector<FixedPlan>& plans) {
  benchmark::RegisterBenchmark(("snprintf_fixed/" + name).c_str(), [plans](benchmark::State& state) {
    char text[64];
    for (auto _ : state) {
      for (const FixedPlan& plan : plans) {
        if (plan.significantDigits <= 0) {
          benchmark::DoNotOptimize(FixedLayout("0e+0", kFixedDecimals));
          continue;
        }
        snprintf(text, sizeof text, "%.*Le", plan.significantDigits - 1, plan.value);
        benchmark::DoNotOptimize(plan.scientific ? GeneralLayout(text) : FixedLayout(text, kFixedDecimals));
      }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(plans.size()));
  });
}

void RegisterNumberToGeneralText(const std::string& name, const ValueClass& valueClass) {
  benchmark::RegisterBenchmark(
      ("NumberToGeneralText/" + name).c_str(), [valueClass](benchmark::State& state) {
        SetDecimalSeparator(",");
        for (auto _ : state) {
          for (long double value : valueClass.values)
            benchmark::DoNotOptimize(NumberToGeneralText(value, kPrecision, kGeneralExponentDigits));
        }
        state.SetItemsProcessed(state.iterations() * static_cast<long>(valueClass.values.size()));
      });
}

void RegisterSnprintfGeneral(const std::string& name, const ValueClass& valueClass) {
  benchmark::RegisterBenchmark(("snprintf_general/" + name).c_str(), [valueClass](benchmark::State& state) {
    char text[64];
    for (auto _ : state) {
      for (long double value : valueClass.values) {
        snprintf(text, sizeof text, "%.*Le", kPrecision - 1, value);
        benchmark::DoNotOptimize(GeneralLayout(text));
      }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(valueClass.values.size()));
  });
}

void RegisterValueClass(const ValueClass& valueClass) {
  const std::string name = valueClass.name;
  RegisterNumberToFixedText(name, valueClass);
  RegisterSnprintfFixed(name, FixedPlans(valueClass));
  RegisterNumberToGeneralText(name, valueClass);
  RegisterSnprintfGeneral(name, valueClass);
}

// Keeps the median CPU time of each benchmark and prints ours over the C library's, per class.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool aggregate = run.run_type == Run::RT_Aggregate;
      if (aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }

  void PrintRatios() const {
    const std::pair<const char*, const char*> pairs[] = {{"TextToNumber/", "strtold/"},
                                                         {"TextToNumber/", "strtold_raising/"},
                                                         {"NumberToFixedText/", "snprintf_fixed/"},
                                                         {"NumberToGeneralText/", "snprintf_general/"}};
    std::printf("\nours / C library per class (median CPU time; below 1 is faster):\n");
    for (const auto& [ours, theirs] : pairs) {
      for (const auto& [name, time] : times_) {
        if (name.rfind(ours, 0) != 0) continue;
        const std::string theirName = theirs + name.substr(std::strlen(ours));
        if (!times_.count(theirName)) continue;
        std::printf("  %-34s / %-26s = %.2f\n", name.c_str(), theirName.c_str(), time / times_.at(theirName));
      }
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // Random interleaving unless the command line says otherwise.
  std::vector<char*> arguments(argv, argv + argc);
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleaving);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  for (const TextClass& textClass : TextClasses()) RegisterTextClass(textClass);
  for (const ValueClass& valueClass : ValueClasses()) RegisterValueClass(valueClass);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
