#pragma once
// The label texts of the life-path periods, the pinnacles and the challenges,
// each without the number that follows it.
#include <string>

// Period 1..3 for the life-path value 1..9; empty outside those.
std::u16string PeriodLabelText(int period, int lifePathValue);
// Pinnacle position 1..4 for its number 1..9, 11 or 22; empty for other numbers.
std::u16string PinnacleLabelText(int position, int number);
// Challenge position 1..4.
std::u16string ChallengeLabelText(int position);
