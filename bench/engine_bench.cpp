// Cost of the engine's calculations for a typical input and for long names.
#include <benchmark/benchmark.h>

#include "modVelmora.h"

namespace {

modVelmora Engine(std::u16string first, std::u16string middle, std::u16string last) {
  modVelmora e;
  e.Today = [] {
    using namespace std::chrono;
    return year_month_day{year{2024}, month{10}, day{15}};
  };
  e.FirstName = std::move(first);
  e.MiddleName = std::move(middle);
  e.LastName = std::move(last);
  e.BirthDay = u"29";
  e.BirthMonth = u"March";
  e.BirthYear = u"1999";
  return e;
}

// A name of n characters whose letter totals stay inside 16 bits even at
// 30,000 characters, so that every calculation runs to its end.
std::u16string LongName(std::size_t n) {
  static const std::u16string pattern = u"AJ S-TA B ";
  std::u16string s;
  while (s.size() < n) s += pattern;
  s.resize(n);
  return s;
}

using Calc = void (modVelmora::*)();

void Run(benchmark::State& state, modVelmora& e, std::initializer_list<Calc> calcs) {
  for (auto _ : state) {
    for (Calc calc : calcs) {
      try {
        (e.*calc)();
      } catch (const CalcFailure&) {
      }
    }
    benchmark::DoNotOptimize(e.DestinyNumber);
  }
}

const std::initializer_list<Calc> kEngineOrder = {&modVelmora::CalcPersonalMonth,
                                                  &modVelmora::CalcBirthdayNumber,
                                                  &modVelmora::CalcHiddenPassion,
                                                  &modVelmora::CalcLifePathPeriods,
                                                  &modVelmora::CalcPersonalYear,
                                                  &modVelmora::CalcPinnacles,
                                                  &modVelmora::CalcSubconsciousSelf,
                                                  &modVelmora::CalcLifePath,
                                                  &modVelmora::CalcDestiny,
                                                  &modVelmora::CalcKarmicLessons,
                                                  &modVelmora::CalcChallenges,
                                                  &modVelmora::CalcKarmicDebt,
                                                  &modVelmora::CalcBalance,
                                                  &modVelmora::CalcPersonalDay,
                                                  &modVelmora::CalcRationalThought,
                                                  &modVelmora::CalcHPBridge,
                                                  &modVelmora::CalcLEBridge,
                                                  &modVelmora::CalcEssence,
                                                  &modVelmora::CalcMaturity,
                                                  &modVelmora::CalcPersonality,
                                                  &modVelmora::CalcPlanesOfExpression,
                                                  &modVelmora::CalcSoulUrge};

void DateNumbers(benchmark::State& state) {
  auto e = Engine(u"JOHN", u"PAUL", u"SMITH");
  Run(state, e,
      {&modVelmora::CalcPersonalMonth, &modVelmora::CalcBirthdayNumber,
       &modVelmora::CalcPersonalYear, &modVelmora::CalcLifePath, &modVelmora::CalcPersonalDay});
}
BENCHMARK(DateNumbers);

void NameNumbers(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  auto e = n == 0 ? Engine(u"JOHN", u"PAUL", u"SMITH") : Engine(LongName(n), u"", u"");
  Run(state, e,
      {&modVelmora::CalcDestiny, &modVelmora::CalcSoulUrge, &modVelmora::CalcPersonality,
       &modVelmora::CalcHiddenPassion, &modVelmora::CalcSubconsciousSelf,
       &modVelmora::CalcKarmicLessons, &modVelmora::CalcBalance, &modVelmora::CalcRationalThought});
  state.SetLabel(n == 0 ? "JOHN PAUL SMITH" : std::to_string(n) + " characters");
}
BENCHMARK(NameNumbers)->Arg(0)->Arg(300)->Arg(30000);

void AllCalculations(benchmark::State& state) {
  // 0: a typical name; 1: the largest the window allows (100 characters a box).
  auto e = state.range(0) == 0 ? Engine(u"JOHN", u"PAUL", u"SMITH")
                               : Engine(LongName(100), LongName(100), LongName(100));
  Run(state, e, kEngineOrder);
  state.SetLabel(state.range(0) == 0 ? "JOHN PAUL SMITH" : "3 x 100 characters");
}
BENCHMARK(AllCalculations)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
