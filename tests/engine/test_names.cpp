/*
 * Checks the numbers and texts that modVelmora derives from a name: letter totals and their
 * reduction, the most frequent character, the digit values present and missing, the initials, and
 * the first name joined with the birth day. A test fills the object through Capture or by setting
 * its name fields, runs the Calc methods, and compares the result fields with worked numbers and
 * with CatalogueText entries. The parameterised suites use a fresh object for each row, while
 * other tests reuse one object to show what a second or a failing run leaves behind.
 */
#include <gtest/gtest.h>

#include <random>

#include "catalogue.h"
#include "util.h"

// A name with a valid date; the name calculations read nothing else.
static void CaptureName(modVelmora& e, std::u16string_view first, std::u16string_view middle,
                        std::u16string_view last) {
  // Capture comes first because it sets the name fields too and would overwrite the assignments
  // below. Assigning them directly lets a test pass UTF-16 text such as accented or Cyrillic
  // letters.
  Capture(e, {"", "", "", "1", "January", "1900"});
  e.FirstName = first;
  e.MiddleName = middle;
  e.LastName = last;
}

// Each result is a pair: the raw letter sum, and the number reached by adding its digits until one
// digit, 11 or 22 is left. JOHN SMITH sums to 20 + 24 = 44 and reduces to 8; its consonants sum to
// 29, which stops at 11.
struct CoreCase {
  const char16_t *first, *middle, *last;
  int destinyRaw, destiny, soulRaw, soul, personalityRaw, personality;
};

class CoreNames : public testing::TestWithParam<CoreCase> {};
TEST_P(CoreNames, TotalsAndNumbers) {
  const auto& c = GetParam();
  modVelmora e;
  CaptureName(e, c.first, c.middle, c.last);
  e.CalcDestiny();
  e.CalcSoulUrge();
  e.CalcPersonality();
  EXPECT_EQ(e.DestinyRaw, c.destinyRaw);
  EXPECT_EQ(e.DestinyNumber, c.destiny);
  EXPECT_EQ(e.SoulUrgeRaw, c.soulRaw);
  EXPECT_EQ(e.SoulUrgeNumber, c.soul);
  EXPECT_EQ(e.PersonalityRaw, c.personalityRaw);
  EXPECT_EQ(e.PersonalityNumber, c.personality);
  // The key uses the reduced number, not the raw total, so 44 looks up Destiny/8 and a name
  // without countable letters looks up Destiny/0.
  EXPECT_EQ(e.DestinyText, CatalogueText("Destiny/" + std::to_string(c.destiny)));
  EXPECT_EQ(e.SoulUrgeText, CatalogueText("SoulUrge/" + std::to_string(c.soul)));
  EXPECT_EQ(e.PersonalityText, CatalogueText("Personality/" + std::to_string(c.personality)));
  EXPECT_EQ(e.DestinyAbout, CatalogueText("Destiny/about"));
  EXPECT_EQ(e.SoulUrgeAbout, CatalogueText("SoulUrge/about"));
  EXPECT_EQ(e.PersonalityAbout, CatalogueText("Personality/about"));
}
INSTANTIATE_TEST_SUITE_P(
    Names, CoreNames,
    testing::Values(CoreCase{u"JOHN", u"", u"SMITH", 44, 8, 15, 6, 29, 11},
                    CoreCase{u"BEN", u"", u"HOLT", 31, 4, 11, 11, 20, 2},
                    CoreCase{u"LYNN", u"", u"WYNN", 42, 6, 14, 5, 42, 6},
                    CoreCase{u"MARY-ANN", u"", u"O'NEIL", 60, 6, 22, 22, 38, 11},
                    CoreCase{u"123", u"", u"45", 0, 0, 0, 0, 0, 0},
                    CoreCase{u"", u"", u"", 0, 0, 0, 0, 0, 0},
                    // the middle name adds to all three totals
                    CoreCase{u"JOHN", u"PAUL", u"SMITH", 58, 4, 19, 1, 39, 3},
                    // lower-case and accented letters add nothing
                    CoreCase{u"john", u"\u00C9", u"SMITH", 24, 6, 9, 9, 15, 6}),
    CASE_NAMES(A(p.first) + "_" + A(p.middle) + "_" + A(p.last)));

