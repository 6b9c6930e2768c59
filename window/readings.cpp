#include "readings.h"

#include <algorithm>

#include "engine_text.h"
#include "frmMain.h"

namespace {

using E = modVelmora;
using S = TopicRow::Shown;

const QString kLineBreak = QStringLiteral("\r\n");

QString Breaks(int n) { return kLineBreak.repeated(n); }

std::vector<TopicRow> MakeTable() {
  return {
      {u"Personal Month",
       &E::CalcPersonalMonth,
       u"Your Personal Month is: ",
       S::Number,
       &E::PersonalMonthNumber,
       nullptr,
       {{nullptr, &E::PersonalMonthAbout, 2}, {nullptr, &E::PersonalMonthText, 0}}},
      {u"Hidden Passion Number",
       &E::CalcHiddenPassion,
       u"Your Hidden Passion Number is: ",
       S::Number,
       &E::HiddenPassionNumber,
       nullptr,
       {{nullptr, &E::HiddenPassionAbout, 2}, {nullptr, &E::HiddenPassionText, 0}}},
      {u"Life Path Periods",
       &E::CalcLifePathPeriods,
       u"Your Current LifePath Period Number is: ",
       S::Number,
       &E::CurrentPeriod,
       nullptr,
       {{nullptr, &E::PeriodAbout, 2},
        {nullptr, &E::PeriodText, 2},
        {nullptr, &E::PeriodLabel1, 1},
        {nullptr, &E::StageText1, 2},
        {nullptr, &E::PeriodLabel2, 1},
        {nullptr, &E::StageText2, 2},
        {nullptr, &E::PeriodLabel3, 1},
        {nullptr, &E::StageText3, 0}}},
      {u"Personal Year",
       &E::CalcPersonalYear,
       u"Your Personal Year Number is: ",
       S::Text,
       nullptr,
       &E::PersonalYearNumber,
       {{nullptr, &E::PersonalYearAbout, 2}, {nullptr, &E::PersonalYearText, 0}}},
      {u"Pinnacle Phases",
       &E::CalcPinnacles,
       u"Pinnacle Phases",
       S::Nothing,
       nullptr,
       nullptr,
       {{nullptr, &E::PinnacleAbout, 2},
        {nullptr, &E::PinnacleLabel1, 1},
        {nullptr, &E::PinnacleText1, 2},
        {nullptr, &E::PinnacleLabel2, 1},
        {nullptr, &E::PinnacleText2, 2},
        {nullptr, &E::PinnacleLabel3, 1},
        {nullptr, &E::PinnacleText3, 2},
        {nullptr, &E::PinnacleLabel4, 1},
        {nullptr, &E::PinnacleText4, 0}}},
      {u"Subconscious Self Number",
       &E::CalcSubconsciousSelf,
       u"Your Subconscious Self Number is: ",
       S::Number,
       &E::SubconsciousSelfNumber,
       nullptr,
       {{nullptr, &E::SubconsciousSelfAbout, 2}, {nullptr, &E::SubconsciousSelfText, 0}}},
      {u"Life Path Number",
       &E::CalcLifePath,
       u"Your Life Path Number is: ",
       S::Number,
       &E::LifePathNumber,
       nullptr,
       {{nullptr, &E::LifePathAbout, 2}, {nullptr, &E::LifePathText, 0}}},
      {u"Destiny / Expressions Number",
       &E::CalcDestiny,
       u"Your Destiny Or Expression Number is: ",
       S::Number,
       &E::DestinyNumber,
       nullptr,
       {{nullptr, &E::DestinyAbout, 2}, {nullptr, &E::DestinyText, 0}}},
      {u"Karmic Lessons Number",
       &E::CalcKarmicLessons,
       u"Your Karmic Lessons Number is: ",
       S::Text,
       nullptr,
       &E::KarmicLessonsList,
       {{nullptr, &E::KarmicLessonsAbout, 2}, {nullptr, &E::KarmicLessonsText, 0}}},
      {u"Birthday Number",
       &E::CalcBirthdayNumber,
       u"Your BirthDay Number is: ",
       S::BirthDay,
       nullptr,
       nullptr,
       {{nullptr, &E::BirthdayAbout, 2}, {nullptr, &E::BirthdayText, 0}}},
      {u"Challenge Number",
       &E::CalcChallenges,
       u"Your Challenge Number is: ",
       S::Text,
       nullptr,
       &E::ChallengeList,
       {{nullptr, &E::ChallengeAbout, 2},
        {nullptr, &E::ChallengeLabel1, 1},
        {nullptr, &E::ChallengeText1, 2},
        {nullptr, &E::ChallengeLabel2, 1},
        {nullptr, &E::ChallengeText2, 2},
        {nullptr, &E::ChallengeLabel3, 1},
        {nullptr, &E::ChallengeText3, 2},
        {nullptr, &E::ChallengeLabel4, 1},
        {nullptr, &E::ChallengeText4, 0}}},
      {u"Karmic Debt Numbers",
       &E::CalcKarmicDebt,
       u"Your Karmic Debt Number is: ",
       S::Number,
       &E::KarmicDebtNumber,
       nullptr,
       {{nullptr, &E::KarmicDebtAbout, 2}, {nullptr, &E::KarmicDebtText, 0}}},
      {u"Balance Number",
       &E::CalcBalance,
       u"Your Balance Number is: ",
       S::Number,
       &E::BalanceNumber,
       nullptr,
       {{nullptr, &E::BalanceAbout, 2}, {nullptr, &E::BalanceText, 0}}},
      {u"Personal Day",
       &E::CalcPersonalDay,
       u"Your Personal Day is: ",
       S::Number,
       &E::PersonalDayNumber,
       nullptr,
       {{nullptr, &E::PersonalDayAbout, 2}, {nullptr, &E::PersonalDayText, 0}}},
      {u"Rational Thought Number",
       &E::CalcRationalThought,
       u"Your Rational Thought Number is: ",
       S::Number,
       &E::RationalThoughtNumber,
       nullptr,
       {{nullptr, &E::RationalThoughtAbout, 2}, {nullptr, &E::RationalThoughtText, 0}}},
      {u"H/P Bridge Number",
       &E::CalcHPBridge,
       u"Your HP Bridge Number is: ",
       S::Number,
       &E::HPBridgeNumber,
       nullptr,
       {{nullptr, &E::HPBridgeAbout, 2}, {nullptr, &E::HPBridgeText, 0}}},
      {u"L/E Bridge Number",
       &E::CalcLEBridge,
       u"Your LE Bridge Number is: ",
       S::Number,
       &E::LEBridgeNumber,
       nullptr,
       {{nullptr, &E::LEBridgeAbout, 2}, {nullptr, &E::LEBridgeText, 0}}},
      {u"Essence",
       &E::CalcEssence,
       u"Your Essence Number is: ",
       S::Number,
       &E::EssenceNumber,
       nullptr,
       {{nullptr, &E::EssenceAbout, 2}, {nullptr, &E::EssenceText, 0}}},
      {u"Realization / Maturity Number",
       &E::CalcMaturity,
       u"Your Realization Or Maturity Number is: ",
       S::Number,
       &E::MaturityNumber,
       nullptr,
       {{nullptr, &E::MaturityAbout, 2}, {nullptr, &E::MaturityText, 0}}},
      {u"Inner Dreams / Personality Number",
       &E::CalcPersonality,
       u"Your Inner Dreams Or Personality Number is: ",
       S::Number,
       &E::PersonalityNumber,
       nullptr,
       {{nullptr, &E::PersonalityAbout, 2}, {nullptr, &E::PersonalityText, 0}}},
      {u"Planes Of Expression / Personal Aspects",
       &E::CalcPlanesOfExpression,
       u"Your Planes of Expression is towards ",
       S::Text,
       nullptr,
       &E::DominantPlane,
       {{u"Your Personal Aspects: ", &E::AspectsSummary, 2}, {nullptr, &E::PlanesAbout, 0}}},
      {u"Soul Urge / Heart's Desire Number",
       &E::CalcSoulUrge,
       u"Your Soul Urge Or Heart's Desire Number is: ",
       S::Number,
       &E::SoulUrgeNumber,
       nullptr,
       {{nullptr, &E::SoulUrgeAbout, 2}, {nullptr, &E::SoulUrgeText, 0}}},
  };
}

}  // namespace

