#include <gtest/gtest.h>

#include "catalogue.h"
#include "util.h"

class DateNumbers : public testing::Test {
 protected:
  void SetUp() override { e.Today = FixedDay(2024, 10, 15); }
  modVelmora e;
};

TEST_F(DateNumbers, WorkedExample) {
  Capture(e, {"", "", "", "29", "March", "1999"});
  e.CalcLifePath();
  EXPECT_EQ(e.LifePathNumber, 6);
  EXPECT_EQ(e.LifePathRaw, 15);
  EXPECT_EQ(e.LifePathText, CatalogueText("LifePath/6"));
  EXPECT_EQ(e.LifePathAbout, CatalogueText("LifePath/about"));
  e.CalcBirthdayNumber();
  EXPECT_EQ(e.BirthdayText, CatalogueText("Birthday/29"));
  EXPECT_EQ(e.BirthdayAbout, CatalogueText("Birthday/about"));
  e.CalcPersonalYear();
  EXPECT_EQ(e.PersonalYearNumber, u"4");
  EXPECT_EQ(e.PersonalYearText, CatalogueText("PersonalYear/4"));
  EXPECT_EQ(e.PersonalYearAbout, CatalogueText("PersonalYear/about"));
  e.CalcPersonalMonth();
  EXPECT_EQ(e.PersonalMonthNumber, 5);
  EXPECT_EQ(e.PersonalMonthText, CatalogueText("PersonalMonth/5"));
  EXPECT_EQ(e.PersonalMonthAbout, CatalogueText("PersonalMonth/about"));
  EXPECT_EQ(e.CurrentYear, u"2024");
  e.CalcPersonalDay();
  EXPECT_EQ(e.PersonalDayNumber, 2);
  EXPECT_EQ(e.PersonalDayText, CatalogueText("PersonalDay/2"));
  EXPECT_EQ(e.PersonalDayAbout, CatalogueText("PersonalDay/about"));
  EXPECT_EQ(e.CurrentDay, u"15");
}

struct LifePathCase {
  const char* day;
  const char* month;
  const char* year;
  int number, raw;
};

class LifePathTotals : public testing::TestWithParam<LifePathCase> {};
TEST_P(LifePathTotals, NumberAndRaw) {
  modVelmora e;
  const auto& c = GetParam();
  Capture(e, {"", "", "", c.day, c.month, c.year});
  e.CalcLifePath();
  EXPECT_EQ(e.LifePathNumber, c.number);
  EXPECT_EQ(e.LifePathRaw, c.raw);
  EXPECT_EQ(e.LifePathText, CatalogueText("LifePath/" + std::to_string(c.number)));
}
INSTANTIATE_TEST_SUITE_P(Dates, LifePathTotals,
                         testing::Values(LifePathCase{"2", "July", "2000", 11, 11},
                                         LifePathCase{"9", "September", "1993", 22, 22},
                                         LifePathCase{"9", "September", "1900", 1, 19},
                                         LifePathCase{"31", "December", "2050", 5, 14},
                                         LifePathCase{"1", "January", "1900", 3, 3},
                                         LifePathCase{"29", "March", "1999", 6, 15},
                                         // an unrecognised month counts 0
                                         LifePathCase{"1", "march", "1900", 2, 2}),
                         CASE_NAMES(std::string(p.day) + p.month + p.year));

TEST(Dates, EveryListDateGivesALifePathInRange) {
  static const char* kMonths[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};
  modVelmora e;
  for (int y = 1900; y <= 2050; ++y)
    for (const char* m : kMonths)
      for (int d = 1; d <= 31; ++d) {
        Capture(e, {"", "", "", std::to_string(d), m, std::to_string(y)});
        e.CalcLifePath();
        const int n = e.LifePathNumber;
        ASSERT_TRUE((n >= 1 && n <= 9) || n == 11 || n == 22) << d << m << y;
        ASSERT_GE(e.LifePathRaw, 3);
        ASSERT_LE(e.LifePathRaw, 28);
      }
}

