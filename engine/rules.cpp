#include "rules.h"

#include <array>

namespace rules {
namespace {

std::int16_t Checked(std::int32_t v) {
  if (v < INT16_MIN || v > INT16_MAX) throw CalcFailure("16-bit overflow");
  return static_cast<std::int16_t>(v);
}

// A=1 ... Z=8, in alphabet order.
constexpr std::array<std::int16_t, 26> kLetters = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4,
                                                   5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

std::int16_t Add(std::int32_t a, std::int32_t b) { return Checked(a + b); }
std::int16_t Sub(std::int32_t a, std::int32_t b) { return Checked(a - b); }
std::int16_t Mul(std::int32_t a, std::int32_t b) { return Checked(a * b); }
std::int16_t Abs(std::int32_t a) { return Checked(a < 0 ? -a : a); }
std::int16_t Div(std::int32_t a, std::int32_t b) {
  if (b == 0) throw CalcFailure("division by zero");
  return Checked(a / b);
}

std::int16_t Length(std::size_t size) {
  if (size > static_cast<std::size_t>(INT16_MAX)) throw CalcFailure("text too long");
  return static_cast<std::int16_t>(size);
}
std::int16_t Length(std::u16string_view text) { return Length(text.size()); }

void CheckLoopCounter(std::size_t size) {
  if (Length(size) == INT16_MAX) throw CalcFailure("position counter overflow");
}
void CheckLoopCounter(std::u16string_view text) { CheckLoopCounter(text.size()); }

std::size_t TotalLength(std::span<const std::u16string_view> parts) {
  std::size_t n = 0;
  for (auto p : parts) n += p.size();
  return n;
}

std::int16_t CharValue(char16_t c) { return c >= u'A' && c <= u'Z' ? kLetters[c - u'A'] : 0; }

std::int16_t DigitSum(std::u16string_view text) {
  Length(text);
  std::int16_t sum = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') throw CalcFailure("not a digit");
    sum = Add(sum, c - u'0');
  }
  return sum;
}

std::int16_t FirstLast(std::int16_t n) {
  if (n < 10) return n;
  int first = n;
  while (first >= 10) first /= 10;
  return static_cast<std::int16_t>(first + n % 10);
}

std::int16_t DigitSum(std::int32_t n) {
  if (n < 0) throw CalcFailure("not a digit");
  std::int16_t sum = 0;
  for (; n > 0; n /= 10) sum = static_cast<std::int16_t>(sum + n % 10);
  return sum;
}

std::int16_t ReduceDigits(std::int32_t n) { return FirstLast(FirstLast(DigitSum(n))); }

std::u16string_view Trim(std::u16string_view text) {
  const auto b = text.find_first_not_of(u' ');
  if (b == std::u16string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(u' ') - b + 1);
}

std::int16_t ToWhole(std::u16string_view text) {
  std::u16string_view t = Trim(text);
  bool negative = false;
  if (!t.empty() && (t.front() == u'-' || t.front() == u'+')) {
    negative = t.front() == u'-';
    t.remove_prefix(1);
  }
  if (t.empty()) throw CalcFailure("not a number");
  std::int32_t v = 0;
  for (char16_t c : t) {
    if (c < u'0' || c > u'9') throw CalcFailure("not a number");
    v = v * 10 + (c - u'0');
    if (v > 32768) throw CalcFailure("16-bit overflow");
  }
  return Checked(negative ? -v : v);
}

void AppendText(std::u16string& out, std::int32_t n) {
  char16_t digits[12];
  char16_t* p = digits + 12;
  std::uint32_t v = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  do {
    *--p = static_cast<char16_t>(u'0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (n < 0) *--p = u'-';
  out.append(p, digits + 12);
}

void AssignText(std::u16string& out, std::int32_t n) {
  out.clear();
  AppendText(out, n);
}

std::u16string Text(std::int32_t n) {
  std::u16string s;
  AppendText(s, n);
  return s;
}

}  // namespace rules

std::int16_t LetterValue(std::u16string_view text) {
  return text.size() == 1 ? rules::CharValue(text.front()) : 0;
}

std::int16_t NameValue(std::u16string_view text) {
  rules::CheckLoopCounter(text);
  std::int16_t sum = 0;
  for (char16_t c : text) sum = rules::Add(sum, rules::CharValue(c));
  return sum;
}

std::int16_t ReduceDigits(std::u16string_view text) {
  return rules::FirstLast(rules::FirstLast(rules::DigitSum(text)));
}

std::int16_t ReduceKeep1122(std::int16_t& n) {
  if (n != 11 && n != 22) {
    const std::int16_t s = rules::DigitSum(std::int32_t{n});
    n = (s == 11 || s == 22) ? s : rules::FirstLast(rules::FirstLast(s));
  }
  return n;
}

std::int16_t ReduceStrKeep1122(std::u16string_view text) {
  const std::int16_t s = rules::DigitSum(text);
  return (s == 11 || s == 22) ? s : rules::FirstLast(s);
}

std::int16_t MonthNumber(std::u16string_view text) {
  // Several months share a length; the first character turns most of them
  // away before a full compare.
  for (int i = 0; i < 12; ++i)
    if (!text.empty() && text[0] == kMonthNames[i][0] && text == kMonthNames[i])
      return static_cast<std::int16_t>(i < 9 ? i + 1 : i - 8);
  return 0;
}