const std::vector<TopicRow>& TopicTable() {
  static const std::vector<TopicRow> table = MakeTable();
  return table;
}

const std::vector<const TopicRow*>& EngineOrder() {
  static const std::vector<const TopicRow*> order = [] {
    std::vector<const TopicRow*> rows;
    for (const auto calc : kCalculationOrder) {
      const auto& table = TopicTable();
      rows.push_back(&*std::find_if(table.begin(), table.end(),
                                    [&](const TopicRow& row) { return row.calc == calc; }));
    }
    return rows;
  }();
  return order;
}

const TopicRow* FindTopic(const QString& nodeText) {
  for (const TopicRow& row : TopicTable())
    if (nodeText == QString::fromUtf16(row.node)) return &row;
  return nullptr;
}

QString ShownValue(const TopicRow& row, const modVelmora& engine) {
  switch (row.shown) {
    case TopicRow::Shown::Number:
      return QString::number(engine.*(row.number));
    case TopicRow::Shown::Text:
      return EngineText(engine.*(row.text));
    case TopicRow::Shown::BirthDay:
      return QString::number(rules::ToWhole(engine.BirthDay));
    case TopicRow::Shown::Nothing:
      break;
  }
  return QString();
}

void frmMain::AppendTopicSection(const TopicRow& row, const QString& ending) {
  view_.SetBold(true);
  view_.SetColor(kReadingColor);
  try {
    view_.Append(QString::fromUtf16(row.heading) + ShownValue(row, engine) + Breaks(2));
  } catch (const CalcFailure&) {
    // A heading whose value cannot be formed is left out; the items follow.
  }
  view_.SetBold(false);
  for (std::size_t i = 0; i < row.items.size(); ++i) {
    const TopicRow::Item& item = row.items[i];
    const bool last = i + 1 == row.items.size();
    QString piece = item.prefix ? QString::fromUtf16(item.prefix) : QString();
    piece += std::visit([&](auto member) { return EngineText(engine.*member); }, item.value);
    piece += last ? ending : Breaks(item.lineBreaks);
    view_.Append(piece);
  }
}

void frmMain::Run(void (modVelmora::*calc)()) {
  try {
    (engine.*calc)();
  } catch (const CalcFailure&) {
  }
}

void frmMain::ShowTopicReading(const TopicRow& row) {
  Run(row.calc);
  view_.Clear();
  AppendTopicSection(row, QString());
  Picture2->raise();
}

void frmMain::ShowComprehensiveReading() {
  view_.Clear();
  {
    const ReadingView::Batch batch(view_);
    view_.SetBold(true);
    view_.SetColor(kReadingColor);
    view_.Append(QStringLiteral("Quorvane Comprehensive Reading") + Breaks(2));
    view_.SetBold(false);
    for (const TopicRow* row : EngineOrder()) {
      Run(row->calc);
      AppendTopicSection(*row, Breaks(2));
    }
  }
  Picture2->raise();
}
