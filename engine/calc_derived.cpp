// Numbers derived from other calculations' results, read as they stand.
#include <array>

#include "catalogue.h"
#include "modVelmora.h"

using namespace rules;

void modVelmora::CalcKarmicDebt() {
  KarmicDebtDay = ToWhole(BirthDay);
  Int debt = 0;
  // The last source that holds a debt number wins; the birth day comes last.
  for (Int source : {LifePathRaw, DestinyRaw, SoulUrgeRaw, PersonalityRaw, KarmicDebtDay})
    if (source == 13 || source == 14 || source == 16 || source == 19) debt = source;
  KarmicDebtNumber = debt;
  Pick(KarmicDebtText, "KarmicDebt", debt);
  KarmicDebtAbout = About("KarmicDebt");
}

void modVelmora::CalcHPBridge() {
  HPBridgeNumber = ReduceDigits(Text(Abs(Sub(SoulUrgeNumber, PersonalityNumber))));
  Pick(HPBridgeText, "HPBridge", HPBridgeNumber);
  HPBridgeAbout = About("HPBridge");
}

void modVelmora::CalcLEBridge() {
  LEBridgeNumber = ReduceDigits(Text(Abs(Sub(DestinyNumber, LifePathNumber))));
  Pick(LEBridgeText, "LEBridge", LEBridgeNumber);
  LEBridgeAbout = About("LEBridge");
}

void modVelmora::CalcMaturity() {
  if (LifePathNumber == 0 || DestinyNumber == 0) {
    MaturityText = CatalogueText("Maturity/message");
    // No number can be computed; 0 keeps the heading from showing one that
    // belongs to an earlier input.
    MaturityNumber = 0;
    MaturityAbout = About("Maturity");
    return;
  }
  MaturityNumber = ReduceStrKeep1122(Text(Add(LifePathNumber, DestinyNumber)));
  Pick(MaturityText, "Maturity", MaturityNumber);
  MaturityAbout = About("Maturity");
}
