#pragma once
#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>

#include "modVelmora.h"

// An ASCII text as UTF-16; write u"" literals for anything else.
inline std::u16string U(std::string_view s) {
  std::u16string out;
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) throw std::invalid_argument("U() takes ASCII only");
    out += static_cast<char16_t>(c);
  }
  return out;
}

inline std::string A(std::u16string_view s) {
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
