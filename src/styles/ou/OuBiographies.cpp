#include "styles/ou/OuBiographies.h"

#include "store/GenealogyData.h"
#include "oucolumns/OuChildrenCount.h"
#include "oucolumns/OuLayoutValues.h"

namespace {

// 并列配偶, 家族版式 and 世代版式 set each spouse in an entry of its own.
bool SetsSpousesApart(int style) { return style == 1 || style == 6 || style == 7; }

// 表格世代 heads each row with the parent and the generation name.
bool TableRowsCarryLineage(int style) { return style == 13; }

}  // namespace

bool OuStylePrintsTableBiography(int style) {
  return style == 2 || style == 3 || style == 4 || (style >= 11 && style <= 13);
}

namespace {

// The children-register styles link each child to the page their layout
// pass recorded for him (齿录 as "<※7>", 横排齿录 in four digits); a child
// without a recorded page gets no link.
CBookText::ChildrenLinks ChildrenLinksOfStyle(int style) {
  if (style == 9 || style == 10) return CBookText::ChildrenLinks::RecordedPage;
  if (style == 11 || style == 12) return CBookText::ChildrenLinks::RecordedPaddedPage;
  return CBookText::ChildrenLinks::None;
}

}  // namespace

MemberTextOptions OuBiographies::BiographyOptions() const {
  MemberTextOptions o = MemberTextOptions::Ou();
  o.childrenLinks = ChildrenLinksOfStyle(style_);
  o.linkPages = pages_;
  o.linkStandIns = standIns_;
  o.hideSpouses = values_.hideSpouses;
  o.hideGenerationName = values_.hideGenerationNames;
  o.spousesApart = SetsSpousesApart(style_);
  return o;
}

MemberTextOptions OuBiographies::TableOptions() const {
  MemberTextOptions o = MemberTextOptions::OuTable();
  o.childrenLinks = ChildrenLinksOfStyle(style_);
  o.linkPages = pages_;
  o.linkStandIns = standIns_;
  // The coloured table layouts give the spouses rows of their own.
  o.hideSpouses = values_.hideSpouses || values_.colourTableLayout;
  const bool lineage = TableRowsCarryLineage(style_);
  o.hideParent = !lineage;
  o.hideGenerationName = !lineage || values_.hideGenerationNames;
  o.spouseOrderWords = values_.hideGenerationNames;
  return o;
}

QString OuBiographies::ComposeBiography(const QString& member) const {
  return CMemberTextComposer(tree_, config_).Compose(member, 0, BiographyOptions()).text;
}

QString OuBiographies::ComposeBiographyTable(const QString& member) const {
  return CMemberTextComposer(tree_, config_).Compose(member, 0, TableOptions()).text;
}

QString OuBiographies::ComposeForStyle(const QString& member) const {
  return OuStylePrintsTableBiography(style_) ? ComposeBiographyTable(member) : ComposeBiography(member);
}

QString OuBiographies::GetHeirName(const QString& member) const { return tree_.GetHeirName(member); }

std::optional<QString> OuBiographies::CountChildren(const QString& parent) const {
  return OuChildrenCountNumeral(tree_, config_, parent);
}
