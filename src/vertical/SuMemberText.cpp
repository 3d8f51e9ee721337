/*
 * Turns a layout choice and style code into composer options, and answers repeated requests for a
 * member's text from two kept entries before running the composer again.
 */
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

const MemberText& SuComposedTexts::Compose(const QString& name, int blockStart, const MemberTextOptions& options) {
  for (const Kept& k : kept_)
    if (k.used && k.blockStart == blockStart && k.name == name && k.options == options) return k.text;
  // Slots are overwritten in turn and a hit does not renew one, so a returned reference shows
  // another text once its slot comes round.
  Kept& slot = kept_[next_];
  next_ = (next_ + 1) % kept_.size();
  slot = {true, name, blockStart, options, CMemberTextComposer(tree_, config_).Compose(name, blockStart, options)};
  return slot.text;
}
