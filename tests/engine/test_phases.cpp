/*
 * Checks the labels, numbers and texts that modVelmora derives from a birth date: three life path
 * periods, four pinnacles and four challenges. The label functions are first compared with full
 * tables, and later tests expect the same wording with a number appended. Capture supplies day,
 * month and year as text, and Today is set to a fixed day before CalcLifePathPeriods, which needs
 * it to find the current period. The closing test runs all three calculations over a grid of dates
 * and checks ranges instead of exact values.
 */
#include <gtest/gtest.h>

#include "catalogue.h"
#include "labels.h"
#include "util.h"

namespace {

// The strings end in a blank because the calculation appends the period's number to them.
struct PeriodLabels {
  int L;
  const char16_t *first, *second, *third;
};

// The first period ends at age 27 - L in rows 1 to 4 and at 36 - L in rows 5 to 9. The second
// lasts 27 years except in row 4, where ages 24 to 59 make 36, so a single formula would not
// reproduce the table.
const PeriodLabels kPeriodLabels[] = {
    {1, u"Life Path Period 1 from age 0 - 26 is ", u"Life Path Period 2 from age 27 - 53 is ",
     u"Life Path Period 3 from age 54 on is "},
    {2, u"Life Path Period 1 from age 0 - 25 is ", u"Life Path Period 2 from age 26 - 52 is ",
     u"Life Path Period 3 from age 53 on is "},
    {3, u"Life Path Period 1 from age 0 - 24 is ", u"Life Path Period 2 from age 25 - 51 is ",
     u"Life Path Period 3 from age 52 on is "},
    {4, u"Life Path Period 1 from age 0 - 23 is ", u"Life Path Period 2 from age 24 - 59 is ",
     u"Life Path Period 3 from age 60 on is "},
    {5, u"Life Path Period 1 from age 0 - 31 is ", u"Life Path Period 2 from age 32 - 58 is ",
     u"Life Path Period 3 from age 59 on is "},
    {6, u"Life Path Period 1 from age 0 - 30 is ", u"Life Path Period 2 from age 31 - 57 is ",
     u"Life Path Period 3 from age 58 on is "},
    {7, u"Life Path Period 1 from age 0 - 29 is ", u"Life Path Period 2 from age 30 - 56 is ",
     u"Life Path Period 3 from age 57 on is "},
    {8, u"Life Path Period 1 from age 0 - 28 is ", u"Life Path Period 2 from age 29 - 55 is ",
     u"Life Path Period 3 from age 56 on is "},
    {9, u"Life Path Period 1 from age 0 - 27 is ", u"Life Path Period 2 from age 28 - 54 is ",
     u"Life Path Period 3 from age 55 on is "},
};

struct PinnacleLabels {
  int n;
  const char16_t *first, *second, *third, *fourth;
};

// The first pinnacle ends at age 36 - n in rows 1 to 9, while 11 and 22 share the ages of 2 and 4.
// The second and third last nine years each. The third text of row 4 ends in two blanks and that
// of row 22 in one, so the two rows are not interchangeable.
const PinnacleLabels kPinnacleLabels[] = {
    {1, u"First Pinnacle from age 0-35 years is ", u"Second Pinnacle from age 36-44 is ",
     u"Third Pinnacle from age 45-53 is ", u"Fourth Pinnacle from age 54 & beyond is "},
    {2, u"First Pinnacle from age 0-34 years is ", u"Second Pinnacle from age 35-43 is ",
     u"Third Pinnacle from age 44-52 is ", u"Fourth Pinnacle from age 53 & beyond is "},
    {3, u"First Pinnacle from age 0-33 years is ", u"Second Pinnacle from age 34-42 is ",
     u"Third Pinnacle from age 43-51 is ", u"Fourth Pinnacle from age 52 & beyond is "},
    {4, u"First Pinnacle from age 0-32 years is ", u"Second Pinnacle from age 33-41 is ",
     u"Third Pinnacle from age 42-50 is  ", u"Fourth Pinnacle from age 51 & beyond is "},
    {5, u"First Pinnacle from age 0-31 years is ", u"Second Pinnacle from age 32-40 is ",
     u"Third Pinnacle from age 41-49 is ", u"Fourth Pinnacle from age 50 & beyond is "},
    {6, u"First Pinnacle from age 0-30 years is ", u"Second Pinnacle from age 31-39 is ",
     u"Third Pinnacle from age 40-48 is ", u"Fourth Pinnacle from age 49 & beyond is "},
    {7, u"First Pinnacle from age 0-29 years is ", u"Second Pinnacle from age 30-38 is ",
     u"Third Pinnacle from age 39-47 is ", u"Fourth Pinnacle from age 48 & beyond is "},
    {8, u"First Pinnacle from age 0-28 years is ", u"Second Pinnacle from age 29-37 is ",
     u"Third Pinnacle from age 38-46 is ", u"Fourth Pinnacle from age 47 & beyond is "},
    {9, u"First Pinnacle from age 0-27 years is ", u"Second Pinnacle from age 28-36 is ",
     u"Third Pinnacle from age 37-45 is ", u"Fourth Pinnacle from age 46 & beyond is "},
    {11, u"First Pinnacle from age 0-34 years is ", u"Second Pinnacle from age 35-43 is ",
     u"Third Pinnacle from age 44-52 is ", u"Fourth Pinnacle from age 53 & beyond is "},
    {22, u"First Pinnacle from age 0-32 years is ", u"Second Pinnacle from age 33-41 is ",
     u"Third Pinnacle from age 42-50 is ", u"Fourth Pinnacle from age 51 & beyond is "},
};

// The spelling matters, because a month that is not recognised counts as 0 in the challenges, as
// the rows with september and Sept show.
const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};

}  // namespace

