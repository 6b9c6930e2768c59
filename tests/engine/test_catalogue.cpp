#include <gtest/gtest.h>

#include <set>

#include "catalogue.h"
#include "catalogue_rows.h"
#include "util.h"

namespace {

using Row = CatalogueRow;
constexpr auto& kRows = kCatalogueRows;

std::string JoinCode(const catalogue_data::Entry& e) {
  std::string code;
  for (std::size_t i = 0; i < e.pieceCount; ++i) {
    const auto a = e.pieces[i].after;
    if (i + 1 == e.pieceCount && a.empty()) break;
    code += a.empty() ? 'N' : a.size() == 2 ? 'L' : 'D';
  }
  return code;
}

std::string Name(const testing::TestParamInfo<Row>& info) {
  std::string n = info.param.key;
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

}  // namespace

class CatalogueStructure : public testing::TestWithParam<Row> {};

TEST_P(CatalogueStructure, PiecesJoinsAndLength) {
  const Row& row = GetParam();
  const auto* e = CatalogueEntry(row.key);
  ASSERT_NE(e, nullptr) << row.key;
  EXPECT_EQ(e->pieceCount, row.pieces);
  EXPECT_EQ(JoinCode(*e), row.joins);
  std::u16string joined;
  for (std::size_t i = 0; i < e->pieceCount; ++i) {
    const auto& p = e->pieces[i];
    joined += std::u16string(p.text) + std::u16string(p.after);
    // A piece that runs on into the next ends with a blank.
    if (p.after.empty() && i + 1 < e->pieceCount) {
      EXPECT_EQ(p.text.back(), u' ');
    }
  }
  EXPECT_EQ(joined, e->text);
  EXPECT_EQ(CatalogueText(row.key), e->text);
  const std::size_t len = e->text.size();
  if (row.length % 10 == 0)
    EXPECT_EQ((len + 5) / 10 * 10, row.length) << "length " << len;
  else
    EXPECT_EQ(len, row.length);
  for (char16_t c : e->text) EXPECT_TRUE(c < 128) << "plain ASCII only";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueStructure, testing::ValuesIn(kRows), Name);

TEST(Catalogue, NoEntryBeyondTheTable) {
  std::set<std::string> keys;
  for (const Row& r : kRows) keys.insert(r.key);
  for (std::size_t i = 0; i < catalogue_data::kEntryCount; ++i)
    EXPECT_TRUE(keys.count(std::string(catalogue_data::kEntries[i].key)))
        << catalogue_data::kEntries[i].key;
}

TEST(Catalogue, UnknownKeyIsEmpty) {
  EXPECT_EQ(CatalogueText("Birthday/32"), u"");
  EXPECT_EQ(CatalogueText(""), u"");
  EXPECT_EQ(CatalogueEntry("LifePath/10"), nullptr);
}

TEST(Catalogue, QuotedTextsToTheLetter) {
  EXPECT_EQ(CatalogueText("KarmicDebt/0"), u"Not Applicable");
  for (const char* k : {"SubconsciousSelf/0", "SubconsciousSelf/1", "SubconsciousSelf/2"})
    EXPECT_EQ(CatalogueText(k), u"This number is not valid for this name.");
  EXPECT_EQ(CatalogueText("Maturity/message"),
            u"Your Maturity Number is dependent on your LifePath Number and Destiny Number. "
            u"Please calculate these two figures first");
  const auto* planes = CatalogueEntry("Planes/about");
  ASSERT_NE(planes, nullptr);
  ASSERT_EQ(planes->pieceCount, 11u);
  EXPECT_EQ(planes->pieces[2].text, u"Plane of expression: Physical (body):");
  EXPECT_EQ(planes->pieces[5].text, u"Planes of expression: Mental (mind): ");
  EXPECT_EQ(planes->pieces[7].text, u"Plane of Expression: Emotional (heart): ");
  EXPECT_EQ(planes->pieces[9].text, u"Plane of Expression: Intuitive (spirit):");
}
