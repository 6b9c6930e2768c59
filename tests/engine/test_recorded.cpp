// Every member of the engine, working values included, after each of the 22
// calculations over a few thousand generated inputs (failing ones among them),
// compared with digests recorded from a known-good build. One engine runs all
// inputs in turn, so values left by earlier inputs and by failed steps count.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "catalogue.h"
#include "catalogue_rows.h"
#include "util.h"

namespace {

// Row c belongs to the calculation at kCalculationOrder[c]. The test pairs them by index and
// compares the names to show a changed order.
struct CalcRow {
  const char* name;
  int failures;
  unsigned long long digest;  // of the changes the calculation made, input by input
};

struct MemberRow {
  const char* name;
  unsigned long long digest;  // of the member's successive values
};

#include "recorded_state.inc"

// Reading texts are recorded by the entry they come from, not by their
// wording, so that a writer's edit of the prose leaves the record valid.

struct Mark {
  // A view and not a copy, because Render finds an entry by the address of its first character.
  std::u16string_view text;
  std::u16string key;  // "@Topic/selector"
};
// Built at the first call and left unchanged from then on, so Render can keep pointers to the
// elements.
const std::vector<Mark>& Marks() {
  static const std::vector<Mark> marks = [] {
    std::vector<Mark> m;
    for (const CatalogueRow& k : kCatalogueRows) m.push_back({CatalogueText(k.key), u"@" + U(k.key)});
    return m;
  }();
  return marks;
}

// For members that are views. The result is the empty view itself, an entry's key, or scratch,
// which holds good until scratch is next used. The unnamed parameter gives the three overloads one
// call form for QV_MEMBER.
std::u16string_view Render(std::u16string_view v, std::u16string& scratch, std::string_view) {
  if (v.empty()) return v;
  static const auto byStart = [] {
    std::map<const char16_t*, const Mark*> m;
    for (const Mark& mark : Marks()) m[mark.text.data()] = &mark;
    return m;
  }();
  const auto it = byStart.find(v.data());
  // The address alone does not settle it: a view that starts at an entry but has another length is
  // not that entry and falls through to the "?" form.
  if (it != byStart.end() && it->second->text.size() == v.size()) return it->second->key;
  // A view into anything but the catalogue is a fault; record its wording.
  scratch = u"?" + std::u16string(v);
  return scratch;
}
// A reading built at run time ("KarmicLessonsText"), with every entry of its
// topic that it holds by its key.
std::u16string_view Render(const std::u16string& v, std::u16string& scratch,
                           std::string_view member) {
  if (!member.ends_with("Text") || v.empty()) return v;
  // "KarmicLessonsText" loses its last four characters and gives "@KarmicLessons/". The slash
  // keeps out a topic whose name merely begins the same way.
  const std::u16string topic = u"@" + U(std::string(member.substr(0, member.size() - 4))) + u"/";
  scratch = v;
  for (const Mark& m : Marks()) {
    if (!m.key.starts_with(topic)) continue;
    // The search goes on behind the inserted key, so the key itself is not searched, and an entry
    // held twice is replaced twice.
    for (auto at = scratch.find(m.text); at != std::u16string::npos;
         at = scratch.find(m.text, at + m.key.size()))
      scratch.replace(at, m.text.size(), m.key);
  }
  return scratch;
}
std::u16string_view Render(std::int16_t v, std::u16string& scratch, std::string_view) {
  scratch = U(std::to_string(v));
  return scratch;
}

struct Member {
  const char* name;
  // The result may point into the engine, the marks or the scratch string, so a caller copies it
  // before the next call or calculation.
  std::u16string_view (*get)(const modVelmora&, std::u16string&);
};

// The member's declared type picks the Render overload, so changing that type can change how the
// member is recorded. The lambda captures nothing, which lets it become a plain function pointer.
#define QV_MEMBER(m)                                                              \
  {                                                                               \
#m, [](const modVelmora& e, std::u16string& s) { return Render(e.m, s, #m); } \
  }
// A member's index goes into the calculations' digests, so moving, adding or removing an entry
// calls for a new record even if the engine behaves as before.
const Member kMembers[] = {
    QV_MEMBER(FirstName),
    QV_MEMBER(MiddleName),
    QV_MEMBER(LastName),
    QV_MEMBER(BirthDay),
    QV_MEMBER(BirthMonth),
    QV_MEMBER(BirthYear),
    QV_MEMBER(LifePathNumber),
    QV_MEMBER(LifePathText),
    QV_MEMBER(DestinyNumber),
    QV_MEMBER(DestinyText),
    QV_MEMBER(SoulUrgeNumber),
    QV_MEMBER(SoulUrgeText),
    QV_MEMBER(PersonalityNumber),
    QV_MEMBER(PersonalityText),
    QV_MEMBER(BirthdayText),
    QV_MEMBER(ChallengeList),
    QV_MEMBER(PersonalYearNumber),
    QV_MEMBER(PersonalYearText),
    QV_MEMBER(PersonalDayNumber),
    QV_MEMBER(PersonalDayText),
    QV_MEMBER(PersonalMonthNumber),
    QV_MEMBER(PersonalMonthText),
    QV_MEMBER(PeriodLabel1),
    QV_MEMBER(PeriodLabel2),
    QV_MEMBER(PeriodLabel3),
    QV_MEMBER(PeriodText),
    QV_MEMBER(CurrentPeriod),
    QV_MEMBER(StageText1),
    QV_MEMBER(StageText2),
    QV_MEMBER(StageText3),
    QV_MEMBER(SubconsciousSelfNumber),
    QV_MEMBER(SubconsciousSelfText),
    QV_MEMBER(MaturityNumber),
    QV_MEMBER(MaturityText),
    QV_MEMBER(EssenceNumber),
    QV_MEMBER(EssenceText),
    QV_MEMBER(BalanceNumber),
    QV_MEMBER(BalanceText),
    QV_MEMBER(KarmicDebtNumber),
    QV_MEMBER(KarmicDebtText),
    QV_MEMBER(LifePathRaw),
    QV_MEMBER(DestinyRaw),
    QV_MEMBER(SoulUrgeRaw),
    QV_MEMBER(PersonalityRaw),
    QV_MEMBER(PinnacleLabel1),
    QV_MEMBER(PinnacleLabel2),
    QV_MEMBER(PinnacleLabel3),
    QV_MEMBER(PinnacleLabel4),
    QV_MEMBER(PinnacleText1),
    QV_MEMBER(PinnacleText2),
    QV_MEMBER(PinnacleText3),
    QV_MEMBER(PinnacleText4),
    QV_MEMBER(AspectsSummary),
    QV_MEMBER(DominantPlane),
    QV_MEMBER(HiddenPassionNumber),
    QV_MEMBER(HiddenPassionText),
    QV_MEMBER(KarmicLessonsList),
    QV_MEMBER(KarmicLessonsText),
    QV_MEMBER(LEBridgeNumber),
    QV_MEMBER(LEBridgeText),
    QV_MEMBER(HPBridgeNumber),
    QV_MEMBER(HPBridgeText),
    QV_MEMBER(RationalThoughtNumber),
    QV_MEMBER(RationalThoughtText),
    QV_MEMBER(ChallengeLabel1),
    QV_MEMBER(ChallengeLabel2),
    QV_MEMBER(ChallengeLabel3),
    QV_MEMBER(ChallengeLabel4),
    QV_MEMBER(ChallengeText1),
    QV_MEMBER(ChallengeText2),
    QV_MEMBER(ChallengeText3),
    QV_MEMBER(ChallengeText4),
    QV_MEMBER(PersonalMonthAbout),
    QV_MEMBER(BirthdayAbout),
    QV_MEMBER(HiddenPassionAbout),
    QV_MEMBER(PeriodAbout),
    QV_MEMBER(PersonalYearAbout),
    QV_MEMBER(PinnacleAbout),
    QV_MEMBER(SubconsciousSelfAbout),
    QV_MEMBER(LifePathAbout),
    QV_MEMBER(DestinyAbout),
    QV_MEMBER(KarmicLessonsAbout),
    QV_MEMBER(ChallengeAbout),
    QV_MEMBER(KarmicDebtAbout),
    QV_MEMBER(BalanceAbout),
    QV_MEMBER(PersonalDayAbout),
    QV_MEMBER(RationalThoughtAbout),
    QV_MEMBER(HPBridgeAbout),
    QV_MEMBER(LEBridgeAbout),
    QV_MEMBER(EssenceAbout),
    QV_MEMBER(MaturityAbout),
    QV_MEMBER(PersonalityAbout),
    QV_MEMBER(PlanesAbout),
    QV_MEMBER(SoulUrgeAbout),
    QV_MEMBER(CurrentDay),
    QV_MEMBER(CurrentYear),
    QV_MEMBER(LoopIndex),
    QV_MEMBER(CurrentChar),
    QV_MEMBER(LetterSum),
    QV_MEMBER(KarmicDebtDay),
    QV_MEMBER(MentalPercent),
    QV_MEMBER(PhysicalPercent),
    QV_MEMBER(EmotionalPercent),
    QV_MEMBER(IntuitivePercent),
    QV_MEMBER(MentalRating),
    QV_MEMBER(PhysicalRating),
    QV_MEMBER(EmotionalRating),
    QV_MEMBER(IntuitiveRating),
    QV_MEMBER(MentalLabel),
    QV_MEMBER(PhysicalLabel),
    QV_MEMBER(EmotionalLabel),
    QV_MEMBER(IntuitiveLabel),
};
#undef QV_MEMBER

// The calculations' names, for the recorded file; the order is the engine's.
struct CalcName {
  const char* name;
  modVelmora::Calculation calc;
};
#define QV_CALC(c) \
  { #c, &modVelmora::c }
const CalcName kCalcNames[] = {
    QV_CALC(CalcPersonalMonth),    QV_CALC(CalcBirthdayNumber), QV_CALC(CalcHiddenPassion),
    QV_CALC(CalcLifePathPeriods),  QV_CALC(CalcPersonalYear),   QV_CALC(CalcPinnacles),
    QV_CALC(CalcSubconsciousSelf), QV_CALC(CalcLifePath),       QV_CALC(CalcDestiny),
    QV_CALC(CalcKarmicLessons),    QV_CALC(CalcChallenges),     QV_CALC(CalcKarmicDebt),
    QV_CALC(CalcBalance),          QV_CALC(CalcPersonalDay),    QV_CALC(CalcRationalThought),
    QV_CALC(CalcHPBridge),         QV_CALC(CalcLEBridge),       QV_CALC(CalcEssence),
    QV_CALC(CalcMaturity),         QV_CALC(CalcPersonality),    QV_CALC(CalcPlanesOfExpression),
    QV_CALC(CalcSoulUrge),
};
#undef QV_CALC

// Searches by member pointer. A calculation that is not in the table still gets a row in the
// printed record, under "?".
const char* NameOf(modVelmora::Calculation calc) {
  for (const CalcName& n : kCalcNames)
    if (n.calc == calc) return n.name;
  return "?";
}

// Deterministic on every platform, unlike the standard distributions.
struct Random {
  unsigned long long state;
  // The state advances by a fixed step and the mixing works on a copy, so the sequence depends on
  // the seed alone. Unsigned overflow wraps by definition.
  unsigned long long Next() {
    unsigned long long z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1; n must be positive. A call uses up one draw, so a call added anywhere
  // changes the inputs generated after it.
  int Below(int n) { return static_cast<int>(Next() % static_cast<unsigned long long>(n)); }
  template <class T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }
};

// A character listed twice in the alphabet comes up twice as often, as the vowels and Y do in the
// first alphabet of Name.
std::u16string Letters(Random& r, int length, std::u16string_view alphabet) {
  std::u16string s;
  for (int i = 0; i < length; ++i) s += alphabet[r.Below(static_cast<int>(alphabet.size()))];
  return s;
}

std::u16string Name(Random& r, bool oftenEmpty) {
  // Kinds 0 to 7 give an empty name, 8 to 84 mostly capitals, 85 to 94 a mix with characters
  // beyond A to Z, and 95 to 99 the full 100 letters. With oftenEmpty the empty share is 0 to 39,
  // at the cost of the capitals.
  const int kind = r.Below(100);
  if (kind < (oftenEmpty ? 40 : 8)) return {};
  if (kind < 85) return Letters(r, 1 + r.Below(12), u"ABCDEFGHIJKLMNOPQRSTUVWXYZAEIOUY -'");
  if (kind < 95)
    return Letters(r, 1 + r.Below(10), u"ABCDEabcxyz0129 -.\u00C9\u00DF\u00D6\u0416\u03A9");
  return Letters(r, 100, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");  // the box limit
}

// Names long enough to reach the 16-bit limits of the totals and the counters.
void LongNames(Random& r, modVelmora& e) {
  // A case replaces the names it is about and leaves the others as drawn. The limit at stake is
  // 32767, the largest signed 16-bit value.
  switch (r.Below(8)) {
    case 0:
      // Z counts 8, and 4096 * 8 = 32768 is one too many.
      e.FirstName = std::u16string(4096, u'Z');
      break;
    case 1:
      e.FirstName = std::u16string(3641, u'I');
      e.LastName = u"A";
      break;
    case 2:
      // 20000 + 12767 = 32767 characters still fit a 16-bit length, while the letters B at 2 each
      // add up to 40000.
      e.FirstName = std::u16string(20000, u'B');
      e.LastName = std::u16string(12767, u'-');
      break;
    case 3:
      e.MiddleName = std::u16string(32767, u'1');
      break;
    case 4:
      e.LastName = std::u16string(32768, u' ');
      break;
    case 5:
      e.FirstName = Letters(r, 32766, u"AB -");
      break;
    case 6:
      // the totals overflow at a letter that differs from the one before
      e.FirstName = Letters(r, 6000 + r.Below(3000), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
      break;
    default:
      e.LastName = Letters(r, 9000 + r.Below(3000), u"AEIOUY Z");
      break;
  }
}

void Generate(Random& r, modVelmora& e) {
  static const char16_t* const kMonths[] = {u"January",   u"February", u"March",    u"April",
                                            u"May",       u"June",     u"July",     u"August",
                                            u"September", u"October",  u"November", u"December"};
  static const char16_t* const kForeignMonths[] = {
      u"",     u"march",     u"MARCH", u" March", u"Januar",
      u"Mars", u"M\u00E4rz", u"Sept",  u"Marzo",  u"D\u00E9cembre"};
  // " 5" separates the two ways of reading a number: rules::ToWhole accepts spaces around it,
  // ReduceDigits fails on them.
  static const char16_t* const kOddDays[] = {u"",   u"0",   u"32",    u"x",  u" 5",
                                             u"5 ", u"007", u"99999", u"-3", u"3a"};
  static const char16_t* const kOddYears[] = {u"",     u"19a9", u" 1999", u"1999 ", u"-1",
                                              u"2099", u"3000", u"40000", u"0",     u"12"};
  e.FirstName = Name(r, false);
  e.MiddleName = Name(r, true);
  e.LastName = Name(r, false);
  // About 20 of the 3000 inputs. It must follow the three calls of Name, which would overwrite the
  // long names.
  if (r.Below(150) == 0) LongNames(r, e);
  // The day is drawn without regard to the month, so dates such as 31 February occur.
  e.BirthDay = r.Below(100) < 85 ? rules::Text(1 + r.Below(31)) : r.Pick(kOddDays);
  e.BirthMonth = r.Below(100) < 80 ? r.Pick(kMonths) : r.Pick(kForeignMonths);
  // Years run from 1900 to 2050 and today is drawn separately, so births later than today occur
  // too.
  e.BirthYear = r.Below(100) < 80 ? rules::Text(1900 + r.Below(151)) : r.Pick(kOddYears);
  static const int kTodays[][3] = {
      {2024, 10, 15}, {1999, 2, 28}, {2050, 12, 31}, {1960, 7, 4}, {2031, 1, 1}};
  const auto& t = r.Pick(kTodays);
  e.Today = FixedDay(t[0], static_cast<unsigned>(t[1]), static_cast<unsigned>(t[2]));
}

struct Digest {
  // A 64-bit FNV-1a hash, except that text goes in by 16-bit units and not by bytes.
  unsigned long long h = 0xCBF29CE484222325ull;
  void Add(unsigned long long v) {
    for (int i = 0; i < 8; ++i) h = (h ^ ((v >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
  }
  void Add(std::u16string_view s) {
    // With the length in front, "AB" followed by "C" differs from "A" followed by "BC".
    Add(s.size());
    for (char16_t c : s) h = (h ^ c) * 0x100000001B3ull;
  }
};

constexpr std::size_t kMemberCount = std::size(kMembers);
constexpr std::size_t kCalcCount = kCalculationOrder.size();
constexpr int kInputs = 3000;

struct Record {
  Digest calcs[kCalcCount];
  int failures[kCalcCount] = {};
  Digest members[kMemberCount];
};

// char_traits<char16_t> compares unit by unit; the bytes are enough here.
bool Same(std::u16string_view a, std::u16string_view b) {
  // The sizes must agree before memcmp may read that far, and empty texts skip it because their
  // data pointer may be null.
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

// Folds every member that differs from its last seen value into the digests.
class Watcher {
 public:
  // Takes the values of the new engine as the starting point, so a changed initial value shows in
  // the record as well.
  Watcher(const modVelmora& e, Record& rec) : engine_(e), rec_(rec), seen_(kMemberCount) {
    for (std::size_t m = 0; m < kMemberCount; ++m) {
      const auto v = kMembers[m].get(engine_, scratch_);
      seen_[m].assign(v);
      rec_.members[m].Add(v);
    }
  }
  // calc is the digest of the calculation that has just run, or null after new input, when a
  // change counts for the member alone.
  void Step(unsigned long long step, Digest* calc) {
    for (std::size_t m = 0; m < kMemberCount; ++m) {
      const auto v = kMembers[m].get(engine_, scratch_);
      if (Same(v, seen_[m])) continue;
      seen_[m].assign(v);
      // The step goes in with the value, so the same value written one calculation later gives
      // another digest.
      rec_.members[m].Add(step);
      rec_.members[m].Add(v);
      if (calc) {
        calc->Add(m);
        calc->Add(v);
      }
    }
  }

 private:
  // The engine and the record are held by reference and must outlive the watcher.
  const modVelmora& engine_;
  Record& rec_;
  std::vector<std::u16string> seen_;
  std::u16string scratch_;
};

void RunAll(Record& rec) {
  modVelmora e;
  Watcher watch(e, rec);
  Random r{20241015};
  unsigned long long step = 0;
  for (int i = 0; i < kInputs; ++i) {
    Generate(r, e);
    // Takes in the new input before the first calculation, which would otherwise be charged with
    // the changed names and dates.
    watch.Step(step++, nullptr);
    for (std::size_t c = 0; c < kCalcCount; ++c) {
      bool failed = false;
      try {
        (e.*kCalculationOrder[c])();
      } catch (const CalcFailure&) {
        // The loop goes on after a failure, so later calculations work with what the failed one
        // left. Any other exception ends the test.
        failed = true;
      }
      rec.failures[c] += failed;
      // Input 5 adds 10 when the calculation succeeds and 11 when it fails, so the digest tells
      // which inputs failed and not just how many.
      rec.calcs[c].Add(static_cast<unsigned long long>(i) * 2 + failed);
      watch.Step(step++, &rec.calcs[c]);
    }
  }
}

// The recorded file for the values this build produced, for a deliberate change.
void PrintRecord(const Record& rec) {
  std::printf("const CalcRow kRecordedCalcs[] = {\n");
  for (std::size_t c = 0; c < kCalcCount; ++c)
    std::printf("    {\"%s\", %d, 0x%016llXull},\n", NameOf(kCalculationOrder[c]), rec.failures[c],
                rec.calcs[c].h);
  std::printf("};\nconst MemberRow kRecordedMembers[] = {\n");
  for (std::size_t m = 0; m < kMemberCount; ++m)
    std::printf("    {\"%s\", 0x%016llXull},\n", kMembers[m].name, rec.members[m].h);
  std::printf("};\n");
}

}  // namespace

TEST(Recorded, EveryMemberAfterEveryCalculation) {
  Record rec;
  RunAll(rec);
  bool same =
      std::size(kRecordedCalcs) == kCalcCount && std::size(kRecordedMembers) == kMemberCount;
  // Printed here because a failing ASSERT_EQ leaves the test at once and would skip the print at
  // the end. The two size checks also keep the loops below within the recorded tables.
  if (!same) PrintRecord(rec);
  ASSERT_EQ(std::size(kRecordedCalcs), kCalcCount);
  ASSERT_EQ(std::size(kRecordedMembers), kMemberCount);
  // A changed result shows up twice: here under the calculation that wrote it, and below under the
  // member that holds it.
  for (std::size_t c = 0; c < kCalcCount; ++c) {
    EXPECT_STREQ(kRecordedCalcs[c].name, NameOf(kCalculationOrder[c]));
    EXPECT_EQ(rec.failures[c], kRecordedCalcs[c].failures)
        << NameOf(kCalculationOrder[c]) << " failures";
    EXPECT_EQ(rec.calcs[c].h, kRecordedCalcs[c].digest)
        << NameOf(kCalculationOrder[c]) << " wrote otherwise";
    same = same && rec.failures[c] == kRecordedCalcs[c].failures &&
           rec.calcs[c].h == kRecordedCalcs[c].digest;
  }
  for (std::size_t m = 0; m < kMemberCount; ++m) {
    EXPECT_STREQ(kRecordedMembers[m].name, kMembers[m].name);
    EXPECT_EQ(rec.members[m].h, kRecordedMembers[m].digest) << kMembers[m].name << " differs";
    same = same && rec.members[m].h == kRecordedMembers[m].digest;
  }
  if (!same) PrintRecord(rec);
}
