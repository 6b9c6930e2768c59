// Numbers from the birth date alone or with today's date.
#include "modVelmora.h"

using namespace rules;

namespace {

std::u16string MonthText(const std::chrono::year_month_day& d) {
  return Text(static_cast<int>(static_cast<unsigned>(d.month())));
}

}  // namespace

void modVelmora::CalcPersonalMonth() {
  const Int a = ReduceDigits(BirthDay);
  const Int b = MonthNumber(BirthMonth);
  const auto today = Today();
  CurrentYear = Text(static_cast<int>(today.year()));
  const Int c = ReduceDigits(MonthText(today));
  const Int d = ReduceDigits(CurrentYear);
  PersonalMonthNumber = ReduceDigits(Text(Add(Add(Add(a, b), c), d)));
  Pick(PersonalMonthText, "PersonalMonth", PersonalMonthNumber);
  PersonalMonthAbout = About("PersonalMonth");
}

void modVelmora::CalcBirthdayNumber() {
  const Int n = ToWhole(BirthDay);
  if (n >= 1 && n <= 31) Pick(BirthdayText, "Birthday", n);
  BirthdayAbout = About("Birthday");
}

void modVelmora::CalcPersonalYear() {
  const Int dR = FirstLast(DigitSumByPosition(BirthDay));
  const Int m = MonthNumber(BirthMonth);
  const Int k = FirstLast(Add(dR, m));
  const Int y = ReduceDigits(Text(static_cast<int>(Today().year())));
  PersonalYearNumber = Text(ReduceDigits(Text(Add(y, k))));
  Pick(PersonalYearText, "PersonalYear", ToWhole(PersonalYearNumber));
  PersonalYearAbout = About("PersonalYear");
}

void modVelmora::CalcLifePath() {
  const Int dR = FirstLast(DigitSum(BirthDay));
  const Int m = MonthNumber(BirthMonth);
  const Int yR = FirstLast(DigitSum(BirthYear));
  const Int total = Add(Add(dR, m), yR);
  Int number = total;
  if (total != 11 && total != 22) {
    const Int s = DigitSum(Text(total));
    number = (s == 11 || s == 22) ? s : FirstLast(s);
  }
  LifePathNumber = number;
  LifePathRaw = total;
  Pick(LifePathText, "LifePath", LifePathNumber);
  LifePathAbout = About("LifePath");
}

void modVelmora::CalcPersonalDay() {
  const Int a = ReduceDigits(BirthDay);
  const Int b = MonthNumber(BirthMonth);
  const auto today = Today();
  CurrentDay = Text(static_cast<int>(static_cast<unsigned>(today.day())));
  CurrentYear = Text(static_cast<int>(today.year()));
  const Int c = ReduceDigits(CurrentDay);
  const Int e = ReduceDigits(MonthText(today));
  const Int f = ReduceDigits(CurrentYear);
  PersonalDayNumber = ReduceDigits(Text(Add(Add(Add(Add(a, b), c), e), f)));
  Pick(PersonalDayText, "PersonalDay", PersonalDayNumber);
  PersonalDayAbout = About("PersonalDay");
}
