#pragma once
// The label texts of the life-path periods, the pinnacles and the challenges,
// each without the number that follows it. The Assign forms write the label
// into out, reusing its storage, and leave out untouched where there is none.
#include <string>

// Period 1..3 for the life-path value 1..9; none outside those.
bool AssignPeriodLabel(std::u16string& out, int period, int lifePathValue);
// Pinnacle position 1..4 for its number 1..9, 11 or 22; none for other numbers.
bool AssignPinnacleLabel(std::u16string& out, int position, int number);
// Challenge position 1..4; none outside those.
bool AssignChallengeLabel(std::u16string& out, int position);

// The same labels as new texts; empty where there is none.
std::u16string PeriodLabelText(int period, int lifePathValue);
std::u16string PinnacleLabelText(int position, int number);
std::u16string ChallengeLabelText(int position);