// The first run fills the fields with real readings, so a calculation that wrote nothing for a
// zero total would leave them there and fail.
TEST(Names, ZeroShowsTheNoReadingNoteNotAnEarlierReading) {
  modVelmora e;
  Capture(e, {"JOHN", "", "SMITH", "1", "January", "1900"});
  e.CalcDestiny();
  e.CalcSoulUrge();
  e.CalcPersonality();
  Capture(e, {"123", "", "45", "1", "January", "1900"});
  e.CalcDestiny();
  e.CalcSoulUrge();
  e.CalcPersonality();
  EXPECT_EQ(e.DestinyText, CatalogueText("Destiny/0"));
  EXPECT_EQ(e.SoulUrgeText, CatalogueText("SoulUrge/0"));
  EXPECT_EQ(e.PersonalityText, CatalogueText("Personality/0"));
  // Without this check an empty field and an empty catalogue entry would still compare equal.
  EXPECT_FALSE(e.DestinyText.empty());
}

// With any of A E I O U the vowels and consonants split the letter total;
// without them every Y counts on both sides.
TEST(Names, CoreTotalsRelateForGeneratedNames) {
  // The fixed seed gives the same names on every run, so a failing case can be repeated.
  std::mt19937 rng(20261218);
  const std::u16string alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ -'YYY";
  const std::u16string noVowels = u"BCDFGHJKLMNPQRSTVWXYZ Y";
  modVelmora e;
  for (int i = 0; i < 2000; ++i) {
    // Every third name comes from the pool without vowels, as longer random names would seldom
    // lack all five. Both pools list Y more than once to make it frequent.
    const std::u16string& pool = i % 3 == 0 ? noVowels : alphabet;
    auto make = [&] {
      std::u16string s;
      for (int n = rng() % 12; n > 0; --n) s += pool[rng() % pool.size()];
      return s;
    };
    e.FirstName = make();
    e.MiddleName = make();
    e.LastName = make();
    e.CalcDestiny();
    e.CalcSoulUrge();
    e.CalcPersonality();
    const std::u16string full = e.FirstName + e.MiddleName + e.LastName;
    // The letters drawn decide, not the pool, because a short name from the full alphabet can also
    // lack vowels. One vowel in any part settles it for the whole name.
    const bool hasVowel = full.find_first_of(u"AEIOU") != std::u16string::npos;
    const int ys = static_cast<int>(std::count(full.begin(), full.end(), u'Y'));
    // In a name without vowels each Y, worth 7, is in both partial totals but only once in
    // Destiny. LYNN WYNN shows it: 14 + 42 = 42 + 7 * 2.
    if (hasVowel)
      ASSERT_EQ(e.DestinyRaw, e.SoulUrgeRaw + e.PersonalityRaw) << A(full);
    else
      ASSERT_EQ(e.SoulUrgeRaw + e.PersonalityRaw, e.DestinyRaw + 7 * ys) << A(full);
  }
}