TEST(Dates, PersonalNumbersAreOneToNineOnEveryDayOfAYear) {
  modVelmora e;
  Capture(e, {"", "", "", "31", "December", "1950"});
  for (unsigned m = 1; m <= 12; ++m)
    for (unsigned d = 1; d <= 28; ++d) {
      e.Today = FixedDay(2031, m, d);
      e.CalcPersonalDay();
      e.CalcPersonalMonth();
      e.CalcPersonalYear();
      ASSERT_GE(e.PersonalDayNumber, 1);
      ASSERT_LE(e.PersonalDayNumber, 9);
      ASSERT_GE(e.PersonalMonthNumber, 1);
      ASSERT_LE(e.PersonalMonthNumber, 9);
      ASSERT_FALSE(e.PersonalDayText.empty());
      ASSERT_FALSE(e.PersonalMonthText.empty());
      ASSERT_FALSE(e.PersonalYearText.empty());
    }
}

TEST_F(DateNumbers, EmptyInputsBeforeTheFirstProceed) {
  e.LifePathText = u"earlier";
  e.CalcPersonalMonth();
  e.CalcPersonalDay();
  e.CalcPersonalYear();
  e.CalcLifePath();
  EXPECT_EQ(e.PersonalMonthNumber, 9);
  EXPECT_EQ(e.PersonalDayNumber, 6);
  EXPECT_EQ(e.PersonalYearNumber, u"8");
  EXPECT_EQ(e.LifePathNumber, 0);
  EXPECT_EQ(e.LifePathRaw, 0);
  EXPECT_EQ(e.LifePathText, u"earlier");
  EXPECT_EQ(e.LifePathAbout, CatalogueText("LifePath/about"));
  EXPECT_THROW(e.CalcBirthdayNumber(), CalcFailure);
  EXPECT_EQ(e.BirthdayText, u"");
  EXPECT_EQ(e.BirthdayAbout, u"");
}

TEST_F(DateNumbers, FailingFirstStepKeepsEveryValue) {
  Capture(e, {"", "", "", "29", "March", "1999"});
  e.CalcPersonalMonth();
  e.CalcPersonalDay();
  e.CalcPersonalYear();
  e.CalcLifePath();
  e.CalcBirthdayNumber();
  const modVelmora before = e;
  e.BirthDay = u"2x";
  EXPECT_THROW(e.CalcPersonalMonth(), CalcFailure);
  EXPECT_THROW(e.CalcPersonalDay(), CalcFailure);
  EXPECT_THROW(e.CalcPersonalYear(), CalcFailure);
  EXPECT_THROW(e.CalcLifePath(), CalcFailure);
  EXPECT_THROW(e.CalcBirthdayNumber(), CalcFailure);
  EXPECT_EQ(e.PersonalMonthNumber, before.PersonalMonthNumber);
  EXPECT_EQ(e.PersonalMonthText, before.PersonalMonthText);
  EXPECT_EQ(e.PersonalDayNumber, before.PersonalDayNumber);
  EXPECT_EQ(e.PersonalYearNumber, before.PersonalYearNumber);
  EXPECT_EQ(e.LifePathNumber, before.LifePathNumber);
  EXPECT_EQ(e.LifePathRaw, before.LifePathRaw);
  EXPECT_EQ(e.BirthdayText, before.BirthdayText);
  // A year with a letter fails the life path before it writes anything.
  e.BirthDay = u"3";
  e.BirthYear = u"19x9";
  EXPECT_THROW(e.CalcLifePath(), CalcFailure);
  EXPECT_EQ(e.LifePathNumber, before.LifePathNumber);
}

TEST_F(DateNumbers, BirthdayOutsideTheMonthKeepsTheText) {
  Capture(e, {"", "", "", "12", "March", "1999"});
  e.CalcBirthdayNumber();
  e.BirthDay = u"32";
  e.CalcBirthdayNumber();
  EXPECT_EQ(e.BirthdayText, CatalogueText("Birthday/12"));
}

TEST(Dates, PersonalYearTurnsOnlyWithTheYear) {
  modVelmora e;
  Capture(e, {"", "", "", "29", "March", "1999"});
  e.Today = FixedDay(2024, 1, 1);
  e.CalcPersonalYear();
  const auto first = e.PersonalYearNumber;
  e.Today = FixedDay(2024, 12, 31);
  e.CalcPersonalYear();
  EXPECT_EQ(e.PersonalYearNumber, first);
  e.Today = FixedDay(2025, 1, 1);
  e.CalcPersonalYear();
  EXPECT_EQ(e.PersonalYearNumber, u"5");
}
