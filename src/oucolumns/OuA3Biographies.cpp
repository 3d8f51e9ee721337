/*
 * Composes the biographies of the A3 book by turning the check boxes and the style code into text
 * options and passing them to a composer made afresh for each call. Heir names and child counts
 * are passed through from the tree and the shared Ou count.
 */
#include "oucolumns/OuA3Biographies.h"

#include "store/GenealogyData.h"
#include "oucolumns/OuChildrenCount.h"

MemberTextOptions OuA3Biographies::BiographyOptions() const {
  MemberTextOptions o = MemberTextOptions::OuA3();
  o.hideSpouses = boxes_.hideSpouses;
  o.hideParent = boxes_.hideMother;
  // 家族版式 and 世代版式 set each spouse in an entry of its own.
  o.spousesApart = style_ == 1 || style_ == 2;
  return o;
}

QString OuA3Biographies::ComposeBiography(const QString& member) const {
  return CMemberTextComposer(tree_, config_).Compose(member, 0, BiographyOptions()).text;
}

QString OuA3Biographies::GetHeirName(const QString& member) const { return tree_.GetHeirName(member); }

MemberTextOptions OuA3Biographies::WithoutMarriagesOptions() const {
  // Starts from the full biography's options, so boxes and style still apply to the shorter text.
  MemberTextOptions o = BiographyOptions();
  o.marriagesLeftOut = true;
  o.chineseDates = false;
  return o;
}

QString OuA3Biographies::ComposeBiographyWithoutMarriages(const QString& member) const {
  return CMemberTextComposer(tree_, config_).Compose(member, 0, WithoutMarriagesOptions()).text;
}

std::optional<QString> OuA3Biographies::CountChildren(const QString& parent) const {
  return OuChildrenCountNumeral(tree_, config_, parent);
}
