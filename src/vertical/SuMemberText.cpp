#include "vertical/SuMemberText.h"

MemberTextOptions SuLayoutTextOptions(int layoutChoice, int styleCode) {
  MemberTextOptions o;
  if (layoutChoice == 1 || layoutChoice == 5) {
    o.form = MemberTextOptions::Form::Name;
  } else if (layoutChoice == 7) {
    o.form = MemberTextOptions::Form::Horizontal;
    o.nameBlock = false;
  } else if (styleCode == 7) {
    o.form = MemberTextOptions::Form::Brief;
    o.briefEnding = true;
  }
  // The lineage index pages show names only.
  o.namesOnly = styleCode == 5 || styleCode == 6;
  return o;
}