// The starting name gives non-zero numbers, such as 8 for Destiny and 9 for Rational Thought, so a
// failing run that reset a field to 0 would show up.
TEST(Names, OverflowKeepsThePreviousValues) {
  modVelmora e;
  Capture(e, {"JOHN", "", "SMITH", "7", "January", "1900"});
  e.CalcDestiny();
  e.CalcSoulUrge();
  e.CalcPersonality();
  e.CalcHiddenPassion();
  e.CalcSubconsciousSelf();
  e.CalcKarmicLessons();
  e.CalcRationalThought();
  const modVelmora before = e;
  // 4096 letters Z pass 32767 in every total that counts them.
  e.FirstName = std::u16string(4096, u'Z');
  // Z is worth 8, and 4096 * 8 = 32768 is one more than a signed 16-bit total can hold. Soul Urge
  // is not expected to fail here, because Z is a consonant and SMITH supplies a vowel.
  EXPECT_THROW(e.CalcDestiny(), CalcFailure);
  EXPECT_THROW(e.CalcPersonality(), CalcFailure);
  EXPECT_THROW(e.CalcRationalThought(), CalcFailure);
  e.FirstName = std::u16string(11000, u'U');  // vowels of 3 each
  // The letters U alone make 11000 * 3 = 33000.
  EXPECT_THROW(e.CalcSoulUrge(), CalcFailure);
  // A name of 32767 characters fails at the position counter.
  e.FirstName = std::u16string(32767, u' ');
  // Blanks are worth nothing, so no total can overflow here and the length alone causes the
  // failure.
  EXPECT_THROW(e.CalcDestiny(), CalcFailure);
  EXPECT_THROW(e.CalcSoulUrge(), CalcFailure);
  EXPECT_THROW(e.CalcHiddenPassion(), CalcFailure);
  EXPECT_THROW(e.CalcSubconsciousSelf(), CalcFailure);
  EXPECT_THROW(e.CalcKarmicLessons(), CalcFailure);
  EXPECT_EQ(e.DestinyRaw, before.DestinyRaw);
  EXPECT_EQ(e.DestinyNumber, before.DestinyNumber);
  EXPECT_EQ(e.DestinyText, before.DestinyText);
  EXPECT_EQ(e.SoulUrgeRaw, before.SoulUrgeRaw);
  EXPECT_EQ(e.SoulUrgeNumber, before.SoulUrgeNumber);
  EXPECT_EQ(e.PersonalityRaw, before.PersonalityRaw);
  EXPECT_EQ(e.PersonalityNumber, before.PersonalityNumber);
  EXPECT_EQ(e.RationalThoughtNumber, before.RationalThoughtNumber);
  EXPECT_EQ(e.HiddenPassionNumber, before.HiddenPassionNumber);
  EXPECT_EQ(e.SubconsciousSelfNumber, before.SubconsciousSelfNumber);
  // Karmic Lessons empties its list and text before the failing step.
  EXPECT_EQ(e.KarmicLessonsList, u"");
  // A caller that catches this failure finds both fields empty, not the earlier list of 3 and 7.
  EXPECT_EQ(e.KarmicLessonsText, u"");
  // One character less runs to its end.
  e.FirstName = std::u16string(32766, u' ');
  EXPECT_NO_THROW(e.CalcDestiny());
  // 24 is SMITH alone. The whole name has 32771 characters, so the limit applies to each name part
  // and not to the joined name.
  EXPECT_EQ(e.DestinyRaw, 24);
}

// lessons holds each missing value as a blank and a digit. JOHN SMITH has the values 1 2 4 5 6 8
// 9, so seven are present and 3 and 7 are listed. balance reduces the sum of the initials and does
// not stop at 11: ALEXANDER TOBY HOLT gives 1 + 2 + 8 = 11 and then 2.
struct FurtherCase {
  std::u16string first, middle, last;
  int hiddenPassion, subconscious;
  const char* lessons;
  int balance;
};

// n distinct characters from first on.
std::u16string Run(char16_t first, int n) {
  std::u16string s;
  for (int i = 0; i < n; ++i) s += static_cast<char16_t>(first + i);
  return s;
}
// These 256 characters and the 344 below share no code point. U+0416 lies in this range, so the
// two extra copies in the last row bring it to three.
const std::u16string kCyrillic = Run(u'\u0400', 256);
const std::u16string kCjk = Run(u'\u4E00', 344);

// A name part for a test's name: itself, or its length where it is long.
std::string Short(const std::u16string& s) {
  // GoogleTest needs a distinct name for each row. The two long rows stay apart by their first
  // parts, of 257 and 258 characters.
  return s.size() <= 20 ? A(s) : std::to_string(s.size()) + "_characters";
}

