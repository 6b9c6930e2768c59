#include "modVelmora.h"

#include <ctime>

std::chrono::year_month_day LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

modVelmora::modVelmora() : Today(LocalToday) {}

modVelmora::Int modVelmora::CurrentYearNumber() const {
  return static_cast<Int>(static_cast<int>(Today().year()));
}

// The sum is kept in a local and LoopIndex written where the loop stops, which
// leaves what a step-by-step update would.
modVelmora::Int modVelmora::DigitSumByPosition(View text) {
  rules::CheckLoopCounter(text);
  std::int32_t sum = 0;
  Int index = 1;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') {
      LoopIndex = index;
      throw CalcFailure("not a digit");
    }
    sum += c - u'0';
    if (sum > INT16_MAX) {
      LoopIndex = index;
      throw CalcFailure("16-bit overflow");
    }
    ++index;
  }
  LoopIndex = index;
  return static_cast<Int>(sum);
}
