// The core name numbers: all letters, the vowels, the consonants.
#include "modVelmora.h"

using namespace rules;

namespace {

bool IsVowel(char16_t c) { return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U'; }

}  // namespace

void modVelmora::CalcDestiny() {
  LetterSum = 0;
  for (const Str* name : {&FirstName, &MiddleName, &LastName}) {
    CheckLoopCounter(*name);
    for (LoopIndex = 1; LoopIndex <= Length(*name); ++LoopIndex) {
      CurrentChar = name->substr(LoopIndex - 1, 1);
      LetterSum = Add(LetterSum, CharValue(CurrentChar[0]));
    }
  }
  DestinyRaw = LetterSum;
  DestinyNumber = ReduceKeep1122(LetterSum);
  Pick(DestinyText, "Destiny", DestinyNumber);
  DestinyAbout = About("Destiny");
}

void modVelmora::CalcSoulUrge() {
  const Str full = FullName();
  CheckLoopCounter(full);
  LetterSum = 0;
  for (LoopIndex = 1; LoopIndex <= Length(full); ++LoopIndex) {
    CurrentChar = full.substr(LoopIndex - 1, 1);
    if (IsVowel(CurrentChar[0])) LetterSum = Add(LetterSum, CharValue(CurrentChar[0]));
  }
  // Y stands in for the vowels only in a name that has none of them.
  if (LetterSum == 0) {
    for (LoopIndex = 1; LoopIndex <= Length(full); ++LoopIndex) {
      CurrentChar = full.substr(LoopIndex - 1, 1);
      if (CurrentChar[0] == u'Y') LetterSum = Add(LetterSum, 7);
    }
  }
  SoulUrgeRaw = LetterSum;
  SoulUrgeNumber = ReduceKeep1122(LetterSum);
  Pick(SoulUrgeText, "SoulUrge", SoulUrgeNumber);
  SoulUrgeAbout = About("SoulUrge");
}

void modVelmora::CalcPersonality() {
  const Str full = FullName();
  CheckLoopCounter(full);
  LetterSum = 0;
  for (LoopIndex = 1; LoopIndex <= Length(full); ++LoopIndex) {
    CurrentChar = full.substr(LoopIndex - 1, 1);
    if (!IsVowel(CurrentChar[0])) LetterSum = Add(LetterSum, CharValue(CurrentChar[0]));
  }
  PersonalityRaw = LetterSum;
  PersonalityNumber = ReduceKeep1122(LetterSum);
  Pick(PersonalityText, "Personality", PersonalityNumber);
  PersonalityAbout = About("Personality");
}
