// The phases of a life: three periods, four pinnacles, four challenges.
#include <array>

#include "catalogue_index.h"
#include "labels.h"
#include "modVelmora.h"

using namespace rules;
using namespace catalogue_data;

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

// The label's text pieces and numbers in order, written into out.
void Write(std::u16string& out, std::initializer_list<std::u16string_view> texts,
           std::initializer_list<int> numbers) {
  out.clear();
  auto n = numbers.begin();
  for (auto t : texts) {
    out += t;
    if (n != numbers.end()) AppendText(out, *n++);
  }
}

template <class Assign>
std::u16string Made(Assign assign) {
  std::u16string s;
  assign(s);
  return s;
}

}  // namespace

bool AssignPinnacleLabel(std::u16string& out, int position, int n) {
  int r = n;
  if (n == 11) r = 2;
  if (n == 22) r = 4;
  if (r < 1 || r > 9) return false;
  switch (position) {
    case 1:
      Write(out, {u"First Pinnacle from age 0-", u" years is "}, {36 - r});
      break;
    case 2:
      Write(out, {u"Second Pinnacle from age ", u"-", u" is "}, {37 - r, 45 - r});
      break;
    case 3:
      // The 4 carries a second blank that its master number 22 does not.
      Write(out, {u"Third Pinnacle from age ", u"-", n == 4 ? u" is  " : u" is "},
            {46 - r, 54 - r});
      break;
    default:
      Write(out, {u"Fourth Pinnacle from age ", u" & beyond is "}, {55 - r});
  }
  return true;
}

bool AssignChallengeLabel(std::u16string& out, int position) {
  static constexpr std::u16string_view kOrdinals[] = {u"First", u"Second", u"Third", u"Fourth"};
  if (position < 1 || position > 4) return false;
  Write(out, {kOrdinals[position - 1], u" Challenge Number is "}, {});
  return true;
}

bool AssignPeriodLabel(std::u16string& out, int period, int L) {
  if (L < 1 || L > 9) return false;
  const PeriodSpan& p = kPeriods[L - 1];
  switch (period) {
    case 1:
      Write(out, {u"Life Path Period 1 from age 0 - ", u" is "}, {p.e1});
      break;
    case 2:
      Write(out, {u"Life Path Period 2 from age ", u" - ", u" is "}, {p.s2, p.e2});
      break;
    default:
      Write(out, {u"Life Path Period 3 from age ", u" on is "}, {p.s3});
  }
  return true;
}

std::u16string PinnacleLabelText(int position, int n) {
  return Made([&](std::u16string& s) { AssignPinnacleLabel(s, position, n); });
}

std::u16string ChallengeLabelText(int position) {
  return Made([&](std::u16string& s) { AssignChallengeLabel(s, position); });
}

std::u16string PeriodLabelText(int period, int L) {
  return Made([&](std::u16string& s) { AssignPeriodLabel(s, period, L); });
}

void modVelmora::CalcLifePathPeriods() {
  const Int p1 = MonthNumber(BirthMonth);
  const Int p2 = ReduceDigits(BirthDay);
  const Int p3 = ReduceDigits(BirthYear);
  StageText1 = words::Period_stage1.text;
  StageText2 = words::Period_stage2.text;
  StageText3 = words::Period_stage3.text;
  const Int age = Sub(CurrentYearNumber(), ToWhole(BirthYear));
  const Int L = ReduceDigits(Add(Add(p1, p2), p3));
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
  AssignPeriodLabel(PeriodLabel1, 1, L);
  AppendText(PeriodLabel1, p1);
  AssignPeriodLabel(PeriodLabel2, 2, L);
  AppendText(PeriodLabel2, p2);
  AssignPeriodLabel(PeriodLabel3, 3, L);
  AppendText(PeriodLabel3, p3);
  Pick(PeriodText, topics::Period, L);
  PeriodAbout = topics::Period.About();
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
  std::array<View*, 4> texts = {&PinnacleText1, &PinnacleText2, &PinnacleText3, &PinnacleText4};
  for (int i = 0; i < 4; ++i) {
    if (!AssignPinnacleLabel(*labels[i], i + 1, numbers[i])) continue;
    AppendText(*labels[i], numbers[i]);
    Pick(*texts[i], topics::Pinnacle, numbers[i]);
  }
  PinnacleAbout = topics::Pinnacle.About();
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
  ChallengeList.clear();
  for (Int c : numbers) {
    if (!ChallengeList.empty()) ChallengeList += u' ';
    AppendText(ChallengeList, c);
  }
  std::array<Str*, 4> labels = {&ChallengeLabel1, &ChallengeLabel2, &ChallengeLabel3,
                                &ChallengeLabel4};
  std::array<View*, 4> texts = {&ChallengeText1, &ChallengeText2, &ChallengeText3, &ChallengeText4};
  for (int i = 0; i < 4; ++i) {
    // 0..8 have their readings; a 9 (an unrecognised month) gets its own
    // label and the no-reading text, never a value left from an earlier run.
    if (numbers[i] < 0 || numbers[i] > 9) continue;
    AssignChallengeLabel(*labels[i], i + 1);
    AppendText(*labels[i], numbers[i]);
    Pick(*texts[i], topics::Challenge, numbers[i]);
  }
  ChallengeAbout = topics::Challenge.About();
}
