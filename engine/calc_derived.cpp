// Numbers derived from other calculations' results, read as they stand.
#include "catalogue_index.h"
#include "modVelmora.h"

using namespace rules;
using namespace catalogue_data;

void modVelmora::CalcKarmicDebt() {
  KarmicDebtDay = ToWhole(BirthDay);
  Int debt = 0;
  // The last source that holds a debt number wins; the birth day comes last.
  for (Int source : {LifePathRaw, DestinyRaw, SoulUrgeRaw, PersonalityRaw, KarmicDebtDay})
    if (source == 13 || source == 14 || source == 16 || source == 19) debt = source;
  KarmicDebtNumber = debt;
  Pick(KarmicDebtText, topics::KarmicDebt, debt);
  KarmicDebtAbout = topics::KarmicDebt.About();
}

void modVelmora::CalcHPBridge() {
  HPBridgeNumber = ReduceDigits(Abs(Sub(SoulUrgeNumber, PersonalityNumber)));
  Pick(HPBridgeText, topics::HPBridge, HPBridgeNumber);
  HPBridgeAbout = topics::HPBridge.About();
}

void modVelmora::CalcLEBridge() {
  LEBridgeNumber = ReduceDigits(Abs(Sub(DestinyNumber, LifePathNumber)));
  Pick(LEBridgeText, topics::LEBridge, LEBridgeNumber);
  LEBridgeAbout = topics::LEBridge.About();
}

void modVelmora::CalcMaturity() {
  if (LifePathNumber == 0 || DestinyNumber == 0) {
    MaturityText = words::Maturity_message.text;
    // No number can be computed; 0 keeps the heading from showing one that
    // belongs to an earlier input.
    MaturityNumber = 0;
    MaturityAbout = topics::Maturity.About();
    return;
  }
  MaturityNumber = ReduceStrKeep1122(Text(Add(LifePathNumber, DestinyNumber)));
  Pick(MaturityText, topics::Maturity, MaturityNumber);
  MaturityAbout = topics::Maturity.About();
}
