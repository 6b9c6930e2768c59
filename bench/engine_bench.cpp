// Cost of the engine's calculations, side by side with a plain function that
// computes the four core numbers (no state, no texts) over the same generated
// inputs; the console shows each engine figure over the generated inputs as a
// multiple of that floor (x_floor) and the allocations per input (allocs).
// Long names show that the cost stays linear.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "allocations.h"
#include "modVelmora.h"

namespace {

struct Input {
  std::u16string first, middle, last, day, month, year;
};

// Names and birth dates as the window passes them on: upper-case letters with
// the odd blank or hyphen, a day, a month name and a year from its lists.
const std::vector<Input>& Inputs() {
  static const std::vector<Input> inputs = [] {
    std::vector<Input> v;
    unsigned long long seed = 12345;
    auto next = [&](int n) {
      seed = seed * 6364136223846793005ull + 1442695040888963407ull;
      return static_cast<int>((seed >> 33) % static_cast<unsigned long long>(n));
    };
    auto name = [&](int shortest, int longest) {
      static constexpr std::u16string_view kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZAEIOU";
      std::u16string s;
      const int n = shortest + next(longest - shortest + 1);
      for (int i = 0; i < n; ++i) s += kLetters[next(static_cast<int>(kLetters.size()))];
      if (n > 4 && next(10) == 0) s[next(n - 2) + 1] = next(2) ? u'-' : u' ';
      return s;
    };
    auto text = [](int n) {
      const std::string s = std::to_string(n);
      return std::u16string(s.begin(), s.end());
    };
    for (int i = 0; i < 100000; ++i) {
      Input in;
      in.first = name(2, 10);
      if (next(2)) in.middle = name(2, 9);
      in.last = name(2, 12);
      in.day = text(1 + next(31));
      in.month = std::u16string(kMonthNames[next(12)]);
      in.year = text(1900 + next(151));
      v.push_back(std::move(in));
    }
    return v;
  }();
  return inputs;
}

struct CoreNumbers {
  int lifePath, destiny, soulUrge, personality;
};

int DigitSum(int n) {
  int s = 0;
  for (; n > 0; n /= 10) s += n % 10;
  return s;
}

int FirstLast(int n) {
  if (n < 10) return n;
  const int last = n % 10;
  while (n >= 10) n /= 10;
  return n + last;
}

int Keep1122(int n) {
  if (n == 11 || n == 22) return n;
  const int s = DigitSum(n);
  return s == 11 || s == 22 ? s : FirstLast(FirstLast(s));
}

int Digits(std::u16string_view t) {
  int s = 0;
  for (char16_t c : t) s += c - u'0';
  return s;
}

int Month(std::u16string_view t) {
  for (int i = 0; i < 12; ++i)
    if (t == kMonthNames[i]) return i < 9 ? i + 1 : i - 8;
  return 0;
}

// The floor: the four core numbers as a plain function would compute them.
CoreNumbers Floor(const Input& in) {
  static constexpr int kValue[26] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4,
                                     5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8};
  int all = 0, vowels = 0, consonants = 0, ys = 0;
  for (const std::u16string* part : {&in.first, &in.middle, &in.last}) {
    for (char16_t c : *part) {
      if (c < u'A' || c > u'Z') continue;
      const int v = kValue[c - u'A'];
      all += v;
      const bool vowel = c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
      (vowel ? vowels : consonants) += v;
      if (c == u'Y') ys += 7;
    }
  }
  const int total = FirstLast(Digits(in.day)) + Month(in.month) + FirstLast(Digits(in.year));
  return {Keep1122(total), Keep1122(all), Keep1122(vowels ? vowels : ys), Keep1122(consonants)};
}

constexpr std::array<modVelmora::Calculation, 4> kCoreFour = {
    &modVelmora::CalcLifePath, &modVelmora::CalcDestiny, &modVelmora::CalcSoulUrge,
    &modVelmora::CalcPersonality};

modVelmora Engine() {
  modVelmora e;
  e.Today = [] {
    using namespace std::chrono;
    return year_month_day{year{2024}, month{10}, day{15}};
  };
  return e;
}

void RunCalcs(modVelmora& e, std::span<const modVelmora::Calculation> calcs) {
  for (auto calc : calcs) {
    try {
      (e.*calc)();
    } catch (const CalcFailure&) {
    }
  }
}

void FloorCoreFour(benchmark::State& state) {
  const auto& inputs = Inputs();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Floor(inputs[i]));
    if (++i == inputs.size()) i = 0;
  }
}

// One input captured as the window does it, then the calculations.
void EngineOverInputs(benchmark::State& state, std::span<const modVelmora::Calculation> calcs) {
  const auto& inputs = Inputs();
  auto e = Engine();
  std::size_t i = 0;
  const long long before = Allocations();
  for (auto _ : state) {
    const Input& in = inputs[i];
    e.FirstName = in.first;
    e.MiddleName = in.middle;
    e.LastName = in.last;
    e.BirthDay = in.day;
    e.BirthMonth = in.month;
    e.BirthYear = in.year;
    RunCalcs(e, calcs);
    benchmark::DoNotOptimize(e.SoulUrgeNumber);
    benchmark::ClobberMemory();
    if (++i == inputs.size()) i = 0;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(Allocations() - before),
                                                benchmark::Counter::kAvgIterations);
}

void EngineCoreFour(benchmark::State& state) { EngineOverInputs(state, kCoreFour); }
void EngineAll22(benchmark::State& state) { EngineOverInputs(state, kCalculationOrder); }

BENCHMARK(FloorCoreFour);
BENCHMARK(EngineCoreFour);
BENCHMARK(EngineAll22);

// A name of n characters whose letter totals stay inside 16 bits even at
// 30,000 characters, so that every calculation runs to its end.
std::u16string LongName(std::size_t n) {
  static const std::u16string pattern = u"AJ S-TA B ";
  std::u16string s;
  while (s.size() < n) s += pattern;
  s.resize(n);
  return s;
}

void LongNames(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  auto e = Engine();
  e.FirstName = LongName(n);
  e.MiddleName = LongName(n);
  e.LastName = LongName(n);
  e.BirthDay = u"29";
  e.BirthMonth = u"March";
  e.BirthYear = u"1999";
  for (auto _ : state) {
    RunCalcs(e, kCalculationOrder);
    benchmark::DoNotOptimize(e.DestinyNumber);
  }
  state.SetLabel("3 x " + std::to_string(n) + " characters, all 22");
}
// 100 characters a box is the most the window allows.
BENCHMARK(LongNames)->Arg(100)->Arg(1000)->Arg(10000);

// The console table with each engine run over the generated inputs also as a
// multiple of the floor's time.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown = runs;
    for (Run& run : shown) {
      const std::string name = run.run_name.function_name;
      if (name == "FloorCoreFour") floor_[run.aggregate_name] = run.GetAdjustedRealTime();
      const auto f = floor_.find(run.aggregate_name);
      if (name.rfind("Engine", 0) == 0 && f != floor_.end() && f->second > 0)
        run.counters["x_floor"] = run.GetAdjustedRealTime() / f->second;
    }
    ConsoleReporter::ReportRuns(shown);
  }

 private:
  std::map<std::string, double> floor_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Colour only on a terminal, as the library's own reporter does by default.
  RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                               : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
