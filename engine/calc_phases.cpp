// The phases of a life: three periods, four pinnacles, four challenges.
#include <array>

#include "catalogue.h"
#include "labels.h"
#include "modVelmora.h"

using namespace rules;

namespace {

struct PeriodSpan {
  int e1, s2, e2, s3;  // last age of period 1, first and last of 2, first of 3
};

// By the life-path value 1..9; the value 4 has a long middle period.
constexpr std::array<PeriodSpan, 9> kPeriods = {{{26, 27, 53, 54},
                                                 {25, 26, 52, 53},
                                                 {24, 25, 51, 52},
                                                 {23, 24, 59, 60},
                                                 {31, 32, 58, 59},
                                                 {30, 31, 57, 58},
                                                 {29, 30, 56, 57},
                                                 {28, 29, 55, 56},
                                                 {27, 28, 54, 55}}};

std::u16string S(int n) { return Text(n); }

}  // namespace

std::u16string PinnacleLabelText(int position, int n) {
  int r = n;
  if (n == 11) r = 2;
  if (n == 22) r = 4;
  if (r < 1 || r > 9) return {};
  switch (position) {
    case 1:
      return u"First Pinnacle from age 0-" + S(36 - r) + u" years is ";
    case 2:
      return u"Second Pinnacle from age " + S(37 - r) + u"-" + S(45 - r) + u" is ";
    case 3:
      // The 4 carries a second blank that its master number 22 does not.
      return u"Third Pinnacle from age " + S(46 - r) + u"-" + S(54 - r) +
             (n == 4 ? u" is  " : u" is ");
    default:
      return u"Fourth Pinnacle from age " + S(55 - r) + u" & beyond is ";
  }
}

std::u16string ChallengeLabelText(int position) {
  static constexpr std::u16string_view kOrdinals[] = {u"First", u"Second", u"Third", u"Fourth"};
  return std::u16string(kOrdinals[position - 1]) + u" Challenge Number is ";
}

std::u16string PeriodLabelText(int period, int L) {
  if (L < 1 || L > 9) return {};
  const PeriodSpan& p = kPeriods[L - 1];
  switch (period) {
    case 1:
      return u"Life Path Period 1 from age 0 - " + S(p.e1) + u" is ";
    case 2:
      return u"Life Path Period 2 from age " + S(p.s2) + u" - " + S(p.e2) + u" is ";
    default:
      return u"Life Path Period 3 from age " + S(p.s3) + u" on is ";
  }
}

void modVelmora::CalcLifePathPeriods() {
  const Int p1 = MonthNumber(BirthMonth);
  const Int p2 = ReduceDigits(BirthDay);
  const Int p3 = ReduceDigits(BirthYear);
  StageText1 = CatalogueText("Period/stage1");
  StageText2 = CatalogueText("Period/stage2");
  StageText3 = CatalogueText("Period/stage3");
  const Int age = Sub(CurrentYearNumber(), ToWhole(BirthYear));
  const Int L = ReduceDigits(Text(Add(Add(p1, p2), p3)));
  if (L < 1 || L > 9) return;  // only a day or year outside the lists gets here
  const PeriodSpan& span = kPeriods[L - 1];
  // A birth year after this year gives a negative age, which lies in no period.
  if (age < 0)
    CurrentPeriod = 0;
  else if (age <= span.e1)
    CurrentPeriod = 1;
  else if (age >= span.s2 && age <= span.e2)
    CurrentPeriod = 2;
  else
    CurrentPeriod = 3;
  PeriodLabel1 = PeriodLabelText(1, L) + S(p1);
  PeriodLabel2 = PeriodLabelText(2, L) + S(p2);
  PeriodLabel3 = PeriodLabelText(3, L) + S(p3);
  Pick(PeriodText, "Period", L);
  PeriodAbout = About("Period");
}

void modVelmora::CalcPinnacles() {
  const Int d = ToWhole(Trim(BirthDay));
  const Int m = MonthNumber(Trim(BirthMonth));
  const Int y = ToWhole(Trim(BirthYear));
  Int n1 = Add(m, d);
  ReduceKeep1122(n1);
  Int n2 = Add(d, y);
  ReduceKeep1122(n2);
  Int n3 = Add(n2, n1);
  ReduceKeep1122(n3);
  Int n4 = Add(m, y);
  ReduceKeep1122(n4);
  const std::array<Int, 4> numbers = {n1, n2, n3, n4};
  std::array<Str*, 4> labels = {&PinnacleLabel1, &PinnacleLabel2, &PinnacleLabel3, &PinnacleLabel4};
  std::array<Str*, 4> texts = {&PinnacleText1, &PinnacleText2, &PinnacleText3, &PinnacleText4};
  for (int i = 0; i < 4; ++i) {
    const Str label = PinnacleLabelText(i + 1, numbers[i]);
    if (label.empty()) continue;
    *labels[i] = label + S(numbers[i]);
    Pick(*texts[i], "Pinnacle", numbers[i]);
  }
  PinnacleAbout = About("Pinnacle");
}

void modVelmora::CalcChallenges() {
  const Int d = FirstLast(DigitSumByPosition(BirthDay));
  const Int m = MonthNumber(BirthMonth);
  const Int y = FirstLast(FirstLast(DigitSumByPosition(BirthYear)));
  const Int c1 = Abs(Sub(m, d));
  const Int c2 = Abs(Sub(y, d));
  const Int c3 = Abs(Sub(c1, c2));
  const Int c4 = Abs(Sub(y, m));
  const std::array<Int, 4> numbers = {c1, c2, c3, c4};
  ChallengeList = S(c1) + u" " + S(c2) + u" " + S(c3) + u" " + S(c4);
  std::array<Str*, 4> labels = {&ChallengeLabel1, &ChallengeLabel2, &ChallengeLabel3,
                                &ChallengeLabel4};
  std::array<Str*, 4> texts = {&ChallengeText1, &ChallengeText2, &ChallengeText3, &ChallengeText4};
  for (int i = 0; i < 4; ++i) {
    // 0..8 have their readings; a 9 (an unrecognised month) gets its own
    // label and the no-reading text, never a value left from an earlier run.
    if (numbers[i] < 0 || numbers[i] > 9) continue;
    *labels[i] = ChallengeLabelText(i + 1) + S(numbers[i]);
    Pick(*texts[i], "Challenge", numbers[i]);
  }
  ChallengeAbout = About("Challenge");
}
