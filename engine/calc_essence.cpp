// Essence: the letter of each name part that the current age falls on.
#include "catalogue_index.h"
#include "modVelmora.h"

using namespace rules;
using namespace catalogue_data;

namespace {

// Lays the part's letters end to end from age 0, each covering as many years
// as its value, and gives the value of the letter that holds the age. A pass
// that ends exactly on the age keeps its last letter.
std::int16_t TransitValue(std::u16string_view part, std::int16_t age) {
  Length(part);
  std::int16_t total = 0;
  std::int16_t value = 0;
  for (;;) {
    bool took = false;
    for (char16_t c : part) {
      const std::int16_t v = CharValue(c);
      if (total <= age && v != 0) {
        total = Add(total, v);
        value = v;
        took = true;
      }
    }
    if (!took || total >= age) return value;
  }
}

}  // namespace

void modVelmora::CalcEssence() {
  const Int age = Sub(CurrentYearNumber(), ToWhole(BirthYear));
  const Int first = TransitValue(Trim(FirstName), age);
  const auto middlePart = Trim(MiddleName);
  const Int middle = middlePart.empty() ? Int{0} : TransitValue(middlePart, age);
  const Int last = TransitValue(Trim(LastName), age);
  EssenceNumber = ReduceDigits(Add(Add(first, middle), last));
  Pick(EssenceText, topics::Essence, EssenceNumber);
  EssenceAbout = topics::Essence.About();
}