TEST(Labels, EveryPeriodAndPinnacleLabelToTheLetter) {
  for (const auto& row : kPeriodLabels) {
    EXPECT_EQ(PeriodLabelText(1, row.L), row.first);
    EXPECT_EQ(PeriodLabelText(2, row.L), row.second);
    EXPECT_EQ(PeriodLabelText(3, row.L), row.third);
  }
  for (const auto& row : kPinnacleLabels) {
    EXPECT_EQ(PinnacleLabelText(1, row.n), row.first) << row.n;
    EXPECT_EQ(PinnacleLabelText(2, row.n), row.second) << row.n;
    EXPECT_EQ(PinnacleLabelText(3, row.n), row.third) << row.n;
    EXPECT_EQ(PinnacleLabelText(4, row.n), row.fourth) << row.n;
  }
  EXPECT_EQ(ChallengeLabelText(1) + u"0", u"First Challenge Number is 0");
  EXPECT_EQ(ChallengeLabelText(4) + u"8", u"Fourth Challenge Number is 8");
  // a position outside 1..4 has no label, as a number without a pinnacle has none
  EXPECT_EQ(ChallengeLabelText(0), u"");
  EXPECT_EQ(ChallengeLabelText(5), u"");
}

// current is 0 when the birth year lies after todayYear, otherwise 1 to 3.
struct PeriodCase {
  const char *day, *month, *year;
  int todayYear;
  int current;
  const char16_t *label1, *label2, *label3;
};

