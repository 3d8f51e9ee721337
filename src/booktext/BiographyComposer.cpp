#include "booktext/BiographyComposer.h"

#include "booktext/BookText.h"
#include "booktext/MarriageComposer.h"
#include "platform/MarkupData.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "booktext/TextPieces.h"
#include "store/GenealogyData.h"

namespace {

// The spouses-and-children text: the marriages text of the member (the
// clan books' composer in its Su form), or, when the member has neither
// spouse records nor spouse names, the sentence about the children without
// a recorded other parent.
QString SpousesText(const GenealogyData& t, const PrintConfig& config, const QString& key, const struInfo& r) {
  const QString spouses = CMarriageComposer(t, config).Compose(key, r.sex, 0, MarriageStyle::Su());
  if (!spouses.isEmpty() || config.m_strSon != u"1") return spouses;
  return CBookText(t, config).ComposeChildrenText2(key, QString());
}

// A piece of the sentence biography: words, the value and "。"; nothing
// for an empty value.
QString BioSentence(const QString& before, const QString& value) {
  return value.isEmpty() ? QString() : before + EscapeMarkupData(value) + SeparatorAfter(value, QStringLiteral("。"));
}

// Whether a record's father text names no member: a top ancestor hangs
// under the genealogy itself.
bool HangsUnderGenealogy(const GenealogyData& t, const struInfo& r) {
  const QString father = r.father.trimmed();
  return father.isEmpty() || father == t.GenealogyName();
}

// The spouses of the sentence biography: a block per spouse record; without
// records the names of the wife field; without those the children.
QString BioSpouseSentences(const GenealogyData& t, const PrintConfig& config, const QString& key,
                        const struInfo& r) {
  QString text = CMarriageComposer(t, config).Compose(key, r.sex, 0, MarriageStyle::Sentences());
  if (!text.isEmpty()) return text;
  const CBookText words(t, config);
  if (r.wife.isEmpty()) return words.ComposeChildrenCounted(key, std::nullopt);
  if (r.sex == t.m_strMale || r.son == u"1")
    return EscapeMarkupData(t.m_strWifeWord + r.wife) + u'。' + words.ComposeChildrenCounted(key, r.wife);
  return EscapeMarkupData(t.m_strHusbandWord + r.wife) + u'。';
}

CBookText::MemberFields BioSentenceFields(const GenealogyData& t, const PrintConfig& config, const QString& key,
                                       const struInfo& r) {
  const CBookText words(t, config);
  CBookText::MemberFields f;
  if (!HangsUnderGenealogy(t, r)) {
    QString rank = CBookText::CutAtDuplicateMark(r.son2);
    if (rank.isEmpty() || rank == u"0" || rank == u"1")
      rank = words.GetRankTitleCounted(words.GetSiblingOrderCounted(key, r.sex, r.upid), key);
    else
      rank = EscapeMarkupData(rank);
    f.listnum = EscapeMarkupData(r.father.trimmed()) + rank + u'。';
  }
  if (!r.mother.isEmpty())
    f.mother = r.upsex == t.m_strFemale ? QStringLiteral("父") + EscapeMarkupData(r.father)
                                        : QStringLiteral("母") + EscapeMarkupData(r.mother);
  f.bename = BioSentence(QStringLiteral("字辈"), r.sename);
  f.name2 = BioSentence(config.m_strCourtesyNameLabel, r.name2);
  f.weight = BioSentence(config.m_strFormerNameLabel, r.weight);
  f.bdate = BioSentence(config.m_strBirthDateLabel, r.bdate);
  f.date2 = BioSentence(config.m_strMemorialDateLabel, r.date2);
  f.ad = BioSentence(config.m_strBirthPlaceLabel, r.happy);
  f.happy = BioSentence(QStringLiteral("居"), r.ad);
  f.ad2 = BioSentence(QStringLiteral("葬于"), r.ad2);
  f.guan = BioSentence(QStringLiteral("职业"), r.guan);
  f.love = BioSentence(QString(), r.love);
  if (t.m_strContactLabel != u"支系名称") f.live = BioSentence(t.m_strContactLabel, r.live);
  f.study = BioSentence(QStringLiteral("学历"), r.study);
  f.face = BioSentence(config.m_strStyleNameLabel, r.face);
  f.hight = BioSentence(QStringLiteral("籍贯"), r.hight);
  f.memo = EscapeMarkupData(r.memo);
  f.brother = EscapeMarkupData(r.brother);
  f.wife = BioSpouseSentences(t, config, key, r);
  // "1" is the switch that writes a woman's marriages like a man's, not a
  // text about her children.
  if (r.son != u"1") f.son = BioSentence(QString(), r.son);
  return f;
}

}  // namespace

QString ComposeBiographyText(const GenealogyData& tree, const PrintConfig& config) {
  const TreeItem* item = tree.Tree().GetSelectedItem();
  if (!item) return {};
  // The view shows what the family typed: a "T" or a bracket of a stored
  // value is a letter, as in the books.
  BiographyOptions options;
  options.dataAsTyped = true;
  return ComposeMemberBiographyText(tree, config, tree.GetItemMemberName(item->text), options);
}

