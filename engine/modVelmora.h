#pragma once
// The numerology engine: the shared state that the window writes the captured
// input into and reads the results from, and the 22 calculations that fill it.
// A calculation that fails throws CalcFailure; what it wrote before the failing
// step stays, everything after keeps its previous value.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "rules.h"

class modVelmora {
 public:
  using Int = std::int16_t;
  using Str = std::u16string;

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
  Str LifePathText;
  Int DestinyNumber = 0;
  Str DestinyText;
  Int SoulUrgeNumber = 0;
  Str SoulUrgeText;
  Int PersonalityNumber = 0;
  Str PersonalityText;
  Str BirthdayText;
  Str ChallengeList;
  Str PersonalYearNumber;
  Str PersonalYearText;
  Int PersonalDayNumber = 0;
  Str PersonalDayText;
  Int PersonalMonthNumber = 0;
  Str PersonalMonthText;
  Str PeriodLabel1, PeriodLabel2, PeriodLabel3;
  Str PeriodText;
  Int CurrentPeriod = 0;
  Str StageText1, StageText2, StageText3;
  Int SubconsciousSelfNumber = 0;
  Str SubconsciousSelfText;
  Int MaturityNumber = 0;
  Str MaturityText;
  Int EssenceNumber = 0;
  Str EssenceText;
  Int BalanceNumber = 0;
  Str BalanceText;
  Int KarmicDebtNumber = 0;
  Str KarmicDebtText;

  // Kept by one calculation for another; never shown.
  Int LifePathRaw = 0;
  Int DestinyRaw = 0;
  Int SoulUrgeRaw = 0;
  Int PersonalityRaw = 0;

  Str PinnacleLabel1, PinnacleLabel2, PinnacleLabel3, PinnacleLabel4;
  Str PinnacleText1, PinnacleText2, PinnacleText3, PinnacleText4;
  Str AspectsSummary;
  Str DominantPlane;
  Int HiddenPassionNumber = 0;
  Str HiddenPassionText;
  Str KarmicLessonsList;
  Str KarmicLessonsText;
  Int LEBridgeNumber = 0;
  Str LEBridgeText;
  Int HPBridgeNumber = 0;
  Str HPBridgeText;
  Int RationalThoughtNumber = 0;
  Str RationalThoughtText;
  Str ChallengeLabel1, ChallengeLabel2, ChallengeLabel3, ChallengeLabel4;
  Str ChallengeText1, ChallengeText2, ChallengeText3, ChallengeText4;

  // One fixed explanation per topic.
  Str PersonalMonthAbout;
  Str BirthdayAbout;
  Str HiddenPassionAbout;
  Str PeriodAbout;
  Str PersonalYearAbout;
  Str PinnacleAbout;
  Str SubconsciousSelfAbout;
  Str LifePathAbout;
  Str DestinyAbout;
  Str KarmicLessonsAbout;
  Str ChallengeAbout;
  Str KarmicDebtAbout;
  Str BalanceAbout;
  Str PersonalDayAbout;
  Str RationalThoughtAbout;
  Str HPBridgeAbout;
  Str LEBridgeAbout;
  Str EssenceAbout;
  Str MaturityAbout;
  Str PersonalityAbout;
  Str PlanesAbout;
  Str SoulUrgeAbout;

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

  // The 22 calculations, in the engine's order.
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
  Str FullName() const;
  // Assigns the entry "topic/selector" to target when it exists; otherwise
  // target keeps what it held.
  static void Pick(Str& target, std::string_view topic, int selector);
  // The text of "topic/selector", empty when there is none.
  static Str Reading(std::string_view topic, int selector);
  static Str About(std::string_view topic);
  Int CurrentYearNumber() const;
  // The digit sum of a text taken position by position with LoopIndex.
  Int DigitSumByPosition(const Str& text);
  // Adds value(c) of every character of text to LetterSum, position by
  // position with LoopIndex and CurrentChar.
  void AddLetters(const Str& text, Int (*value)(char16_t));
};

// The local calendar date.
std::chrono::year_month_day LocalToday();
