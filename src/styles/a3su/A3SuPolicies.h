#pragma once
#include <QString>
#include <functional>

#include "booktext/MemberTextComposer.h"
#include "vertical/SuLayoutDriver.h"
#include "vertical/SuLayoutPolicies.h"

// The check boxes of the A3 Su form the member texts read.
struct A3SuTextChoices {
  bool hideMothers = false;          // 隐藏母亲
  bool hideSpouses = false;          // 隐藏配偶
  bool cancelRank = false;           // 取消排行
  bool hideGenerationNames = false;  // 隐藏字辈
};

// The composer's options of an A3 Su member text: the full biography, or
// with a 承 reference (`continuedFrom`) the text that heads a block of the
// small-five style.
MemberTextOptions A3SuTextOptions(const A3SuTextChoices& choices, const QString& continuedFrom = {});

// What the A3 walk reports as it goes, for a caller that wants to know:
// where a member's own column starts (points), and each page recorded in
// the page maps.
struct A3SuWalkLog {
  std::function<void(const QString& name, int x, int y)> columnAt;
  std::function<void(const QString& name, int page)> recorded;
};

// The A3 Su-style book's options of the Su book's layout pieces: its sheets
// are spreads (a member without room on the right half goes on at the left
// half, a full left half on the next sheet), the small-five style passes
// over first-band members without children, and the texts are the A3 forms
// with their 承 / 提 references.
SuDriverPolicy A3SuDriverPolicy(bool biographyStyle, const A3SuTextChoices& choices, const A3SuWalkLog& log);

// The placement and page-full policies of the A3 walk (the driver policy
// installs them).
SuLayoutPolicies A3SuLayoutPolicies(SuLayoutContext& context, bool biographyStyle, const A3SuTextChoices& choices,
                                    const A3SuWalkLog& log);

// The 承 text that leads a block's first member ("承12T", red "{承12}T"
// unless DIFFER_COLOR is "1"), the 提 text of a fifth-band member with
// children ("[name]T提12", red "[name]T{提12}"); a reference to a page the
// typeset pass did not record is left out.
QString A3SuContinuedFromText(const QString& pageText, bool black);
QString A3SuContinuesOnText(const QString& printName, const QString& pageText, bool black);
