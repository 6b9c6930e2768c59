#pragma once
// Letter values, digit reductions and month values, with the engine's
// 16-bit arithmetic: every result outside -32768..32767 and every non-digit
// where a digit is due throws CalcFailure.
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

class CalcFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::int16_t LetterValue(std::u16string_view text);
std::int16_t NameValue(std::u16string_view text);
std::int16_t ReduceDigits(std::u16string_view text);
std::int16_t ReduceKeep1122(std::int16_t& n);
std::int16_t ReduceStrKeep1122(std::u16string_view text);
std::int16_t MonthNumber(std::u16string_view text);

// The month names that MonthNumber recognises, in calendar order, and that the
// window's month list offers: English whatever the user's locale, so that a
// month picked from the list is always one the engine knows.
inline constexpr std::array<std::u16string_view, 12> kMonthNames = {
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December"};

namespace rules {

// Checked 16-bit arithmetic.
std::int16_t Add(std::int32_t a, std::int32_t b);
std::int16_t Sub(std::int32_t a, std::int32_t b);
std::int16_t Mul(std::int32_t a, std::int32_t b);
std::int16_t Abs(std::int32_t a);
std::int16_t Div(std::int32_t a, std::int32_t b);
// The length of a text as a 16-bit number.
std::int16_t Length(std::u16string_view text);
std::int16_t Length(std::size_t size);
// A loop over every position of a text with a 16-bit counter: its last step
// past the end overflows for a text of 32767 characters or more.
void CheckLoopCounter(std::u16string_view text);
void CheckLoopCounter(std::size_t size);
// The length of texts read one after the other as one text.
std::size_t TotalLength(std::span<const std::u16string_view> parts);

// Letter value of one character (0 for anything but A..Z).
std::int16_t CharValue(char16_t c);
// Sum of the characters taken as decimal digits.
std::int16_t DigitSum(std::u16string_view text);
// Replaces a value of two or more digits by the sum of its first and last digit.
std::int16_t FirstLast(std::int16_t n);
// A text converted to a whole number: optional blanks around an optional sign
// and at least one digit.
std::int16_t ToWhole(std::u16string_view text);
// Blanks removed at both ends.
std::u16string_view Trim(std::u16string_view text);
// Decimal text of a number.
std::u16string Text(std::int32_t n);
void AssignText(std::u16string& out, std::int32_t n);
void AppendText(std::u16string& out, std::int32_t n);

// The digit sum and ReduceDigits of a number's decimal text, without the
// text: a negative number fails as its sign is not a digit.
std::int16_t DigitSum(std::int32_t n);
std::int16_t ReduceDigits(std::int32_t n);

}  // namespace rules
