#pragma once
#include <QString>

#include "booktext/MemberTextComposer.h"

class PrintSettingsForm;

// What the printing-house form says about its member texts: the checked
// style and the three hidden check boxes 隐藏母亲, 隐藏字辈 and 隐藏配偶.
struct HouseTextChoices {
  int styleChoice = 0;
  bool hideMother = false;
  bool hideGenerationName = false;
  bool hideSpouse = false;
};

HouseTextChoices HouseTextChoicesOf(const PrintSettingsForm& form, int styleChoice);

// The composer's forms for this book: a member's column text (苏式带世系
// takes the flat spouse blocks), a block head continued from an earlier
// page with its note after the name, and the Ou columns' text.
MemberTextOptions HouseMemberTextOptions(const HouseTextChoices& choices);
MemberTextOptions HouseContinuedTextOptions(const HouseTextChoices& choices, const QString& continuationRef);
MemberTextOptions HouseOuTextOptions(const HouseTextChoices& choices);
