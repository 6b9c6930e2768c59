#include "modVelmora.h"

#include <ctime>
#include <string>

#include "catalogue.h"

std::chrono::year_month_day LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

modVelmora::modVelmora() : Today(LocalToday) {}

modVelmora::Str modVelmora::FullName() const { return FirstName + MiddleName + LastName; }

namespace {

std::string Key(std::string_view topic, int selector) {
  std::string key(topic);
  key += '/';
  key += std::to_string(selector);
  return key;
}

}  // namespace

void modVelmora::Pick(Str& target, std::string_view topic, int selector) {
  if (const auto* e = CatalogueEntry(Key(topic, selector))) target.assign(e->text);
}

modVelmora::Str modVelmora::Reading(std::string_view topic, int selector) {
  return CatalogueText(Key(topic, selector));
}

modVelmora::Str modVelmora::About(std::string_view topic) {
  return CatalogueText(std::string(topic) + "/about");
}

modVelmora::Int modVelmora::CurrentYearNumber() const {
  return static_cast<Int>(static_cast<int>(Today().year()));
}

modVelmora::Int modVelmora::DigitSumByPosition(const Str& text) {
  rules::CheckLoopCounter(text);
  Int sum = 0;
  for (LoopIndex = 1; LoopIndex <= rules::Length(text); ++LoopIndex)
    sum = rules::Add(sum, rules::DigitSum(std::u16string_view(text).substr(LoopIndex - 1, 1)));
  return sum;
}

void modVelmora::AddLetters(const Str& text, Int (*value)(char16_t)) {
  rules::CheckLoopCounter(text);
  for (LoopIndex = 1; LoopIndex <= rules::Length(text); ++LoopIndex) {
    CurrentChar = text.substr(LoopIndex - 1, 1);
    LetterSum = rules::Add(LetterSum, value(CurrentChar[0]));
  }
}