class FurtherNames : public testing::TestWithParam<FurtherCase> {};
// Hidden Passion is the value of the character seen most often, blanks included. ANNA NASH has
// three A and three N, and the tie goes to A, which comes first in the name, so 1 is expected and
// not 5.
TEST_P(FurtherNames, Numbers) {
  const auto& c = GetParam();
  modVelmora e;
  CaptureName(e, c.first, c.middle, c.last);
  e.CalcHiddenPassion();
  e.CalcSubconsciousSelf();
  e.CalcKarmicLessons();
  e.CalcBalance();
  EXPECT_EQ(e.HiddenPassionNumber, c.hiddenPassion);
  EXPECT_EQ(e.SubconsciousSelfNumber, c.subconscious);
  EXPECT_EQ(A(e.KarmicLessonsList), c.lessons);
  EXPECT_EQ(e.BalanceNumber, c.balance);
  EXPECT_EQ(e.HiddenPassionText, CatalogueText("HiddenPassion/" + std::to_string(c.hiddenPassion)));
  EXPECT_EQ(e.SubconsciousSelfText,
            CatalogueText("SubconsciousSelf/" + std::to_string(c.subconscious)));
  EXPECT_EQ(e.BalanceText, CatalogueText("Balance/" + std::to_string(c.balance)));
  EXPECT_EQ(e.HiddenPassionAbout, CatalogueText("HiddenPassion/about"));
  EXPECT_EQ(e.SubconsciousSelfAbout, CatalogueText("SubconsciousSelf/about"));
  EXPECT_EQ(e.KarmicLessonsAbout, CatalogueText("KarmicLessons/about"));
  EXPECT_EQ(e.BalanceAbout, CatalogueText("Balance/about"));
  // one missing value per present one, out of nine
  EXPECT_EQ(e.KarmicLessonsList.size() / 2, 9u - c.subconscious);
}
INSTANTIATE_TEST_SUITE_P(
    Names, FurtherNames,
    testing::Values(FurtherCase{u"JOHN", u"", u"SMITH", 8, 7, " 3 7", 2},
                    FurtherCase{u"ANNA", u"", u"NASH", 1, 3, " 2 3 4 6 7 9", 6},
                    FurtherCase{u"MARY-ANN", u"", u"O'NEIL", 5, 7, " 2 8", 1},
                    FurtherCase{u"ALEXANDER", u"TOBY", u"HOLT", 1, 9, "", 2},
                    FurtherCase{u"OTTO", u"", u"BOB", 6, 2, " 1 3 4 5 7 8 9", 8},
                    // the blank wins: no letter, so no reading applies
                    FurtherCase{u"J R R", u"", u"T", 0, 3, " 3 4 5 6 7 8", 3},
                    FurtherCase{u"", u"", u"", 0, 0, " 1 2 3 4 5 6 7 8 9", 0},
                    FurtherCase{u"123", u"", u"45", 0, 0, " 1 2 3 4 5 6 7 8 9", 0},
                    // 600 distinct characters beyond Latin-1, more than the counts keep
                    // on the stack: a letter seen twice beats them
                    FurtherCase{u"Z" + kCyrillic, kCjk, u"Z", 8, 1, " 1 2 3 4 5 6 7 9", 7},
                    // ... and one of them seen three times, the last at the very end,
                    // beats the letter seen twice before it
                    FurtherCase{u"ZZ" + kCyrillic, kCjk, u"\u0416\u0416", 0, 1, " 1 2 3 4 5 6 7 9",
                                8}),
    CASE_NAMES(Short(p.first) + "_" + Short(p.middle) + "_" + Short(p.last)));

TEST(Names, KarmicLessonsTextForm) {
  modVelmora e;
  Capture(e, {"JOHN", "", "SMITH", "1", "January", "1900"});
  e.CalcKarmicLessons();
  // Each missing value stands on its own line with its reading after it, and no line break follows
  // the last reading.
  EXPECT_EQ(e.KarmicLessonsText, u"\r\n3\r\n" + std::u16string(CatalogueText("KarmicLessons/3")) +
                                     u"\r\n7\r\n" +
                                     std::u16string(CatalogueText("KarmicLessons/7")));
}