CBookText::MemberFields ComposeBiographyFields(const GenealogyData& t, const PrintConfig& config, const QString& key,
                                               const BiographyOptions& options) {
  const struInfo* found = t.FindMember(key);
  if (!found) return {};
  const struInfo& r = *found;
  if (options.sentences) return BioSentenceFields(t, config, key, r);
  const CBookText words(t, config);
  const bool underMother = r.upsex == t.m_strFemale;
  // Stored values escaped, as the books escape theirs: a "T" of a note is a
  // letter, not the line break the composed text reads it as.
  auto value = [&options](const QString& v) { return options.dataAsTyped ? EscapeMarkupData(v) : v; };
  auto labelled = [&](const QString& label, const QString& v) { return Labelled(label, value(v)); };

  QString parent = TrimmedRight(underMother ? r.father : r.mother);
  if (!parent.isEmpty())
    parent = (underMother ? QStringLiteral("父") : QStringLiteral("母")) + value(t.StripDuplicateMark(parent));
  const QString contact =
      t.m_strContactLabel == u"支系名称" ? QString() : labelled(t.m_strContactLabel, r.live);

  QString rank = CBookText::CutAtDuplicateMark(r.son2);
  if (rank.isEmpty() || rank == u"0" || rank == u"1")
    rank = words.GetRankTitle(words.GetSiblingOrderByParent(key, r.sex, r.upid), key);
  else
    rank = value(rank);

  // A top ancestor hangs under the genealogy itself and has no rank lead.
  const bool topAncestor = HangsUnderGenealogy(t, r);
  const QString treeParent = underMother ? r.up : r.father;
  const QString rankLead = value(t.GetPrintName(treeParent.trimmed())) + rank;

  CBookText::MemberFields f;
  f.listnum = topAncestor ? (underMother ? rankLead : QString()) : rankLead;
  f.mother = parent;
  f.bename = r.sename.isEmpty() ? QString() : value(r.sename) + config.m_strGenerationNameLabel;
  f.name2 = labelled(config.m_strCourtesyNameLabel, r.name2);
  f.weight = labelled(config.m_strFormerNameLabel, r.weight);
  f.bdate = labelled(config.m_strBirthDateLabel, r.bdate);
  f.date2 = labelled(config.m_strMemorialDateLabel, r.date2);
  f.ad = labelled(config.m_strBirthPlaceLabel, r.happy);
  f.happy = labelled(config.m_strHomeAddressLabel, r.ad);
  f.ad2 = labelled(config.m_strBurialPlaceLabel, r.ad2);
  f.guan = value(r.guan);
  f.love = value(r.love);
  f.live = contact;
  f.study = value(r.study);
  f.face = labelled(config.m_strStyleNameLabel, r.face);
  f.hight = labelled(QStringLiteral("籍贯"), r.hight);
  f.memo = value(r.memo);
  f.brother = value(r.brother);
  f.wife = SpousesText(t, config, key, r);
  f.son = value(r.son);
  if (options.hideMother) f.mother.clear();
  if (options.hideGenerationName) f.bename.clear();
  if (!options.withBrothers) f.brother.clear();
  if (options.hideSpouses) {
    // Without the spouses the children are still told, from the tree when
    // the configuration writes them so, else not at all.
    f.wife = config.m_strSon == u"1" ? words.ComposeChildrenText2(key, QString()) : QString();
    if (config.m_strSon != u"1") f.son.clear();
  }
  return f;
}

QString ComposeMemberBiographyText(const GenealogyData& t, const PrintConfig& config, const QString& key,
                                   const BiographyOptions& options) {
  const struInfo* found = t.FindMember(key);
  if (!found) return {};
  const CBookText::MemberFields f = ComposeBiographyFields(t, config, key, options);
  if (options.sentences) {
    // The rank lead is empty for a top ancestor; the art name follows the
    // education.
    return UnescapeMarkupData(f.listnum + f.mother + f.bename + f.name2 + f.weight + f.bdate + f.date2 + f.ad +
                              f.happy + f.ad2 + f.guan + f.love + f.live + f.study + f.face + f.hight + f.memo +
                              f.brother + f.wife + f.son);
  }
  const bool topAncestor = HangsUnderGenealogy(t, *found);

  QString text;
  if (t.m_printFields.empty()) {
    if (!topAncestor) text += f.listnum;
    text += f.mother + f.bename + f.name2 + f.face + f.weight + f.bdate + f.date2 + f.ad + f.happy +
            f.ad2 + f.guan + f.love + f.live + f.study + f.hight + f.memo + f.brother + f.wife + f.son;
  } else {
    text = CBookText(t, config).SequenceMemberFields(f, 0);
  }

  if (config.m_nFan == 1) text = ToDisplayText(WideToUtf8(text));
  CBookText::CloseSentence(text);
  text.replace(u'T', QStringLiteral("\r\n"));
  // Names and words the text services escaped read as typed here.
  return UnescapeMarkupData(text);
}
