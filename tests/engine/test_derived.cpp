#include <gtest/gtest.h>

#include "catalogue.h"
#include "util.h"

struct DebtCase {
  int lifePath, destiny, soul, personality;
  const char* day;
  int debt;
};
class KarmicDebt : public testing::TestWithParam<DebtCase> {};
TEST_P(KarmicDebt, LastMatchingSourceWins) {
  const auto& c = GetParam();
  modVelmora e;
  e.LifePathRaw = static_cast<std::int16_t>(c.lifePath);
  e.DestinyRaw = static_cast<std::int16_t>(c.destiny);
  e.SoulUrgeRaw = static_cast<std::int16_t>(c.soul);
  e.PersonalityRaw = static_cast<std::int16_t>(c.personality);
  e.BirthDay = U(c.day);
  e.CalcKarmicDebt();
  EXPECT_EQ(e.KarmicDebtNumber, c.debt);
  EXPECT_EQ(e.KarmicDebtText, CatalogueText("KarmicDebt/" + std::to_string(c.debt)));
  EXPECT_EQ(e.KarmicDebtAbout, CatalogueText("KarmicDebt/about"));
}
INSTANTIATE_TEST_SUITE_P(
    Derived, KarmicDebt,
    testing::Values(DebtCase{13, 44, 15, 29, "14", 14}, DebtCase{0, 19, 0, 13, "2", 13},
                    DebtCase{0, 16, 0, 0, "5", 16}, DebtCase{13, 0, 0, 0, "5", 13},
                    DebtCase{22, 31, 4, 11, "31", 0}, DebtCase{0, 0, 19, 0, "1", 19}),
    CASE_NAMES(std::to_string(p.debt)));

TEST(Derived, KarmicDebtNoneIsNotApplicable) {
  modVelmora e;
  e.BirthDay = u"31";
  e.CalcKarmicDebt();
  EXPECT_EQ(e.KarmicDebtText, u"Not Applicable");
}

TEST(Derived, KarmicDebtFailsBeforeWritingOnAnEmptyDay) {
  modVelmora e;
  e.KarmicDebtText = u"earlier";
  EXPECT_THROW(e.CalcKarmicDebt(), CalcFailure);
  EXPECT_EQ(e.KarmicDebtText, u"earlier");
  EXPECT_EQ(e.KarmicDebtAbout, u"");
}

struct BridgeCase {
  int a, b, bridge;
};
class Bridges : public testing::TestWithParam<BridgeCase> {};
TEST_P(Bridges, BothBridgesInEitherOrder) {
  const auto& c = GetParam();
  for (bool swap : {false, true}) {
    modVelmora e;
    const auto x = static_cast<std::int16_t>(swap ? c.b : c.a);
    const auto y = static_cast<std::int16_t>(swap ? c.a : c.b);
    e.SoulUrgeNumber = x;
    e.PersonalityNumber = y;
    e.DestinyNumber = x;
    e.LifePathNumber = y;
    e.CalcHPBridge();
    e.CalcLEBridge();
    EXPECT_EQ(e.HPBridgeNumber, c.bridge);
    EXPECT_EQ(e.LEBridgeNumber, c.bridge);
    EXPECT_EQ(e.HPBridgeText, CatalogueText("HPBridge/" + std::to_string(c.bridge)));
    EXPECT_EQ(e.LEBridgeText, CatalogueText("LEBridge/" + std::to_string(c.bridge)));
    EXPECT_FALSE(e.HPBridgeText.empty());
    EXPECT_EQ(e.HPBridgeAbout, CatalogueText("HPBridge/about"));
    EXPECT_EQ(e.LEBridgeAbout, CatalogueText("LEBridge/about"));
  }
}
INSTANTIATE_TEST_SUITE_P(Derived, Bridges,
                         testing::Values(BridgeCase{6, 11, 5}, BridgeCase{11, 22, 2},
                                         BridgeCase{3, 3, 0}, BridgeCase{11, 2, 9},
                                         BridgeCase{22, 4, 9}, BridgeCase{9, 0, 9},
                                         BridgeCase{0, 0, 0}, BridgeCase{1, 22, 3}),
                         CASE_NAMES(std::to_string(p.a) + "_" + std::to_string(p.b)));

