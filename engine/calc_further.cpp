// Further name numbers: the most frequent character, the letter values
// present and missing, the initials, and the first name with the birth day.
#include <algorithm>
#include <array>
#include <vector>

#include "catalogue_index.h"
#include "modVelmora.h"

using namespace rules;
using namespace catalogue_data;

namespace {

using Parts = std::span<const std::u16string_view>;

// Which of the letter values 1..9 the parts' letters have (index 0 unused).
std::array<bool, 10> PresentValues(Parts parts) {
  std::array<bool, 10> present{};
  for (auto p : parts)
    for (char16_t c : p) present[CharValue(c)] = true;
  present[0] = false;
  return present;
}

// How often each character occurs in the parts: a table for the first 256
// code units, a sorted list for the others (on the stack for a name that
// fits the window).
class CharCounts {
 public:
  explicit CharCounts(Parts parts) {
    std::size_t others = 0;
    for (auto p : parts)
      for (char16_t c : p) {
        if (c < kLow)
          ++low_[c];
        else
          ++others;
      }
    if (others == 0) return;
    if (others > local_.size()) heap_.resize(others);
    begin_ = heap_.empty() ? local_.data() : heap_.data();
    end_ = begin_;
    for (auto p : parts)
      for (char16_t c : p)
        if (c >= kLow) *end_++ = c;
    std::sort(begin_, end_);
  }
  // begin_ may point into local_, which a copy would not carry along.
  CharCounts(const CharCounts&) = delete;
  CharCounts& operator=(const CharCounts&) = delete;

  int operator[](char16_t c) const {
    if (c < kLow) return low_[c];
    const auto range = std::equal_range(begin_, end_, c);
    return static_cast<int>(range.second - range.first);
  }

 private:
  static constexpr char16_t kLow = 256;
  std::array<int, kLow> low_{};
  std::array<char16_t, 512> local_;
  std::vector<char16_t> heap_;
  char16_t* begin_ = nullptr;
  char16_t* end_ = nullptr;
};

}  // namespace

void modVelmora::CalcHiddenPassion() {
  const auto full = FullName();
  CheckLoopCounter(TotalLength(full));
  // One pass to count every character, one to find the first position with
  // the strictly highest count.
  const CharCounts counts(full);
  int best = 0;
  char16_t winner = 0;
  for (auto part : full) {
    for (char16_t c : part) {
      const int n = counts[c];
      if (n > best) {
        best = n;
        winner = c;
      }
    }
  }
  HiddenPassionNumber = CharValue(winner);
  Pick(HiddenPassionText, topics::HiddenPassion, HiddenPassionNumber);
  HiddenPassionAbout = topics::HiddenPassion.About();
}

void modVelmora::CalcSubconsciousSelf() {
  const auto full = FullName();
  CheckLoopCounter(TotalLength(full));
  const auto present = PresentValues(full);
  Int count = 0;
  for (bool p : present) count = static_cast<Int>(count + (p ? 1 : 0));
  SubconsciousSelfNumber = count;
  Pick(SubconsciousSelfText, topics::SubconsciousSelf, SubconsciousSelfNumber);
  SubconsciousSelfAbout = topics::SubconsciousSelf.About();
}

void modVelmora::CalcKarmicLessons() {
  KarmicLessonsList.clear();
  KarmicLessonsText.clear();
  const auto full = FullName();
  CheckLoopCounter(TotalLength(full));
  const auto present = PresentValues(full);
  for (int v = 1; v <= 9; ++v) {
    if (present[v]) continue;
    const char16_t digit = static_cast<char16_t>(u'0' + v);
    KarmicLessonsList += u' ';
    KarmicLessonsList += digit;
    KarmicLessonsText += u"\r\n";
    KarmicLessonsText += digit;
    KarmicLessonsText += u"\r\n";
    if (const auto* e = topics::KarmicLessons.Reading(v)) KarmicLessonsText += e->text;
  }
  KarmicLessonsAbout = topics::KarmicLessons.About();
}

void modVelmora::CalcBalance() {
  Int total = 0;
  for (View name : {View(FirstName), View(MiddleName), View(LastName)})
    total = Add(total, LetterValue(name.substr(0, 1)));
  BalanceNumber = ReduceDigits(total);
  Pick(BalanceText, topics::Balance, BalanceNumber);
  BalanceAbout = topics::Balance.About();
}

void modVelmora::CalcRationalThought() {
  const Int day = ReduceDigits(Trim(BirthDay));
  const Int name = NameValue(Trim(FirstName));
  Int total = Add(day, name);
  RationalThoughtNumber = ReduceKeep1122(total);
  const Int n = RationalThoughtNumber;
  RationalThoughtText = {};
  if ((n >= 1 && n <= 9) || n == 11 || n == 22)
    Pick(RationalThoughtText, topics::RationalThought, n);
  RationalThoughtAbout = topics::RationalThought.About();
}
