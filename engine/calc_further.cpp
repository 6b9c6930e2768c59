// Further name numbers: the most frequent character, the letter values
// present and missing, the initials, and the first name with the birth day.
#include <array>
#include <unordered_map>

#include "modVelmora.h"

using namespace rules;

namespace {

// Which of the letter values 1..9 the text's letters have (index 0 unused).
std::array<bool, 10> PresentValues(std::u16string_view text) {
  std::array<bool, 10> present{};
  for (char16_t c : text) present[CharValue(c)] = true;
  present[0] = false;
  return present;
}

}  // namespace

void modVelmora::CalcHiddenPassion() {
  const Str full = FullName();
  CheckLoopCounter(full);
  // One pass to count every character, one to find the first position with
  // the strictly highest count.
  std::unordered_map<char16_t, Int> counts;
  for (char16_t c : full) ++counts[c];
  Int best = 0;
  char16_t winner = 0;
  for (char16_t c : full) {
    const Int n = counts[c];
    if (n > best) {
      best = n;
      winner = c;
    }
  }
  HiddenPassionNumber = CharValue(winner);
  Pick(HiddenPassionText, "HiddenPassion", HiddenPassionNumber);
  HiddenPassionAbout = About("HiddenPassion");
}

void modVelmora::CalcSubconsciousSelf() {
  const Str full = FullName();
  CheckLoopCounter(full);
  const auto present = PresentValues(full);
  Int count = 0;
  for (bool p : present) count = static_cast<Int>(count + (p ? 1 : 0));
  SubconsciousSelfNumber = count;
  Pick(SubconsciousSelfText, "SubconsciousSelf", SubconsciousSelfNumber);
  SubconsciousSelfAbout = About("SubconsciousSelf");
}

void modVelmora::CalcKarmicLessons() {
  KarmicLessonsList.clear();
  KarmicLessonsText.clear();
  const Str full = FullName();
  CheckLoopCounter(full);
  const auto present = PresentValues(full);
  for (int v = 1; v <= 9; ++v) {
    if (present[v]) continue;
    const Str digit = Text(v);
    KarmicLessonsList += u" " + digit;
    KarmicLessonsText += u"\r\n" + digit + u"\r\n" + Reading("KarmicLessons", v);
  }
  KarmicLessonsAbout = About("KarmicLessons");
}

void modVelmora::CalcBalance() {
  Int total = 0;
  for (const Str* name : {&FirstName, &MiddleName, &LastName})
    total = Add(total, LetterValue(std::u16string_view(*name).substr(0, 1)));
  BalanceNumber = ReduceDigits(Text(total));
  Pick(BalanceText, "Balance", BalanceNumber);
  BalanceAbout = About("Balance");
}

void modVelmora::CalcRationalThought() {
  const Int day = ReduceDigits(Trim(BirthDay));
  const Int name = NameValue(Trim(FirstName));
  Int total = Add(day, name);
  RationalThoughtNumber = ReduceKeep1122(total);
  const Int n = RationalThoughtNumber;
  RationalThoughtText.clear();
  if ((n >= 1 && n <= 9) || n == 11 || n == 22) Pick(RationalThoughtText, "RationalThought", n);
  RationalThoughtAbout = About("RationalThought");
}
