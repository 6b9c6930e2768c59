/*
 * Maps each topic's node text to the engine calculation behind it and to the engine members that
 * hold its results, so that a topic is described by data instead of code of its own. The rows hold
 * pointers to members, not values: a row is picked by node text or taken in engine order, and its
 * values are then read from whichever engine the caller passes. What comes back is what that
 * engine holds at that moment, so the row's calculation has to run first for the text to be
 * current. The lookups hand out pointers into one shared constant table.
 */
#include "topics.h"

#include <algorithm>

#include "engine_text.h"

namespace {

using E = modVelmora;

// Merges several lambdas into one visitor by inheriting from each of them. The using line brings
// their call operators into a single overload set; without it a call would be ambiguous between
// the bases.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

// The type of the engine member decides which variant alternative a row gets: in shown, an Int
// member becomes a Number and a Str member an Owned; in an item, a Str becomes an Owned and a View
// an Entry. A member of another type does not compile. Designated initializers must follow the
// order of the fields in TopicRow. A row that leaves out shown, as Pinnacle Phases does, gets
// monostate, so nothing follows its heading.
std::vector<TopicRow> MakeTable() {
  // Two breaks leave a blank line after an item and one break puts the next item directly below,
  // so a label with 1 sits on top of its text. In Life Path Periods, PeriodLabel1 has 1 and
  // StageText1 has 2, which sets each label and text pair apart from the next. The last item of a
  // row keeps the default 0; when adding an item at the end, give the former last one its breaks.
  return {
      {.node = u"Personal Month",
       .calc = &E::CalcPersonalMonth,
       .heading = u"Your Personal Month is: ",
       .shown = &E::PersonalMonthNumber,
       .items = {{.value = &E::PersonalMonthAbout, .lineBreaks = 2},
                 {.value = &E::PersonalMonthText}}},
      {.node = u"Hidden Passion Number",
       .calc = &E::CalcHiddenPassion,
       .heading = u"Your Hidden Passion Number is: ",
       .shown = &E::HiddenPassionNumber,
       .items = {{.value = &E::HiddenPassionAbout, .lineBreaks = 2},
                 {.value = &E::HiddenPassionText}}},
      {.node = u"Life Path Periods",
       .calc = &E::CalcLifePathPeriods,
       .heading = u"Your Current LifePath Period Number is: ",
       .shown = &E::CurrentPeriod,
       .items = {{.value = &E::PeriodAbout, .lineBreaks = 2},
                 {.value = &E::PeriodText, .lineBreaks = 2},
                 {.value = &E::PeriodLabel1, .lineBreaks = 1},
                 {.value = &E::StageText1, .lineBreaks = 2},
                 {.value = &E::PeriodLabel2, .lineBreaks = 1},
                 {.value = &E::StageText2, .lineBreaks = 2},
                 {.value = &E::PeriodLabel3, .lineBreaks = 1},
                 {.value = &E::StageText3}}},
      {.node = u"Personal Year",
       .calc = &E::CalcPersonalYear,
       .heading = u"Your Personal Year Number is: ",
       .shown = &E::PersonalYearNumber,
       .items = {{.value = &E::PersonalYearAbout, .lineBreaks = 2},
                 {.value = &E::PersonalYearText}}},
      {.node = u"Pinnacle Phases",
       .calc = &E::CalcPinnacles,
       .heading = u"Pinnacle Phases",
       .items = {{.value = &E::PinnacleAbout, .lineBreaks = 2},
                 {.value = &E::PinnacleLabel1, .lineBreaks = 1},
                 {.value = &E::PinnacleText1, .lineBreaks = 2},
                 {.value = &E::PinnacleLabel2, .lineBreaks = 1},
                 {.value = &E::PinnacleText2, .lineBreaks = 2},
                 {.value = &E::PinnacleLabel3, .lineBreaks = 1},
                 {.value = &E::PinnacleText3, .lineBreaks = 2},
                 {.value = &E::PinnacleLabel4, .lineBreaks = 1},
                 {.value = &E::PinnacleText4}}},
      {.node = u"Subconscious Self Number",
       .calc = &E::CalcSubconsciousSelf,
       .heading = u"Your Subconscious Self Number is: ",
       .shown = &E::SubconsciousSelfNumber,
       .items = {{.value = &E::SubconsciousSelfAbout, .lineBreaks = 2},
                 {.value = &E::SubconsciousSelfText}}},
      {.node = u"Life Path Number",
       .calc = &E::CalcLifePath,
       .heading = u"Your Life Path Number is: ",
       .shown = &E::LifePathNumber,
       .items = {{.value = &E::LifePathAbout, .lineBreaks = 2}, {.value = &E::LifePathText}}},
      {.node = u"Destiny / Expressions Number",
       .calc = &E::CalcDestiny,
       .heading = u"Your Destiny Or Expression Number is: ",
       .shown = &E::DestinyNumber,
       .items = {{.value = &E::DestinyAbout, .lineBreaks = 2}, {.value = &E::DestinyText}}},
      {.node = u"Karmic Lessons Number",
       .calc = &E::CalcKarmicLessons,
       .heading = u"Your Karmic Lessons Number is: ",
       .shown = &E::KarmicLessonsList,
       .items = {{.value = &E::KarmicLessonsAbout, .lineBreaks = 2},
                 {.value = &E::KarmicLessonsText}}},
      {.node = u"Birthday Number",
       .calc = &E::CalcBirthdayNumber,
       .heading = u"Your BirthDay Number is: ",
       .shown = TopicRow::BirthDay{},
       .items = {{.value = &E::BirthdayAbout, .lineBreaks = 2}, {.value = &E::BirthdayText}}},
      {.node = u"Challenge Number",
       .calc = &E::CalcChallenges,
       .heading = u"Your Challenge Number is: ",
       .shown = &E::ChallengeList,
       .items = {{.value = &E::ChallengeAbout, .lineBreaks = 2},
                 {.value = &E::ChallengeLabel1, .lineBreaks = 1},
                 {.value = &E::ChallengeText1, .lineBreaks = 2},
                 {.value = &E::ChallengeLabel2, .lineBreaks = 1},
                 {.value = &E::ChallengeText2, .lineBreaks = 2},
                 {.value = &E::ChallengeLabel3, .lineBreaks = 1},
                 {.value = &E::ChallengeText3, .lineBreaks = 2},
                 {.value = &E::ChallengeLabel4, .lineBreaks = 1},
                 {.value = &E::ChallengeText4}}},
      {.node = u"Karmic Debt Numbers",
       .calc = &E::CalcKarmicDebt,
       .heading = u"Your Karmic Debt Number is: ",
       .shown = &E::KarmicDebtNumber,
       .items = {{.value = &E::KarmicDebtAbout, .lineBreaks = 2}, {.value = &E::KarmicDebtText}}},
      {.node = u"Balance Number",
       .calc = &E::CalcBalance,
       .heading = u"Your Balance Number is: ",
       .shown = &E::BalanceNumber,
       .items = {{.value = &E::BalanceAbout, .lineBreaks = 2}, {.value = &E::BalanceText}}},
      {.node = u"Personal Day",
       .calc = &E::CalcPersonalDay,
       .heading = u"Your Personal Day is: ",
       .shown = &E::PersonalDayNumber,
       .items = {{.value = &E::PersonalDayAbout, .lineBreaks = 2}, {.value = &E::PersonalDayText}}},
      {.node = u"Rational Thought Number",
       .calc = &E::CalcRationalThought,
       .heading = u"Your Rational Thought Number is: ",
       .shown = &E::RationalThoughtNumber,
       .items = {{.value = &E::RationalThoughtAbout, .lineBreaks = 2},
                 {.value = &E::RationalThoughtText}}},
      {.node = u"H/P Bridge Number",
       .calc = &E::CalcHPBridge,
       .heading = u"Your HP Bridge Number is: ",
       .shown = &E::HPBridgeNumber,
       .items = {{.value = &E::HPBridgeAbout, .lineBreaks = 2}, {.value = &E::HPBridgeText}}},
      {.node = u"L/E Bridge Number",
       .calc = &E::CalcLEBridge,
       .heading = u"Your LE Bridge Number is: ",
       .shown = &E::LEBridgeNumber,
       .items = {{.value = &E::LEBridgeAbout, .lineBreaks = 2}, {.value = &E::LEBridgeText}}},
      {.node = u"Essence",
       .calc = &E::CalcEssence,
       .heading = u"Your Essence Number is: ",
       .shown = &E::EssenceNumber,
       .items = {{.value = &E::EssenceAbout, .lineBreaks = 2}, {.value = &E::EssenceText}}},
      {.node = u"Realization / Maturity Number",
       .calc = &E::CalcMaturity,
       .heading = u"Your Realization Or Maturity Number is: ",
       .shown = &E::MaturityNumber,
       .items = {{.value = &E::MaturityAbout, .lineBreaks = 2}, {.value = &E::MaturityText}}},
      {.node = u"Inner Dreams / Personality Number",
       .calc = &E::CalcPersonality,
       .heading = u"Your Inner Dreams Or Personality Number is: ",
       .shown = &E::PersonalityNumber,
       .items = {{.value = &E::PersonalityAbout, .lineBreaks = 2}, {.value = &E::PersonalityText}}},
      {.node = u"Planes Of Expression / Personal Aspects",
       .calc = &E::CalcPlanesOfExpression,
       .heading = u"Your Planes of Expression is towards ",
       .shown = &E::DominantPlane,
       .items = {{.prefix = u"Your Personal Aspects: ",
                  .value = &E::AspectsSummary,
                  .lineBreaks = 2},
                 {.value = &E::PlanesAbout}}},
      {.node = u"Soul Urge / Heart's Desire Number",
       .calc = &E::CalcSoulUrge,
       .heading = u"Your Soul Urge Or Heart's Desire Number is: ",
       .shown = &E::SoulUrgeNumber,
       .items = {{.value = &E::SoulUrgeAbout, .lineBreaks = 2}, {.value = &E::SoulUrgeText}}},
  };
}

}  // namespace

