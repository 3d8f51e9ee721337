#include "styles/a3ou/A3OuBlockTexts.h"


#include "booktext/BookText.h"
#include "booktext/MemberTitleText.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "styles/a3ou/A3OuBlockContext.h"
#include "oucolumns/OuColumnServices.h"

namespace {

// The column break after the fourth character: 12 bytes of three-byte
// characters.
constexpr int kFourCharacters = 12;

int Characters(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

}  // namespace

QString A3OuBlockNameText(const A3OuBlockContext& c, const QString& name, bool spouse, A3OuBlockForm form) {
  const QString trimmed = name.trimmed();
  const bool printName = !spouse || form == A3OuBlockForm::ShortLine;
  const QString printed = printName ? c.tree.GetPrintName(trimmed) : c.tree.StripDuplicateMark(trimmed);
  // Escaped, a letter T of the name is its own glyph: only the break the
  // column inserts starts a second column, and it never ends the text.
  return c.DisplayForm(GenealogyData::InsertColumnBreak(EscapeMarkupData(printed), kFourCharacters));
}

QString A3OuMemberTopBandText(const A3OuBlockContext& c, const QString& member, A3OuBlockForm form, int glyphSize) {
  const struInfo* record = c.tree.FindMember(member);
  if (!record) return {};
  if (WToI(record->gene) == c.values.lowestGeneration) {
    if (form == A3OuBlockForm::BesidePortrait) return {};
    const QString father = record->father.trimmed();
    if (father.isEmpty() || father == c.values.genealogyName) return {};
    return c.DisplayForm(EscapeMarkupData(father));
  }
  return A3OuParentRankText(c, member, form == A3OuBlockForm::ShortLine, glyphSize);
}

QString A3OuParentRankText(const A3OuBlockContext& c, const QString& member, bool breakBeforeRank, int glyphSize) {
  const struInfo* record = c.tree.FindMember(member);
  // A founder stands under the genealogy's name, which is no father.
  if (!record || NamesNoFather(c.tree, record->up)) return {};
  const QString parent = EscapeMarkupData(c.tree.GetPrintName(record->up.trimmed()));
  const QString rank = MemberRankWord(CBookText(c.tree, c.config), member).trimmed();
  const QString title = breakBeforeRank && Characters(parent) > 4
                            ? GenealogyData::InsertColumnBreak(parent + u'T' + rank, kFourCharacters)
                            : ParentRankTitle(parent, rank);
  return c.DisplayForm(FitTitleColumns(title, c.TopBandGlyphs(glyphSize)));
}

QString A3OuSpouseTopBandText(const A3OuBlockContext& c, const QString& member, const QString& spouse) {
  const QString appellation = CBookText(c.tree, c.config).GetSpouseAppellation(member, spouse);
  if (!appellation.isEmpty()) return c.DisplayForm(appellation);
  // No appellation and no spouse record: order 0, the first word of each list.
  const int order = WToI(c.tree.GetSpouseOrder(member, spouse));
  const QString title = c.tree.GetMemberSex(member) == c.tree.m_strMale
                            ? OuWifeTitle(c.tree, order, c.tree.CountSpouses(member))
                            : OuHusbandTitle(c.tree, order);
  return c.DisplayForm(title);
}