class Periods : public testing::TestWithParam<PeriodCase> {};
TEST_P(Periods, LabelsAndCurrentPeriod) {
  const auto& c = GetParam();
  modVelmora e;
  // A fixed day keeps the expected period independent of the date on which the test runs.
  e.Today = FixedDay(c.todayYear, 6, 1);
  // The row for 1989 expects 0, so a calculation that left the field alone when no period applies
  // would keep this 2 and fail.
  e.CurrentPeriod = 2;  // from an earlier run
  Capture(e, {"", "", "", c.day, c.month, c.year});
  e.CalcLifePathPeriods();
  EXPECT_EQ(e.CurrentPeriod, c.current);
  EXPECT_EQ(e.PeriodLabel1, c.label1);
  EXPECT_EQ(e.PeriodLabel2, c.label2);
  EXPECT_EQ(e.PeriodLabel3, c.label3);
  EXPECT_EQ(e.StageText1, CatalogueText("Period/stage1"));
  EXPECT_EQ(e.StageText3, CatalogueText("Period/stage3"));
  EXPECT_EQ(e.PeriodAbout, CatalogueText("Period/about"));
}
// 1 January 1990 reduces to 1, 1 and 1 (1990 gives 19, 10, 1), and their sum 3 selects row 3 of
// the table. The appended numbers come from the month, the day and the year, in that order.
const char16_t* L3a = u"Life Path Period 1 from age 0 - 24 is 1";
const char16_t* L3b = u"Life Path Period 2 from age 25 - 51 is 1";
const char16_t* L3c = u"Life Path Period 3 from age 52 on is 1";
// With day 2 the sum is 4, which selects row 4, and the second label ends in 2.
const char16_t* L4a = u"Life Path Period 1 from age 0 - 23 is 1";
const char16_t* L4b = u"Life Path Period 2 from age 24 - 59 is 2";
const char16_t* L4c = u"Life Path Period 3 from age 60 on is 1";
// The years sit on both sides of each boundary. Someone born in 1990 is 24 in 2014, the last year
// of period 1, and 25 in 2015, the first of period 2. For the second date the later boundary falls
// between 59 in 2049 and 60 in 2050.
INSTANTIATE_TEST_SUITE_P(
    Phases, Periods,
    testing::Values(PeriodCase{"1", "January", "1990", 2014, 1, L3a, L3b, L3c},
                    PeriodCase{"1", "January", "1990", 2015, 2, L3a, L3b, L3c},
                    PeriodCase{"1", "January", "1990", 2041, 2, L3a, L3b, L3c},
                    PeriodCase{"1", "January", "1990", 2042, 3, L3a, L3b, L3c},
                    PeriodCase{"1", "January", "1990", 2110, 3, L3a, L3b, L3c},
                    PeriodCase{"1", "January", "1990", 1990, 1, L3a, L3b, L3c},
                    // a birth year after this year: no period, never an earlier one
                    PeriodCase{"1", "January", "1990", 1989, 0, L3a, L3b, L3c},
                    PeriodCase{"2", "January", "1990", 2013, 1, L4a, L4b, L4c},
                    PeriodCase{"2", "January", "1990", 2014, 2, L4a, L4b, L4c},
                    PeriodCase{"2", "January", "1990", 2049, 2, L4a, L4b, L4c},
                    PeriodCase{"2", "January", "1990", 2050, 3, L4a, L4b, L4c}),
    CASE_NAMES(std::string(p.day) + p.month + p.year + "_in_" + std::to_string(p.todayYear)));

// Periods do not keep 11 or 22: day 29 gives 11 and then 2, and day 22 gives 4.
TEST(Phases, PeriodNumbersOfMasterDays) {
  modVelmora e;
  e.Today = FixedDay(2024, 1, 1);
  // The first element names the pair type, and the braced ones after it take their type from it.
  for (auto [day, number] : {std::pair{"29", u"2"}, {"11", u"2"}, {"22", u"4"}}) {
    Capture(e, {"", "", "", day, "January", "1990"});
    e.CalcLifePathPeriods();
    EXPECT_EQ(e.PeriodLabel2.back(), *number) << day;
  }
}

TEST(Phases, PeriodsFailAtTheAgeAfterStageTexts) {
  modVelmora e;
  e.Today = FixedDay(2024, 1, 1);
  e.PeriodLabel1 = u"earlier";
  // Nothing was captured, so the birth year is empty. The stage texts are written before the age
  // is worked out, the labels and the about text after it, and the checks below depend on that
  // order.
  EXPECT_THROW(e.CalcLifePathPeriods(), CalcFailure);  // empty year
  EXPECT_EQ(e.PeriodLabel1, u"earlier");
  EXPECT_EQ(e.CurrentPeriod, 0);
  EXPECT_EQ(e.PeriodAbout, u"");
  EXPECT_EQ(e.StageText2, CatalogueText("Period/stage2"));
}

