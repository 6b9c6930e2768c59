#pragma once
#include <chrono>
#include <codecvt>
#include <ostream>
#include <string>

#include "modVelmora.h"

inline std::u16string U(std::string_view s) { return std::u16string(s.begin(), s.end()); }

inline std::string A(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) out += c < 128 ? static_cast<char>(c) : '?';
  return out;
}

// An engine with a fixed today and the given input.
struct Input {
  std::string first, middle, last, day, month, year;
};

inline void Capture(modVelmora& e, const Input& in) {
  e.FirstName = U(in.first);
  e.MiddleName = U(in.middle);
  e.LastName = U(in.last);
  e.BirthDay = U(in.day);
  e.BirthMonth = U(in.month);
  e.BirthYear = U(in.year);
}

inline std::function<std::chrono::year_month_day()> FixedDay(int y, unsigned m, unsigned d) {
  return [=] {
    return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{m},
                                       std::chrono::day{d}};
  };
}

// A test name from free text: letters and digits kept, everything else '_'.
inline std::string Slug(std::string s) {
  for (char& c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
  return s.empty() ? "empty" : s;
}

// Names parameterised cases by a description of their parameter.
#define CASE_NAMES(expr)                                  \
  [](const auto& info) {                                  \
    const auto& p = info.param;                           \
    (void)p;                                              \
    return Slug(expr) + "_" + std::to_string(info.index); \
  }
