// The core name numbers: all letters, the vowels, the consonants.
#include <array>

#include "catalogue_index.h"
#include "modVelmora.h"

using namespace rules;
using namespace catalogue_data;

namespace {

constexpr bool IsVowel(char16_t c) {
  return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

// What each letter A..Z adds to one kind of total; every other character adds 0.
struct LetterTable {
  std::array<std::int8_t, 26> value{};
  int operator()(char16_t c) const {
    const unsigned i = static_cast<unsigned>(c) - u'A';
    return i < 26 ? value[i] : 0;
  }
};

template <class Keep>
constexpr LetterTable Table(Keep keep) {
  LetterTable t;
  for (int i = 0; i < 26; ++i) {
    const auto c = static_cast<char16_t>(u'A' + i);
    t.value[i] = static_cast<std::int8_t>(keep(c) ? i % 9 + 1 : 0);  // A=1 ... I=9, J=1 ...
  }
  return t;
}

constexpr LetterTable kAllLetters = Table([](char16_t) { return true; });
constexpr LetterTable kVowels = Table(IsVowel);
constexpr LetterTable kConsonants = Table([](char16_t c) { return !IsVowel(c); });
constexpr LetterTable kY = [] {
  LetterTable t;
  t.value[u'Y' - u'A'] = 7;
  return t;
}();
static_assert(kAllLetters.value[u'Z' - u'A'] == 8 && kAllLetters.value[u'R' - u'A'] == 9);

void SetChar(std::u16string& s, char16_t c) {
  if (s.size() == 1)
    s[0] = c;
  else
    s.assign(1, c);
}

using Int = modVelmora::Int;
using View = modVelmora::View;

// Adds value(c) of every character of the parts, taken as one text, to
// LetterSum, position by position with LoopIndex and CurrentChar. The running
// values live in locals; the members get what the step-by-step loop leaves in
// them, at its end or at the step that overflows.
template <class Value>
void AddLetters(modVelmora& e, std::span<const View> parts, Value value) {
  const std::size_t length = TotalLength(parts);
  if (length >= INT16_MAX) CheckLoopCounter(length);
  std::int32_t sum = e.LetterSum;
  Int index = 1;
  // No letter is worth more than 9, so most totals need no check per step.
  if (sum >= 0 && sum + 9 * static_cast<std::int32_t>(length) <= INT16_MAX) {
    for (View part : parts)
      for (char16_t c : part) sum += value(c);
    index = static_cast<Int>(index + length);
  } else {
    for (View part : parts) {
      for (char16_t c : part) {
        const std::int32_t next = sum + value(c);
        if (next > INT16_MAX || next < INT16_MIN) {
          e.LoopIndex = index;
          SetChar(e.CurrentChar, c);
          e.LetterSum = static_cast<Int>(sum);
          throw CalcFailure("16-bit overflow");
        }
        sum = next;
        ++index;
      }
    }
  }
  e.LoopIndex = index;
  for (View part : parts)
    if (!part.empty()) SetChar(e.CurrentChar, part.back());
  e.LetterSum = static_cast<Int>(sum);
}

}  // namespace

void modVelmora::CalcDestiny() {
  LetterSum = 0;
  for (View name : {View(FirstName), View(MiddleName), View(LastName)})
    AddLetters(*this, std::span(&name, 1), kAllLetters);
  DestinyRaw = LetterSum;
  DestinyNumber = ReduceKeep1122(LetterSum);
  Pick(DestinyText, topics::Destiny, DestinyNumber);
  DestinyAbout = topics::Destiny.About();
}

void modVelmora::CalcSoulUrge() {
  LetterSum = 0;
  AddLetters(*this, FullName(), kVowels);
  // Y stands in for the vowels only in a name that has none of them.
  if (LetterSum == 0) AddLetters(*this, FullName(), kY);
  SoulUrgeRaw = LetterSum;
  SoulUrgeNumber = ReduceKeep1122(LetterSum);
  Pick(SoulUrgeText, topics::SoulUrge, SoulUrgeNumber);
  SoulUrgeAbout = topics::SoulUrge.About();
}

void modVelmora::CalcPersonality() {
  LetterSum = 0;
  AddLetters(*this, FullName(), kConsonants);
  PersonalityRaw = LetterSum;
  PersonalityNumber = ReduceKeep1122(LetterSum);
  Pick(PersonalityText, topics::Personality, PersonalityNumber);
  PersonalityAbout = topics::Personality.About();
}
