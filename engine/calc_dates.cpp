// Numbers from the birth date alone or with today's date.
#include "catalogue_index.h"
#include "modVelmora.h"

using namespace rules;
using namespace catalogue_data;

namespace {

int MonthOf(const std::chrono::year_month_day& d) {
  return static_cast<int>(static_cast<unsigned>(d.month()));
}

}  // namespace

void modVelmora::CalcPersonalMonth() {
  const Int a = ReduceDigits(BirthDay);
  const Int b = MonthNumber(BirthMonth);
  const auto today = Today();
  AssignText(CurrentYear, static_cast<int>(today.year()));
  const Int c = ReduceDigits(MonthOf(today));
  const Int d = ReduceDigits(CurrentYear);
  PersonalMonthNumber = ReduceDigits(Add(Add(Add(a, b), c), d));
  Pick(PersonalMonthText, topics::PersonalMonth, PersonalMonthNumber);
  PersonalMonthAbout = topics::PersonalMonth.About();
}

void modVelmora::CalcBirthdayNumber() {
  const Int n = ToWhole(BirthDay);
  if (n >= 1 && n <= 31) Pick(BirthdayText, topics::Birthday, n);
  BirthdayAbout = topics::Birthday.About();
}

void modVelmora::CalcPersonalYear() {
  const Int dR = FirstLast(DigitSumByPosition(BirthDay));
  const Int m = MonthNumber(BirthMonth);
  const Int k = FirstLast(Add(dR, m));
  const Int y = ReduceDigits(static_cast<int>(Today().year()));
  const Int n = ReduceDigits(Add(y, k));
  AssignText(PersonalYearNumber, n);
  Pick(PersonalYearText, topics::PersonalYear, n);
  PersonalYearAbout = topics::PersonalYear.About();
}

void modVelmora::CalcLifePath() {
  const Int dR = FirstLast(DigitSum(BirthDay));
  const Int m = MonthNumber(BirthMonth);
  const Int yR = FirstLast(DigitSum(BirthYear));
  const Int total = Add(Add(dR, m), yR);
  Int number = total;
  if (total != 11 && total != 22) {
    const Int s = DigitSum(std::int32_t{total});
    number = (s == 11 || s == 22) ? s : FirstLast(s);
  }
  LifePathNumber = number;
  LifePathRaw = total;
  Pick(LifePathText, topics::LifePath, LifePathNumber);
  LifePathAbout = topics::LifePath.About();
}

void modVelmora::CalcPersonalDay() {
  const Int a = ReduceDigits(BirthDay);
  const Int b = MonthNumber(BirthMonth);
  const auto today = Today();
  AssignText(CurrentDay, static_cast<int>(static_cast<unsigned>(today.day())));
  AssignText(CurrentYear, static_cast<int>(today.year()));
  const Int c = ReduceDigits(CurrentDay);
  const Int e = ReduceDigits(MonthOf(today));
  const Int f = ReduceDigits(CurrentYear);
  PersonalDayNumber = ReduceDigits(Add(Add(Add(Add(a, b), c), e), f));
  Pick(PersonalDayText, topics::PersonalDay, PersonalDayNumber);
  PersonalDayAbout = topics::PersonalDay.About();
}