TEST(Phases, PinnaclesOf15March1985) {
  modVelmora e;
  Capture(e, {"", "", "", "15", "March", "1985"});
  // The first pinnacle is 15 + 3 = 18, reduced to 9. The third adds the first two, 9 + 2 = 11, and
  // keeps 11. Each label takes its ages from the table row of its own number, so the ranges need
  // not join: 0-27 is followed by 35-43.
  e.CalcPinnacles();
  EXPECT_EQ(e.PinnacleLabel1, u"First Pinnacle from age 0-27 years is 9");
  EXPECT_EQ(e.PinnacleLabel2, u"Second Pinnacle from age 35-43 is 2");
  EXPECT_EQ(e.PinnacleLabel3, u"Third Pinnacle from age 44-52 is 11");
  EXPECT_EQ(e.PinnacleLabel4, u"Fourth Pinnacle from age 47 & beyond is 8");
  EXPECT_EQ(e.PinnacleText1, CatalogueText("Pinnacle/9"));
  EXPECT_EQ(e.PinnacleText2, CatalogueText("Pinnacle/2"));
  EXPECT_EQ(e.PinnacleText3, CatalogueText("Pinnacle/11"));
  EXPECT_EQ(e.PinnacleText4, CatalogueText("Pinnacle/8"));
  EXPECT_EQ(e.PinnacleAbout, CatalogueText("Pinnacle/about"));
}

// The day enters unreduced: 13 + 9 = 22, which is kept. Reducing 13 to 4 first would give 4 + 9 =
// 13 and then 4, with another label and text.
TEST(Phases, PinnaclesOf13September) {
  modVelmora e;
  Capture(e, {"", "", "", "13", "September", "1977"});
  e.CalcPinnacles();
  EXPECT_EQ(e.PinnacleLabel1, u"First Pinnacle from age 0-32 years is 22");
  EXPECT_EQ(e.PinnacleText1, CatalogueText("Pinnacle/22"));
}

// An empty date makes CalcPinnacles throw, whereas CalcChallenges turns it into four zeros.
TEST(Phases, PinnaclesFailBeforeWritingOnEmptyInput) {
  modVelmora e;
  e.PinnacleLabel1 = u"earlier";
  EXPECT_THROW(e.CalcPinnacles(), CalcFailure);
  EXPECT_EQ(e.PinnacleLabel1, u"earlier");
  EXPECT_EQ(e.PinnacleAbout, u"");
}

// The list holds four absolute differences of the reduced parts: month and day, day and year, the
// first two results, and month and year. 15 March 1985 reduces to 3, 6 and 5, which gives 3, 1,
// then 3 - 1 = 2 and 5 - 3 = 2.
struct ChallengeCase {
  const char *day, *month, *year;
  const char* list;
  const char16_t* label2;
};
class Challenges : public testing::TestWithParam<ChallengeCase> {};
TEST_P(Challenges, ListAndLabels) {
  const auto& c = GetParam();
  modVelmora e;
  Capture(e, {"", "", "", c.day, c.month, c.year});
  e.CalcChallenges();
  EXPECT_EQ(A(e.ChallengeList), c.list);
  EXPECT_EQ(e.ChallengeLabel2, c.label2);
  EXPECT_EQ(e.ChallengeAbout, CatalogueText("Challenge/about"));
}
// In lower case september is not recognised and counts as 0. Day 29 and year 1999 reduce to 2 and
// 1, so the list is 2 1 1 1; with a month of 9 it would start with 7.
INSTANTIATE_TEST_SUITE_P(
    Phases, Challenges,
    testing::Values(
        ChallengeCase{"15", "March", "1985", "3 1 2 2", u"Second Challenge Number is 1"},
        ChallengeCase{"1", "January", "1900", "0 0 0 0", u"Second Challenge Number is 0"},
        ChallengeCase{"", "", "", "0 0 0 0", u"Second Challenge Number is 0"},
        ChallengeCase{"29", "september", "1999", "2 1 1 1", u"Second Challenge Number is 1"},
        ChallengeCase{"19", "March", "1999", "2 0 2 2", u"Second Challenge Number is 0"},
        ChallengeCase{"9", "Sept", "1989", "9 0 9 9", u"Second Challenge Number is 0"}),
    CASE_NAMES(std::string(p.day) + p.month + p.year));

