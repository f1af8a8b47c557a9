// TextToNumber against the C library's strtold on typical cell texts, and the
// two formatters against snprintf on the same values. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians;
// the ratios of the medians are printed at the end.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "NumberText.h"

namespace {

// The same cell texts with "," for TextToNumber and "." for strtold.
const std::vector<std::string> kCellTexts = {"0,0428570", "  1,5  ", "1,2346E5", "-0,0000342000"};
const std::vector<std::string> kPointTexts = {"0.0428570", "  1.5  ", "1.2346E5", "-0.0000342000"};

// Results of the laboratory's calculations, as they reach the formatters.
const std::vector<long double> kValues = {
    0.12L / 2.8L, 0.0431250L - 0.0428570L, 0.000268L * 0.000268L, 123456.7L, -0.0000342L, 1.03125L};

void BM_TextToNumber(benchmark::State& state) {
  SetDecimalSeparator(",");
  for (auto _ : state) {
    for (const std::string& text : kCellTexts) benchmark::DoNotOptimize(TextToNumber(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kCellTexts.size()));
}

void BM_strtold(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : kPointTexts) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kPointTexts.size()));
}

void BM_NumberToFixedText(benchmark::State& state) {
  SetDecimalSeparator(",");
  for (auto _ : state) {
    for (long double value : kValues) benchmark::DoNotOptimize(NumberToFixedText(value, 5, 10));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}

void BM_snprintf_Lf(benchmark::State& state) {
  char text[64];
  for (auto _ : state) {
    for (long double value : kValues) {
      std::snprintf(text, sizeof text, "%.*Lf", 10, value);
      benchmark::DoNotOptimize(std::string(text));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}

void BM_NumberToGeneralText(benchmark::State& state) {
  SetDecimalSeparator(",");
  for (auto _ : state) {
    for (long double value : kValues) benchmark::DoNotOptimize(NumberToGeneralText(value, 5, 10));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}

void BM_snprintf_Lg(benchmark::State& state) {
  char text[64];
  for (auto _ : state) {
    for (long double value : kValues) {
      std::snprintf(text, sizeof text, "%.*Lg", 5, value);
      benchmark::DoNotOptimize(std::string(text));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}

BENCHMARK(BM_TextToNumber);
BENCHMARK(BM_strtold);
BENCHMARK(BM_NumberToFixedText);
BENCHMARK(BM_snprintf_Lf);
BENCHMARK(BM_NumberToGeneralText);
BENCHMARK(BM_snprintf_Lg);

// Keeps the median CPU time of each benchmark and prints ours over the C library's.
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
    const std::pair<const char*, const char*> pairs[] = {{"BM_TextToNumber", "BM_strtold"},
                                                         {"BM_NumberToFixedText", "BM_snprintf_Lf"},
                                                         {"BM_NumberToGeneralText", "BM_snprintf_Lg"}};
    std::printf("\nours / C library (median CPU time; below 1 is faster):\n");
    for (const auto& [ours, theirs] : pairs) {
      if (!times_.count(ours) || !times_.count(theirs)) continue;
      std::printf("  %-24s / %-16s = %.2f\n", ours, theirs, times_.at(ours) / times_.at(theirs));
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // The C library's conversions read "." only under the "C" numeric locale.
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
