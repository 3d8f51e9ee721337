/*
 * Reads the form's check boxes once into HouseTextChoices, from which the three option builders
 * work without the form. The style comes from the caller, not from the form.
 */
#include "styles/sujp/HouseMemberText.h"

#include "settings/PrintSettingsForm.h"
#include "styles/sujp/SuJiapuFormControls.h"

HouseTextChoices HouseTextChoicesOf(const PrintSettingsForm& form, int styleChoice) {
  HouseTextChoices c;
  c.styleChoice = styleChoice;
  c.hideMother = form.Checked(kSjHideMother);
  c.hideGenerationName = form.Checked(kSjHideGenerationName);
  c.hideSpouse = form.Checked(kSjHideSpouse);
  return c;
}

MemberTextOptions HouseMemberTextOptions(const HouseTextChoices& c) {
  return MemberTextOptions::House(c.styleChoice == kSjStyleLineage, c.hideMother, c.hideGenerationName,
                                  c.hideSpouse);
}

// The style plays no part in a continued head.
MemberTextOptions HouseContinuedTextOptions(const HouseTextChoices& c, const QString& continuationRef) {
  return MemberTextOptions::HouseContinued(continuationRef, c.hideMother, c.hideGenerationName, c.hideSpouse);
}

// Neither styleChoice nor hideGenerationName is passed on, so changing them leaves Ou text as it
// is.
MemberTextOptions HouseOuTextOptions(const HouseTextChoices& c) {
  return MemberTextOptions::HouseOu(c.hideMother, c.hideSpouse);
}