struct MaturityCase {
  int lifePath, destiny, maturity;
};
class Maturity : public testing::TestWithParam<MaturityCase> {};
TEST_P(Maturity, Number) {
  const auto& c = GetParam();
  modVelmora e;
  e.LifePathNumber = static_cast<std::int16_t>(c.lifePath);
  e.DestinyNumber = static_cast<std::int16_t>(c.destiny);
  e.CalcMaturity();
  EXPECT_EQ(e.MaturityNumber, c.maturity);
  EXPECT_EQ(e.MaturityText, CatalogueText("Maturity/" + std::to_string(c.maturity)));
  EXPECT_EQ(e.MaturityAbout, CatalogueText("Maturity/about"));
}
INSTANTIATE_TEST_SUITE_P(Derived, Maturity,
                         testing::Values(MaturityCase{11, 11, 4}, MaturityCase{22, 7, 11},
                                         MaturityCase{7, 22, 11}, MaturityCase{4, 8, 3},
                                         MaturityCase{22, 22, 8}, MaturityCase{9, 2, 2},
                                         MaturityCase{1, 1, 2}),
                         CASE_NAMES(std::to_string(p.lifePath) + "_" + std::to_string(p.destiny)));

TEST(Derived, MaturityMessageShowsNoEarlierNumber) {
  modVelmora e;
  e.LifePathNumber = 4;
  e.DestinyNumber = 8;
  e.CalcMaturity();
  EXPECT_EQ(e.MaturityNumber, 3);
  e.DestinyNumber = 0;  // a name without letters
  e.LifePathNumber = 7;
  e.CalcMaturity();
  EXPECT_EQ(e.MaturityNumber, 0);
  EXPECT_EQ(e.MaturityText,
            u"Your Maturity Number is dependent on your LifePath Number and Destiny Number. "
            u"Please calculate these two figures first");
  EXPECT_EQ(e.MaturityText.size(), 118u);
  EXPECT_EQ(e.MaturityAbout, CatalogueText("Maturity/about"));
  // before any input: both bridges 0 with their readings, the message
  modVelmora fresh;
  fresh.CalcHPBridge();
  fresh.CalcLEBridge();
  fresh.CalcMaturity();
  EXPECT_EQ(fresh.HPBridgeText, CatalogueText("HPBridge/0"));
  EXPECT_EQ(fresh.LEBridgeText, CatalogueText("LEBridge/0"));
  EXPECT_EQ(fresh.MaturityText, CatalogueText("Maturity/message"));
}

struct EssenceCase {
  const char *first, *middle, *last;
  int age;
  int essence;
};
class Essence : public testing::TestWithParam<EssenceCase> {};
TEST_P(Essence, TransitLetters) {
  const auto& c = GetParam();
  modVelmora e;
  e.Today = FixedDay(2000 + c.age, 3, 1);
  Capture(e, {c.first, c.middle, c.last, "1", "January", "2000"});
  e.CalcEssence();
  EXPECT_EQ(e.EssenceNumber, c.essence);
  EXPECT_EQ(e.EssenceText, CatalogueText("Essence/" + std::to_string(c.essence)));
  EXPECT_FALSE(e.EssenceText.empty());
  EXPECT_EQ(e.EssenceAbout, CatalogueText("Essence/about"));
}
INSTANTIATE_TEST_SUITE_P(Derived, Essence,
                         testing::Values(EssenceCase{"ANNA", "", "LEE", 30, 1},        // 5 + 5
                                         EssenceCase{"JOHN", "PAUL", "SMITH", 0, 9},   // J P S
                                         EssenceCase{"JOHN", "PAUL", "SMITH", 35, 6},  // 5 + 1 + 9
                                         EssenceCase{"BEN", "", "", 12, 5},  // the pass ends on 12
                                         EssenceCase{"BEN", "", "", 13, 2},
                                         EssenceCase{"", "", "FOX", 2, 6},
                                         EssenceCase{"MARY-ANN", "", "", 4, 1},  // M 0-4, then A
                                         EssenceCase{"JOHN", "   ", "SMITH", 0, 2},
                                         EssenceCase{"JOHN", "123", "SMITH", 0, 2},
                                         EssenceCase{"123", "", "SMITH", 0, 1},
                                         EssenceCase{"JOHN", "", "SMITH", -1, 0},
                                         EssenceCase{"123", "", "45", 30, 0}),
                         CASE_NAMES(std::string(p.first) + "_" + p.middle + "_" + p.last + "_age" +
                                    std::to_string(p.age)));