TEST(Names, NoReadingNotesReplaceEarlierReadings) {
  modVelmora e;
  Capture(e, {"JOHN", "", "SMITH", "1", "January", "1900"});
  e.CalcHiddenPassion();
  e.CalcBalance();
  Capture(e, {"J R R", "", "-T", "1", "January", "1900"});
  e.CalcHiddenPassion();
  e.CalcBalance();
  EXPECT_EQ(e.HiddenPassionNumber, 0);
  EXPECT_EQ(e.HiddenPassionText, CatalogueText("HiddenPassion/0"));
  // Only the first character of a part counts as its initial, so J and the hyphen give 1 + 0. In
  // the next name both parts start with a mark, which gives 0 although J and T follow.
  EXPECT_EQ(e.BalanceNumber, 1);
  Capture(e, {"-J", "", "'T", "1", "January", "1900"});
  e.CalcBalance();
  EXPECT_EQ(e.BalanceNumber, 0);
  EXPECT_EQ(e.BalanceText, CatalogueText("Balance/0"));
}

// A, J and S are all worth 1, so one distinct value is present. The suite above compares such
// names with the catalogue entry for 1, so that entry has to hold this exact message.
TEST(Names, SubconsciousSelfMessageForFewValues) {
  modVelmora e;
  Capture(e, {"AJ", "", "S", "1", "January", "1900"});
  e.CalcSubconsciousSelf();
  EXPECT_EQ(e.SubconsciousSelfNumber, 1);
  EXPECT_EQ(e.SubconsciousSelfText, u"This number is not valid for this name.");
}

// The number is the unreduced total of the first name plus the day reduced to one digit. JOHN on
// day 29 gives 20 + 2 = 22, which is kept; reducing JOHN to 2 first would give 4. The middle and
// last names do not count, nor do blanks around the input.
struct RationalCase {
  const char* first;
  const char* day;
  int number;
};
class RationalThought : public testing::TestWithParam<RationalCase> {};
TEST_P(RationalThought, Number) {
  modVelmora e;
  Capture(e, {GetParam().first, "PAUL", "SMITH", GetParam().day, "January", "1900"});
  e.CalcRationalThought();
  EXPECT_EQ(e.RationalThoughtNumber, GetParam().number);
  const int n = GetParam().number;
  // A result of 0 leaves the text empty instead of showing a note as Destiny does, but the about
  // text is still set.
  EXPECT_EQ(e.RationalThoughtText,
            n == 0 ? u"" : CatalogueText("RationalThought/" + std::to_string(n)));
  EXPECT_EQ(e.RationalThoughtAbout, CatalogueText("RationalThought/about"));
}
INSTANTIATE_TEST_SUITE_P(Names, RationalThought,
                         testing::Values(RationalCase{"JOHN", "29", 22},
                                         RationalCase{"JOHN", "7", 9},
                                         RationalCase{"MARY", "19", 22},
                                         RationalCase{" JOHN ", " 7 ", 9}, RationalCase{"", "", 0}),
                         CASE_NAMES(std::string(p.first) + "_" + p.day));

TEST(Names, RationalThoughtFailsOnANonNumericDay) {
  modVelmora e;
  // The 5 stands for an earlier result that the failing run must not touch.
  e.RationalThoughtNumber = 5;
  Capture(e, {"JOHN", "", "SMITH", "x", "January", "1900"});
  EXPECT_THROW(e.CalcRationalThought(), CalcFailure);
  EXPECT_EQ(e.RationalThoughtNumber, 5);
}

TEST(Names, RunningTwiceGivesTheSameValues) {
  modVelmora a;
  Capture(a, {"MARY-ANN", "", "O'NEIL", "19", "January", "1900"});
  a.CalcDestiny();
  a.CalcHiddenPassion();
  a.CalcKarmicLessons();
  // b starts out holding a's results, so a text that was appended to without being cleared first
  // would come out doubled.
  modVelmora b = a;
  b.CalcDestiny();
  b.CalcHiddenPassion();
  b.CalcKarmicLessons();
  EXPECT_EQ(a.DestinyNumber, b.DestinyNumber);
  EXPECT_EQ(a.HiddenPassionText, b.HiddenPassionText);
  EXPECT_EQ(a.KarmicLessonsText, b.KarmicLessonsText);
}
