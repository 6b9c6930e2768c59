// Planes of Expression: the name's letters sorted into four planes.
#include <algorithm>
#include <array>

#include "catalogue_index.h"
#include "modVelmora.h"

using namespace rules;
using namespace catalogue_data;

namespace {

enum Plane { kMental, kPhysical, kEmotional, kIntuitive, kNone };

Plane PlaneOf(char16_t c) {
  switch (c) {
    case u'A':
    case u'G':
    case u'H':
    case u'J':
    case u'L':
    case u'N':
    case u'P':
      return kMental;
    case u'D':
    case u'E':
    case u'M':
    case u'W':
      return kPhysical;
    case u'B':
    case u'I':
    case u'O':
    case u'R':
    case u'S':
    case u'T':
    case u'X':
    case u'Z':
      return kEmotional;
    case u'C':
    case u'F':
    case u'K':
    case u'Q':
    case u'U':
    case u'V':
    case u'Y':
      return kIntuitive;
    default:
      return kNone;
  }
}

struct Band {
  int averageFrom, strongFrom;
};
constexpr std::array<Band, 4> kBands = {{{26, 33}, {18, 24}, {21, 35}, {12, 18}}};
constexpr std::array<std::u16string_view, 4> kNames = {u"Mental", u"Physical", u"Emotional",
                                                       u"Intuitive"};

std::u16string_view Rating(Plane p, int share) {
  if (share >= kBands[p].strongFrom) return u"Strong";
  if (share >= kBands[p].averageFrom) return u"Average";
  return u"Weak";
}

// The plane whose share exceeds every other; for a tie, the tied planes.
void AssignDominant(std::u16string& out, const std::array<std::int16_t, 4>& shares) {
  std::int16_t best = -1;
  for (auto s : shares) best = std::max(best, s);
  if (best == 0) {
    out = u"no single plane: this name has no letters";
    return;
  }
  int tied[4];
  int n = 0;
  for (int p = 0; p < 4; ++p)
    if (shares[p] == best) tied[n++] = p;
  out.clear();
  for (int i = 0; i < n; ++i) {
    out += i == 0 ? u"" : i + 1 == n ? u" and " : u", ";
    out += kNames[tied[i]];
  }
  if (n > 1) out += u" equally";
}

}  // namespace

void modVelmora::CalcPlanesOfExpression() {
  MentalLabel = u"Mental Ability ";
  PhysicalLabel = u"Physical Ability ";
  EmotionalLabel = u"Emotional Ability ";
  IntuitiveLabel = u"Intuitive Ability ";
  const auto full = FullName();
  const Int n = Length(TotalLength(full));
  std::array<Int, 5> counts{};
  for (View part : full)
    for (char16_t c : part) counts[PlaneOf(c)] = Add(counts[PlaneOf(c)], 1);
  std::array<Int, 4> shares{};
  for (int p = 0; p < 4; ++p) shares[p] = Div(Mul(counts[p], 100), n);
  MentalPercent = shares[kMental];
  PhysicalPercent = shares[kPhysical];
  EmotionalPercent = shares[kEmotional];
  IntuitivePercent = shares[kIntuitive];
  AssignDominant(DominantPlane, shares);
  MentalRating = Rating(kMental, MentalPercent);
  PhysicalRating = Rating(kPhysical, PhysicalPercent);
  EmotionalRating = Rating(kEmotional, EmotionalPercent);
  IntuitiveRating = Rating(kIntuitive, IntuitivePercent);
  const Str* labels[] = {&MentalLabel, &PhysicalLabel, &EmotionalLabel, &IntuitiveLabel};
  const Str* ratings[] = {&MentalRating, &PhysicalRating, &EmotionalRating, &IntuitiveRating};
  AspectsSummary.clear();
  for (int p = 0; p < 4; ++p) {
    if (p > 0) AspectsSummary += u" \r\n";
    AspectsSummary += *labels[p];
    AppendText(AspectsSummary, shares[p]);
    AspectsSummary += u" - ";
    AspectsSummary += *ratings[p];
  }
  PlanesAbout = topics::Planes.About();
}