// The table is built on the first call and stays unchanged until the program ends. Pointers to its
// rows, which EngineOrder and FindTopic return, rely on that: a table that grew or was rebuilt
// would leave them dangling.
const std::vector<TopicRow>& TopicTable() {
  static const std::vector<TopicRow> table = MakeTable();
  return table;
}

// Computed once, by looking up the row of each entry of kCalculationOrder. The result holds
// pointers into TopicTable, not copies, so a row found here and the same row found by FindTopic
// have the same address.
const std::vector<const TopicRow*>& EngineOrder() {
  static const std::vector<const TopicRow*> order = [] {
    std::vector<const TopicRow*> rows;
    for (const auto calc : kCalculationOrder) {
      const auto& table = TopicTable();
      // Each calculation in kCalculationOrder must have a row in the table, since the search
      // result is dereferenced directly. A new calculation therefore needs its row in the same
      // change. If two rows shared a calculation, the first would be taken.
      rows.push_back(&*std::find_if(table.begin(), table.end(),
                                    [&](const TopicRow& row) { return row.calc == calc; }));
    }
    return rows;
  }();
  return order;
}

// A linear search that takes the first match. Case and spacing count: "Personal Year" finds its
// row, "personal year" gives nullptr. Changing a node literal in the table therefore means
// changing the tree's text with it.
const TopicRow* FindTopic(const QString& nodeText) {
  for (const TopicRow& row : TopicTable())
    if (nodeText == QString::fromUtf16(row.node)) return &row;
  return nullptr;
}

// Chooses the conversion by the alternative the row holds: no value gives an empty string, a
// Number is written in decimal, so 7 becomes "7", and an Owned text goes through EngineText. The
// birth day has its own alternative because it must pass through rules::ToWhole before it is
// written. A new alternative in shown needs a lambda here, or the visit does not compile.
QString ShownValue(const TopicRow& row, const modVelmora& engine) {
  return std::visit(
      Overloaded{
          [](std::monostate) { return QString(); },
          [&](TopicRow::Number number) { return QString::number(engine.*number); },
          [&](TopicRow::Owned text) { return EngineText(engine.*text); },
          [&](TopicRow::BirthDay) { return QString::number(rules::ToWhole(engine.BirthDay)); }},
      row.shown);
}

// One generic lambda serves both alternatives, since EngineText accepts an owned text as well as a
// view. Only the value is returned; the item's prefix and line breaks are left to the caller.
QString ItemValue(const TopicRow::Item& item, const modVelmora& engine) {
  return std::visit([&](auto member) { return EngineText(engine.*member); }, item.value);
}
