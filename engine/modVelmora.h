#pragma once
// The numerology engine: the shared state that the window writes the captured
// input into and reads the results from, and the 22 calculations that fill it.
// A calculation that fails throws CalcFailure; what it wrote before the failing
// step stays, everything after keeps its previous value.
//
// Texts are UTF-16, one unit per character. A reading or an explanation is a
// View into the built-in catalogue, whose storage lasts as long as the
// program: it is never copied, and stays valid after the engine is gone.
// Texts built at run time (labels, lists, the summary of the planes, the
// working texts) are owned strings. A calculation over names of everyday
// length allocates nothing once the owned strings have grown to fit.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "catalogue_data.h"
#include "rules.h"

class modVelmora {
 public:
  using Int = std::int16_t;
  using Str = std::u16string;
  using View = std::u16string_view;
  using Calculation = void (modVelmora::*)();

  modVelmora();

  // Inputs, written by the window at Proceed.
  Str FirstName;
  Str MiddleName;
  Str LastName;
  Str BirthDay;
  Str BirthMonth;
  Str BirthYear;

  // Results shown in the readings.
  Int LifePathNumber = 0;
  View LifePathText;
  Int DestinyNumber = 0;
  View DestinyText;
  Int SoulUrgeNumber = 0;
  View SoulUrgeText;
  Int PersonalityNumber = 0;
  View PersonalityText;
  View BirthdayText;
  Str ChallengeList;
  Str PersonalYearNumber;
  View PersonalYearText;
  Int PersonalDayNumber = 0;
  View PersonalDayText;
  Int PersonalMonthNumber = 0;
  View PersonalMonthText;
  Str PeriodLabel1, PeriodLabel2, PeriodLabel3;
  View PeriodText;
  Int CurrentPeriod = 0;
  View StageText1, StageText2, StageText3;
  Int SubconsciousSelfNumber = 0;
  View SubconsciousSelfText;
  Int MaturityNumber = 0;
  View MaturityText;
  Int EssenceNumber = 0;
  View EssenceText;
  Int BalanceNumber = 0;
  View BalanceText;
  Int KarmicDebtNumber = 0;
  View KarmicDebtText;

  // Kept by one calculation for another; never shown.
  Int LifePathRaw = 0;
  Int DestinyRaw = 0;
  Int SoulUrgeRaw = 0;
  Int PersonalityRaw = 0;

  Str PinnacleLabel1, PinnacleLabel2, PinnacleLabel3, PinnacleLabel4;
  View PinnacleText1, PinnacleText2, PinnacleText3, PinnacleText4;
  Str AspectsSummary;
  Str DominantPlane;
  Int HiddenPassionNumber = 0;
  View HiddenPassionText;
  Str KarmicLessonsList;
  Str KarmicLessonsText;
  Int LEBridgeNumber = 0;
  View LEBridgeText;
  Int HPBridgeNumber = 0;
  View HPBridgeText;
  Int RationalThoughtNumber = 0;
  View RationalThoughtText;
  Str ChallengeLabel1, ChallengeLabel2, ChallengeLabel3, ChallengeLabel4;
  View ChallengeText1, ChallengeText2, ChallengeText3, ChallengeText4;

  // One fixed explanation per topic.
  View PersonalMonthAbout;
  View BirthdayAbout;
  View HiddenPassionAbout;
  View PeriodAbout;
  View PersonalYearAbout;
  View PinnacleAbout;
  View SubconsciousSelfAbout;
  View LifePathAbout;
  View DestinyAbout;
  View KarmicLessonsAbout;
  View ChallengeAbout;
  View KarmicDebtAbout;
  View BalanceAbout;
  View PersonalDayAbout;
  View RationalThoughtAbout;
  View HPBridgeAbout;
  View LEBridgeAbout;
  View EssenceAbout;
  View MaturityAbout;
  View PersonalityAbout;
  View PlanesAbout;
  View SoulUrgeAbout;

  // Working values that several calculations share.
  Str CurrentDay;
  Str CurrentYear;
  Int LoopIndex = 0;
  Str CurrentChar;
  Int LetterSum = 0;
  Int KarmicDebtDay = 0;
  Int MentalPercent = 0, PhysicalPercent = 0, EmotionalPercent = 0, IntuitivePercent = 0;
  Str MentalRating, PhysicalRating, EmotionalRating, IntuitiveRating;
  Str MentalLabel, PhysicalLabel, EmotionalLabel, IntuitiveLabel;

  // Today's local date; tests replace it.
  std::function<std::chrono::year_month_day()> Today;

  // The 22 calculations, in the engine's order (kCalculationOrder below).
  void CalcPersonalMonth();
  void CalcBirthdayNumber();
  void CalcHiddenPassion();
  void CalcLifePathPeriods();
  void CalcPersonalYear();
  void CalcPinnacles();
  void CalcSubconsciousSelf();
  void CalcLifePath();
  void CalcDestiny();
  void CalcKarmicLessons();
  void CalcChallenges();
  void CalcKarmicDebt();
  void CalcBalance();
  void CalcPersonalDay();
  void CalcRationalThought();
  void CalcHPBridge();
  void CalcLEBridge();
  void CalcEssence();
  void CalcMaturity();
  void CalcPersonality();
  void CalcPlanesOfExpression();
  void CalcSoulUrge();

 private:
  // Assigns the topic's reading for number to target when there is one;
  // otherwise target keeps what it held.
  static void Pick(View& target, const catalogue_data::Topic& topic, int number) {
    if (const auto* e = topic.Reading(number)) target = e->text;
  }
  Int CurrentYearNumber() const;
  // The full name: the three parts, read one after the other as one text.
  std::array<View, 3> FullName() const { return {FirstName, MiddleName, LastName}; }
  // The digit sum of a text taken position by position with LoopIndex.
  Int DigitSumByPosition(View text);
};

// The engine's order of the 22 calculations: Proceed runs them so, and the
// comprehensive reading shows the topics so.
inline constexpr std::array<modVelmora::Calculation, 22> kCalculationOrder = {
    &modVelmora::CalcPersonalMonth,
    &modVelmora::CalcBirthdayNumber,
    &modVelmora::CalcHiddenPassion,
    &modVelmora::CalcLifePathPeriods,
    &modVelmora::CalcPersonalYear,
    &modVelmora::CalcPinnacles,
    &modVelmora::CalcSubconsciousSelf,
    &modVelmora::CalcLifePath,
    &modVelmora::CalcDestiny,
    &modVelmora::CalcKarmicLessons,
    &modVelmora::CalcChallenges,
    &modVelmora::CalcKarmicDebt,
    &modVelmora::CalcBalance,
    &modVelmora::CalcPersonalDay,
    &modVelmora::CalcRationalThought,
    &modVelmora::CalcHPBridge,
    &modVelmora::CalcLEBridge,
    &modVelmora::CalcEssence,
    &modVelmora::CalcMaturity,
    &modVelmora::CalcPersonality,
    &modVelmora::CalcPlanesOfExpression,
    &modVelmora::CalcSoulUrge};

// The local calendar date.
std::chrono::year_month_day LocalToday();