// A difference of 9 needs a 0 beside a 9. Sept counts as 0, while day 9 and year 1989 both reduce
// to 9. The earlier run leaves other labels and texts behind, which this one must replace.
TEST(Phases, ChallengeOfNineGetsItsOwnLabelAndNote) {
  modVelmora e;
  Capture(e, {"", "", "", "15", "March", "1985"});
  e.CalcChallenges();
  Capture(e, {"", "", "", "9", "Sept", "1989"});
  e.CalcChallenges();
  EXPECT_EQ(e.ChallengeLabel1, u"First Challenge Number is 9");
  EXPECT_EQ(e.ChallengeText1, CatalogueText("Challenge/9"));
  EXPECT_EQ(e.ChallengeText2, CatalogueText("Challenge/0"));
  EXPECT_EQ(e.ChallengeLabel4, u"Fourth Challenge Number is 9");
  // The third challenge is 9 - 0 and the fourth is the year's 9 against the month's 0, so both use
  // the same entry.
  EXPECT_EQ(e.ChallengeText3, e.ChallengeText4);
}

TEST(Phases, ChallengeFailsOnANonDigitBeforeWriting) {
  modVelmora e;
  e.ChallengeList = u"earlier";
  // The x makes the year fail, while an empty year counts as 0.
  Capture(e, {"", "", "", "1", "March", "19x5"});
  EXPECT_THROW(e.CalcChallenges(), CalcFailure);
  EXPECT_EQ(e.ChallengeList, u"earlier");
}

// The grid has 151 * 12 * 31 = 56172 dates. It includes days that do not exist, such as 31
// February, which the calculations have to accept without throwing.
TEST(Phases, EveryListDateStaysInRange) {
  modVelmora e;
  e.Today = FixedDay(2026, 12, 18);
  for (int y = 1900; y <= 2050; ++y)
    for (const char* m : kMonths)
      for (int d = 1; d <= 31; ++d) {
        Capture(e, {"", "", "", std::to_string(d), m, std::to_string(y)});
        e.CalcPinnacles();
        e.CalcChallenges();
        e.CalcLifePathPeriods();
        for (const auto* label :
             {&e.PinnacleLabel1, &e.PinnacleLabel2, &e.PinnacleLabel3, &e.PinnacleLabel4}) {
          // The number follows the last blank. Searching from the front would stop inside the
          // wording of the label.
          const auto pos = label->rfind(u' ');
          const int n = std::stoi(A(label->substr(pos + 1)));
          ASSERT_TRUE((n >= 1 && n <= 9) || n == 11 || n == 22) << d << m << y;
        }
        // These months are all recognised, so each reduced part is between 1 and 9 and no
        // difference can exceed 8.
        for (char16_t c : e.ChallengeList) ASSERT_TRUE(c == u' ' || (c >= u'0' && c <= u'8'));
        // Only the years are compared: a birth on 31 December 2026 counts as born although Today
        // is 18 December 2026.
        const bool born = y <= 2026;
        ASSERT_EQ(e.CurrentPeriod >= 1 && e.CurrentPeriod <= 3, born) << d << m << y;
        // This also covers births after 2026, so PeriodText needs content even when no period is
        // current.
        ASSERT_FALSE(e.PeriodText.empty());
      }
}
