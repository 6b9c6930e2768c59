/*
 * Checks the number rules one by one with tables of input and expected result: letter values, name
 * sums, digit reductions, month numbers and the 16-bit arithmetic beneath them. Table texts pass
 * through U() and so must be ASCII. Two kinds of bad input are kept apart: some rules answer 0 for
 * what they do not know, others throw CalcFailure, and a calculation depends on which one it gets.
 * The cases share no state.
 */
#include <gtest/gtest.h>

#include "rules.h"
#include "util.h"

// Shared by the suites that turn a text into a number. The text also names the case, through Slug,
// with the index added because "-" and " " both become "_".
struct TextCase {
  const char* text;
  int expected;
};

// Values run from 1 to 9 along the alphabet and start again, so A, J and S are 1 and Z, the 26th
// letter, is 8. Anything but a single capital gives 0, "AB" included.
class LetterValueTest : public testing::TestWithParam<TextCase> {};
TEST_P(LetterValueTest, Value) { EXPECT_EQ(LetterValue(U(GetParam().text)), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Rules, LetterValueTest,
                         testing::Values(TextCase{"A", 1}, TextCase{"J", 1}, TextCase{"S", 1},
                                         TextCase{"B", 2}, TextCase{"L", 3}, TextCase{"V", 4},
                                         TextCase{"W", 5}, TextCase{"X", 6}, TextCase{"Y", 7},
                                         TextCase{"Q", 8}, TextCase{"R", 9}, TextCase{"Z", 8},
                                         TextCase{"I", 9}, TextCase{"a", 0}, TextCase{"AB", 0},
                                         TextCase{"7", 0}, TextCase{" ", 0}, TextCase{"", 0},
                                         TextCase{"-", 0}),
                         CASE_NAMES(std::string(p.text)));

// Stands outside the table because U() throws on a character that is not ASCII.
TEST(Rules, LetterValueAccentedLetterIsZero) { EXPECT_EQ(LetterValue(u"\u00C9"), 0); }

// JOHN gives 1 + 6 + 8 + 5 = 20 and SMITH 1 + 4 + 9 + 2 + 8 = 24, together 44. Spaces, hyphens,
// apostrophes and small letters add nothing.
class NameValueTest : public testing::TestWithParam<TextCase> {};
TEST_P(NameValueTest, Sum) { EXPECT_EQ(NameValue(U(GetParam().text)), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Rules, NameValueTest,
                         testing::Values(TextCase{"JOHN SMITH", 44}, TextCase{"MARY-JANE", 33},
                                         TextCase{"O'BRIEN", 36}, TextCase{"", 0},
                                         TextCase{"john", 0}),
                         CASE_NAMES(std::string(p.text)));

// "1999" goes from 28 to 10 to 1. Here 11 and 22 are reduced like other numbers, to 2 and 4, and
// an empty text gives 0.
class ReduceDigitsTest : public testing::TestWithParam<TextCase> {};
TEST_P(ReduceDigitsTest, Reduces) {
  EXPECT_EQ(ReduceDigits(U(GetParam().text)), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Rules, ReduceDigitsTest,
                         testing::Values(TextCase{"7", 7}, TextCase{"29", 2}, TextCase{"1999", 1},
                                         TextCase{"2024", 8}, TextCase{"", 0}, TextCase{"28", 1},
                                         TextCase{"19", 1}, TextCase{"9999999999999", 8},
                                         TextCase{"22", 4}, TextCase{"11", 2}),
                         CASE_NAMES(std::string(p.text)));

// The digits are summed before 11 and 22 are looked for, so "22" gives 4 while "29" gives 11 and
// keeps it. Another sum is reduced once more and no further: "199" gives 19, then 10.
class ReduceStrKeep1122Test : public testing::TestWithParam<TextCase> {};
TEST_P(ReduceStrKeep1122Test, Reduces) {
  EXPECT_EQ(ReduceStrKeep1122(U(GetParam().text)), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Rules, ReduceStrKeep1122Test,
                         testing::Values(TextCase{"22", 4}, TextCase{"11", 2}, TextCase{"29", 11},
                                         TextCase{"38", 11}, TextCase{"39", 3}, TextCase{"19", 1},
                                         TextCase{"44", 8}, TextCase{"199", 10}, TextCase{"", 0}),
                         CASE_NAMES(std::string(p.text)));

// October to December count as 10, 11 and 12 reduced to one digit, hence 1, 2 and 3. The name must
// match exactly; otherwise the result is 0 and not a failure.
class MonthNumberTest : public testing::TestWithParam<TextCase> {};
TEST_P(MonthNumberTest, Value) { EXPECT_EQ(MonthNumber(U(GetParam().text)), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Rules, MonthNumberTest,
                         testing::Values(TextCase{"January", 1}, TextCase{"February", 2},
                                         TextCase{"March", 3}, TextCase{"April", 4},
                                         TextCase{"May", 5}, TextCase{"June", 6},
                                         TextCase{"July", 7}, TextCase{"August", 8},
                                         TextCase{"September", 9}, TextCase{"October", 1},
                                         TextCase{"November", 2}, TextCase{"December", 3},
                                         TextCase{"march", 0}, TextCase{" March", 0},
                                         TextCase{"", 0}, TextCase{"Januar", 0}),
                         CASE_NAMES(std::string(p.text)));

struct KeepCase {
  int in, out;
};
class ReduceKeep1122Test : public testing::TestWithParam<KeepCase> {};
TEST_P(ReduceKeep1122Test, ReducesAndReplacesTheVariable) {
  // The rule takes the variable by reference and writes the result back, so both the return value
  // and n are checked. 499 gives 22 and stops there.
  std::int16_t n = static_cast<std::int16_t>(GetParam().in);
  EXPECT_EQ(ReduceKeep1122(n), GetParam().out);
  EXPECT_EQ(n, GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Rules, ReduceKeep1122Test,
                         testing::Values(KeepCase{11, 11}, KeepCase{22, 22}, KeepCase{29, 11},
                                         KeepCase{38, 11}, KeepCase{499, 22}, KeepCase{13, 4},
                                         KeepCase{49, 4}, KeepCase{19, 1}, KeepCase{33, 6},
                                         KeepCase{9992, 2}, KeepCase{0, 0}, KeepCase{7, 7}),
                         CASE_NAMES(std::to_string(p.in)));

// A character that is no digit throws, a leading space included, whereas an empty text gives 0 in
// the tables above.
TEST(Rules, NonDigitsFail) {
  EXPECT_THROW(ReduceDigits(u"1a"), CalcFailure);
  EXPECT_THROW(ReduceDigits(u" 7"), CalcFailure);
  EXPECT_THROW(ReduceStrKeep1122(u"x"), CalcFailure);
}

TEST(Rules, SixteenBitLimits) {
  // 3640 nines sum to 32760; one more passes the limit.
  EXPECT_EQ(rules::DigitSum(std::u16string(3640, u'9')), 32760);
  EXPECT_THROW(rules::DigitSum(std::u16string(3641, u'9')), CalcFailure);
  EXPECT_THROW(rules::Add(32767, 1), CalcFailure);
  // 328 * 100 = 32800 is just past 32767, the largest value a result may have.
  EXPECT_THROW(rules::Mul(328, 100), CalcFailure);
  EXPECT_THROW(rules::Div(1, 0), CalcFailure);
  EXPECT_EQ(rules::Length(std::u16string(32767, u'A')), 32767);
  EXPECT_THROW(rules::Length(std::u16string(32768, u'A')), CalcFailure);
  // A name of 4095 letters Z (value 8) sums to 32760 and stays in range; 4096 do not.
  EXPECT_EQ(NameValue(std::u16string(4095, u'Z')), 32760);
  EXPECT_THROW(NameValue(std::u16string(4096, u'Z')), CalcFailure);
}

struct WholeCase {
  const char* text;
  int value;
};
// Unlike the digit rules, this conversion accepts a sign and spaces around the number.
class ToWholeTest : public testing::TestWithParam<WholeCase> {};
TEST_P(ToWholeTest, Converts) { EXPECT_EQ(rules::ToWhole(U(GetParam().text)), GetParam().value); }
INSTANTIATE_TEST_SUITE_P(Rules, ToWholeTest,
                         testing::Values(WholeCase{"15", 15}, WholeCase{" 15 ", 15},
                                         WholeCase{"-3", -3}, WholeCase{"2050", 2050}),
                         CASE_NAMES(std::string(p.text)));

TEST(Rules, ToWholeFailsOnNonNumbers) {
  // "40000" is a proper number but does not fit 16 bits, so it fails like the texts that are no
  // numbers.
  for (const char* t : {"", " ", "1a", "-", "40000"})
    EXPECT_THROW(rules::ToWhole(U(t)), CalcFailure) << t;
}