TEST(Derived, EssenceFailsOnAnEmptyYear) {
  modVelmora e;
  e.EssenceText = u"earlier";
  EXPECT_THROW(e.CalcEssence(), CalcFailure);
  EXPECT_EQ(e.EssenceText, u"earlier");
}

struct PlanesCase {
  const char *first, *middle, *last;
  int mental, physical, emotional, intuitive;
  const char *dominant, *ratings;
};
class Planes : public testing::TestWithParam<PlanesCase> {};
TEST_P(Planes, SharesRatingsAndDominant) {
  const auto& c = GetParam();
  modVelmora e;
  Capture(e, {c.first, c.middle, c.last, "1", "January", "1900"});
  e.CalcPlanesOfExpression();
  EXPECT_EQ(e.MentalPercent, c.mental);
  EXPECT_EQ(e.PhysicalPercent, c.physical);
  EXPECT_EQ(e.EmotionalPercent, c.emotional);
  EXPECT_EQ(e.IntuitivePercent, c.intuitive);
  EXPECT_EQ(A(e.DominantPlane), c.dominant);
  EXPECT_EQ(A(e.MentalRating + u" " + e.PhysicalRating + u" " + e.EmotionalRating + u" " +
              e.IntuitiveRating),
            c.ratings);
  EXPECT_EQ(e.PlanesAbout, CatalogueText("Planes/about"));
}
INSTANTIATE_TEST_SUITE_P(
    Derived, Planes,
    testing::Values(
        PlanesCase{"ANNA", "", "LEE", 71, 28, 0, 0, "Mental", "Strong Strong Weak Weak"},
        PlanesCase{"MARY ANN", "", "SMITH", 38, 15, 30, 7, "Mental", "Strong Weak Average Weak"},
        PlanesCase{"STEVE", "", "ROSS", 0, 22, 66, 11, "Emotional", "Weak Average Strong Weak"},
        PlanesCase{"WENDY", "", "DOE", 12, 62, 12, 12, "Physical", "Weak Strong Weak Average"},
        PlanesCase{"ANNA", "", "ROSS", 50, 0, 50, 0, "Mental and Emotional equally",
                   "Strong Weak Strong Weak"},
        PlanesCase{"123", "", "45", 0, 0, 0, 0, "no single plane: this name has no letters",
                   "Weak Weak Weak Weak"},
        PlanesCase{"AD", "", "BC", 25, 25, 25, 25,
                   "Mental, Physical, Emotional and Intuitive equally",
                   "Weak Strong Average Strong"}),
    CASE_NAMES(std::string(p.first) + "_" + p.middle + "_" + p.last));

TEST(Derived, AspectsSummaryToTheLetter) {
  modVelmora e;
  Capture(e, {"ANNA", "", "LEE", "1", "January", "1900"});
  e.CalcPlanesOfExpression();
  EXPECT_EQ(e.AspectsSummary,
            u"Mental Ability 71 - Strong \r\nPhysical Ability 28 - Strong \r\n"
            u"Emotional Ability 0 - Weak \r\nIntuitive Ability 0 - Weak");
}

struct BandCase {
  int plane;  // 0 mental .. 3 intuitive
  int letters, length;
  const char* rating;
};

