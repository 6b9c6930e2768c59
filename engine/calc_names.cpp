// The core name numbers: all letters, the vowels, the consonants.
#include "modVelmora.h"

using namespace rules;

namespace {

bool IsVowel(char16_t c) { return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U'; }
std::int16_t VowelValue(char16_t c) { return IsVowel(c) ? CharValue(c) : 0; }
std::int16_t ConsonantValue(char16_t c) { return IsVowel(c) ? 0 : CharValue(c); }
std::int16_t YValue(char16_t c) { return c == u'Y' ? 7 : 0; }

}  // namespace

void modVelmora::CalcDestiny() {
  LetterSum = 0;
  for (const Str* name : {&FirstName, &MiddleName, &LastName}) AddLetters(*name, CharValue);
  DestinyRaw = LetterSum;
  DestinyNumber = ReduceKeep1122(LetterSum);
  Pick(DestinyText, "Destiny", DestinyNumber);
  DestinyAbout = About("Destiny");
}

void modVelmora::CalcSoulUrge() {
  const Str full = FullName();
  LetterSum = 0;
  AddLetters(full, VowelValue);
  // Y stands in for the vowels only in a name that has none of them.
  if (LetterSum == 0) AddLetters(full, YValue);
  SoulUrgeRaw = LetterSum;
  SoulUrgeNumber = ReduceKeep1122(LetterSum);
  Pick(SoulUrgeText, "SoulUrge", SoulUrgeNumber);
  SoulUrgeAbout = About("SoulUrge");
}

void modVelmora::CalcPersonality() {
  const Str full = FullName();
  LetterSum = 0;
  AddLetters(full, ConsonantValue);
  PersonalityRaw = LetterSum;
  PersonalityNumber = ReduceKeep1122(LetterSum);
  Pick(PersonalityText, "Personality", PersonalityNumber);
  PersonalityAbout = About("Personality");
}