// Shares made from a name of `letters` letters of one plane padded with
// digits to `length` characters.
class RatingBounds : public testing::TestWithParam<BandCase> {};
TEST_P(RatingBounds, Rating) {
  static const char kLetter[] = {'A', 'D', 'B', 'C'};
  const auto& c = GetParam();
  modVelmora e;
  e.FirstName =
      std::u16string(c.letters, kLetter[c.plane]) + std::u16string(c.length - c.letters, u'1');
  e.CalcPlanesOfExpression();
  const std::u16string* ratings[] = {&e.MentalRating, &e.PhysicalRating, &e.EmotionalRating,
                                     &e.IntuitiveRating};
  const std::int16_t shares[] = {e.MentalPercent, e.PhysicalPercent, e.EmotionalPercent,
                                 e.IntuitivePercent};
  EXPECT_EQ(shares[c.plane], c.letters * 100 / c.length);
  EXPECT_EQ(A(*ratings[c.plane]), c.rating);
}
INSTANTIATE_TEST_SUITE_P(
    Derived, RatingBounds,
    testing::Values(BandCase{0, 25, 100, "Weak"}, BandCase{0, 26, 100, "Average"},
                    BandCase{0, 32, 100, "Average"}, BandCase{0, 33, 100, "Strong"},
                    BandCase{1, 17, 100, "Weak"}, BandCase{1, 18, 100, "Average"},
                    BandCase{1, 23, 100, "Average"}, BandCase{1, 24, 100, "Strong"},
                    BandCase{2, 20, 100, "Weak"}, BandCase{2, 21, 100, "Average"},
                    BandCase{2, 34, 100, "Average"}, BandCase{2, 35, 100, "Strong"},
                    BandCase{3, 11, 100, "Weak"}, BandCase{3, 12, 100, "Average"},
                    BandCase{3, 17, 100, "Average"}, BandCase{3, 18, 100, "Strong"}),
    CASE_NAMES(std::to_string(p.plane) + "_" + std::to_string(p.letters)));

TEST(Derived, PlanesFailOnAnEmptyNameAfterTheCaptions) {
  modVelmora e;
  e.DominantPlane = u"earlier";
  EXPECT_THROW(e.CalcPlanesOfExpression(), CalcFailure);
  EXPECT_EQ(e.MentalLabel, u"Mental Ability ");
  EXPECT_EQ(e.IntuitiveLabel, u"Intuitive Ability ");
  EXPECT_EQ(e.DominantPlane, u"earlier");
  EXPECT_EQ(e.AspectsSummary, u"");
}

// Run all 22 in the engine's order, as Proceed does.
void RunAll(modVelmora& e) {
  for (auto calc : kCalculationOrder) {
    try {
      (e.*calc)();
    } catch (const CalcFailure&) {
    }
  }
}

TEST(Derived, DebtAndHPBridgeSeeThePreviousCaptureOnTheFirstRun) {
  modVelmora e;
  e.Today = FixedDay(2024, 10, 15);
  // JOHN SMITH: Soul Urge 6, Personality 11, Personality total 29.
  Capture(e, {"JOHN", "", "SMITH", "2", "March", "1999"});
  RunAll(e);
  EXPECT_EQ(e.HPBridgeNumber, 0);  // still the 0 and 0 from before the first run
  RunAll(e);
  EXPECT_EQ(e.HPBridgeNumber, 5);
  // BEN HOLT: Soul Urge 11, Personality 2.
  Capture(e, {"BEN", "", "HOLT", "2", "March", "1999"});
  RunAll(e);
  EXPECT_EQ(e.HPBridgeNumber, 5);  // JOHN SMITH's numbers
  RunAll(e);
  EXPECT_EQ(e.HPBridgeNumber, 9);
  // BRTE: Destiny total 18, Personality total 13; the debt shows on the second run.
  Capture(e, {"BRTE", "", "", "2", "March", "1999"});
  RunAll(e);
  EXPECT_EQ(e.KarmicDebtNumber, 0);
  RunAll(e);
  EXPECT_EQ(e.KarmicDebtNumber, 13);
}
