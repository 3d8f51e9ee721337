// The member column texts of the clan books: one composer, the forms and
// switches of each style in MemberTextOptions.
#include "booktext/MemberTextComposer.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "booktext/MarriageComposer.h"
#include "booktext/MemberTitleText.h"
#include "booktext/TextPieces.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "store/GenealogyData.h"

using Form = MemberTextOptions::Form;

MemberTextOptions MemberTextOptions::OuData(bool hideParent) {
  MemberTextOptions o;
  o.form = Form::OuData;
  o.hideParent = hideParent;
  o.nameBlock = false;
  o.spouseColumns = false;
  return o;
}

MemberTextOptions MemberTextOptions::Ou() {
  MemberTextOptions o;
  o.form = Form::Ou;
  o.nameBlock = false;
  o.chineseDates = false;
  return o;
}

MemberTextOptions MemberTextOptions::OuTable() {
  MemberTextOptions o = Ou();
  o.form = Form::OuTable;
  return o;
}

MemberTextOptions MemberTextOptions::OuA3() {
  MemberTextOptions o = Ou();
  o.chineseDates.reset();
  return o;
}

MemberTextOptions MemberTextOptions::Lineage(bool hideParent, bool hideSpouses, bool cancelRank,
                                             bool hideGenerationName) {
  MemberTextOptions o;
  o.form = Form::Lineage;
  o.hideParent = hideParent;
  o.hideSpouses = hideSpouses;
  o.cancelRank = cancelRank;
  o.hideGenerationName = hideGenerationName;
  return o;
}

MemberTextOptions MemberTextOptions::House(bool lineageStyle, bool hideParent, bool hideGenerationName,
                                           bool hideSpouses) {
  MemberTextOptions o;
  o.form = Form::House;
  o.flatSpouseBlock = lineageStyle;
  o.hideParent = hideParent;
  o.hideGenerationName = hideGenerationName;
  o.hideSpouses = hideSpouses;
  return o;
}

MemberTextOptions MemberTextOptions::HouseContinued(const QString& continuationRef, bool hideParent,
                                                    bool hideGenerationName, bool hideSpouses) {
  MemberTextOptions o = House(false, hideParent, hideGenerationName, hideSpouses);
  o.form = Form::HouseContinued;
  o.continuedFrom = continuationRef;
  return o;
}

MemberTextOptions MemberTextOptions::HouseOu(bool hideParent, bool hideSpouses) {
  MemberTextOptions o;
  o.form = Form::HouseOu;
  o.hideParent = hideParent;
  o.hideSpouses = hideSpouses;
  o.nameBlock = false;
  return o;
}

namespace {

bool ShortForm(Form form) { return form == Form::FiveGen || form == Form::Brief; }
bool OuForm(Form form) { return form == Form::Ou || form == Form::OuTable; }
// Forms whose name and rank stand apart from the text.
bool RanklessForm(Form form) { return form == Form::OuData || form == Form::HouseOu || OuForm(form); }
bool HouseForm(Form form) { return form == Form::House || form == Form::HouseContinued || form == Form::HouseOu; }

// The text in the book's script when the print configuration asks for it.
QString InBookScript(const PrintConfig& config, const QString& text) {
  return config.m_nFan == 1 ? ToDisplayText(WideToUtf8(text)) : text;
}

// "父…" or "母…": the parent the member tree does not show.
QString ParentText(const GenealogyData& t, const struInfo& r) {
  const bool underMother = r.upsex == t.m_strFemale;
  const QString parent = TrimmedRight(underMother ? r.father : r.mother);
  if (parent.isEmpty()) return {};
  return (underMother ? QStringLiteral("父") : QStringLiteral("母")) +
         EscapeMarkupData(t.StripDuplicateMark(parent));
}

// A heir text in force: set and neither of the two flag values.
bool HeirTextInForce(const QString& heir) { return !heir.isEmpty() && heir != u"0" && heir != u"1"; }

// The member's place among its siblings (长子, 次女 ...), or its heir text.
QString RankTitle(const GenealogyData& t, const PrintConfig& config, const QString& member, const struInfo& r,
                  Form form) {
  const CBookText words(t, config);
  if (form == Form::Horizontal) {
    if (!r.hight.isEmpty()) return EscapeMarkupData(r.hight);
    const int order = t.m_nHideHeirs == 1 ? r.listnum : words.GetSiblingOrderByParent(member, r.sex, r.upid);
    return words.GetRankTitleNumeric(order, member);
  }
  const QString heir = CBookText::CutAtDuplicateMark(r.son2);
  if (HeirTextInForce(heir) && !(form == Form::Lineage && heir == u"＠")) return EscapeMarkupData(heir);
  return words.GetRankTitle(words.GetSiblingOrderByParent(member, r.sex, r.upid), member);
}

// The lineage chart marks a heir outside the block's first band by the heir
// text reversed in braces before the name, and then gives no rank word; a
// heir text of just "＠" keeps the rank word and is marked as a red run.
QString LineageHeirMark(const struInfo& r, int generation, int blockFirstGeneration) {
  const QString heir = CBookText::CutAtDuplicateMark(r.son2);
  if (heir == u"＠") return QStringLiteral("｛＠＃｝");
  if (!HeirTextInForce(heir) || generation == blockFirstGeneration) return {};
  QString reversed = heir;
  std::reverse(reversed.begin(), reversed.end());
  return u'｛' + EscapeMarkupData(reversed) + u'｝';
}

QString PrintNameOf(const GenealogyData& t, const QString& stored) {
  return EscapeMarkupData(t.GetPrintName(stored.trimmed()));
}

// The lineage words: the print name of the parent the member hangs under
// and the rank title.
QString RankText(const GenealogyData& t, const struInfo& r, int generation, int blockFirstGeneration,
                 const QString& title, const MemberTextOptions& o) {
  if (RanklessForm(o.form)) return {};
  const bool underMother = r.upsex == t.m_strFemale;
  if (o.form == Form::HouseContinued) {
    // The continued head always names its father's line.
    const QString father = r.father.trimmed();
    if (NamesNoFather(t, father)) return {};
    return PrintNameOf(t, father) + title;
  }
  if (o.form == Form::Horizontal) {
    if (!r.hight.isEmpty()) return title;
    return PrintNameOf(t, underMother ? r.up : r.father) + title;
  }
  if (o.form == Form::Full || o.form == Form::House) {
    if (o.firstBandOmitsLineage && generation == blockFirstGeneration) return {};
    if (underMother) return PrintNameOf(t, r.up) + title;
  }
  const QString father = r.father.trimmed();
  if (NamesNoFather(t, father) || o.cancelRank) return {};
  return PrintNameOf(t, father) + title;
}

// The spouse text made from the member's own wife field (members without
// spouse records).
QString WifeFieldText(const GenealogyData& t, const PrintConfig& config, const QString& member, const struInfo& r,
                      bool sons, bool spouseColumns, const MemberTextOptions& o) {
  const CBookText words(t, config);
  if (r.wife.isEmpty()) return sons ? words.ComposeChildrenText2(member, QString()) : QString();
  const QString children = sons ? words.ComposeChildrenText(member, r.wife) : QString();
  const QString spouse = EscapeMarkupData(t.StripSpouseListMarks(r.wife));
  if (spouseColumns && o.form == Form::Lineage) return QStringLiteral("T[$") + spouse + QStringLiteral("]T") + children;
  if (spouseColumns)
    return (config.m_nNameAlign == 1 ? QStringLiteral("T[") : QStringLiteral("T  [")) + spouse + QStringLiteral("]T") +
           children;
  const QString word = EscapeMarkupData(r.sex == t.m_strMale ? t.m_strWifeWord : t.m_strHusbandWord);
  if (children.isEmpty()) return word + spouse + config.m_strSpouseEndMark;
  const bool ownColumn = o.form == Form::Full && r.sex == t.m_strMale && words.GetSonFieldFlag() == u"1";
  return word + spouse + config.m_strSpouseNameMark + (ownColumn ? QStringLiteral("T") : QString()) + children;
}

// The piece closed as one sentence: one full stop at its end, whatever
// separator it ended in.
QString ClosedSentence(QString text) {
  CBookText::CloseSentence(text);
  text += SeparatorAfter(text, QStringLiteral("。"));
  return text;
}

// The spouses-and-children piece of the Ou forms. `dropSons` is set when
// the sons field is left out with it: children sentences are off and the
// member's text has no spouse to hang them on.
QString OuMarriagesText(const GenealogyData& t, const PrintConfig& config, const QString& member, const struInfo& r,
                        bool sons, bool spouseColumns, const MemberTextOptions& o, bool& dropSons) {
  CBookText words(t, config, o.linkPages);
  words.SetLinkStandIns(o.linkStandIns);
  // The children without a recorded other parent stand in for the spouses.
  auto childrenAlone = [&]() -> QString {
    if (sons) return words.ComposeChildrenText2(member, QString(), o.childrenLinks);
    dropSons = true;
    return {};
  };
  if (o.hideSpouses) return childrenAlone();

  const bool table = o.form == Form::OuTable;
  // The table layouts set each spouse under a heading; the others write the
  // marriages inline, the typed spouse names when there are no records.
  MarriageStyle style =
      table ? (o.spouseOrderWords ? MarriageStyle::OuOrder() : MarriageStyle::Ou()) : MarriageStyle::Su();
  style.childrenLinks = o.childrenLinks;
  CMarriageComposer marriagesComposer(t, config, o.linkPages);
  marriagesComposer.SetLinkStandIns(o.linkStandIns);
  const QString marriages = marriagesComposer.Compose(member, r.sex, 1, style);
  if (!marriages.isEmpty()) return !table && o.spousesApart && spouseColumns ? QString() : marriages;
  if (r.wife.isEmpty()) {
    if (table) return childrenAlone();
    return sons ? words.ComposeChildrenText2(member, QString(), o.childrenLinks) : QString();
  }
  // The inline marriages text has already written the typed names.
  if (!table) return {};

  // A spouse typed on the member page without a record of its own.
  const QString spouse = EscapeMarkupData(t.StripSpouseListMarks(r.wife));
  const QString& endMark = config.m_strSpouseEndMark;
  if (r.sex == t.m_strMale) {
    const QString children = sons ? words.ComposeChildrenText(member, r.wife, o.childrenLinks) : QString();
    const QString mark = children.isEmpty() ? endMark : config.m_strSpouseNameMark;
    if (o.spouseOrderWords) return ClosedSentence(QStringLiteral("T婚配") + spouse + mark + children);
    return QStringLiteral("T[婚配") + spouse + u']' + mark + children;
  }
  if (o.spouseOrderWords) return ClosedSentence(QStringLiteral("T适配") + spouse + endMark);
  return QStringLiteral("T[适配") + spouse + u']' + endMark;
}

// The spouse text of the printing-house book: the spouse records, else the
// wife field as one list.
// A woman's list carries no children sentence: her children are the ones
// whose father is her husband, which her own name never matches.
QString HouseSpouseText(const GenealogyData& t, const PrintConfig& config, const QString& member, const struInfo& r,
                        bool sons, const MemberTextOptions& o, bool& dropSons) {
  const CBookText words(t, config);
  if (o.hideSpouses) {
    if (sons) return words.ComposeChildrenText2(member, QString());
    dropSons = true;
    return {};
  }
  const bool ou = o.form == Form::HouseOu;
  MarriageStyle style = ou ? MarriageStyle::Su()
                        : o.form == Form::House && o.flatSpouseBlock ? MarriageStyle::Jiapu()
                                                                     : MarriageStyle::Su2();
  // The wife field of a member without spouse records is written by this
  // book's own rule below, not by the blocks' fallback.
  style.fallback = MarriageStyle::Fallback::None;
  const QString block = CMarriageComposer(t, config).Compose(member, r.sex, ou ? 1 : 0, style);
  if (!block.isEmpty()) return block;
  if (r.wife.isEmpty()) return sons ? words.ComposeChildrenText2(member, QString()) : QString();

  const QString list = EscapeMarkupData(t.StripSpouseListMarks(r.wife));
  const bool wifeTitled = r.sex == t.m_strMale || (!ou && r.son == u"1");
  if (!wifeTitled) return EscapeMarkupData(t.m_strHusbandWord) + list + config.m_strSpouseEndMark;
  const QString children = sons ? words.ComposeChildrenText(member, r.wife) : QString();
  const QString wifeWord = EscapeMarkupData(t.m_strWifeWord);
  if (!ou && config.m_strWifeList == u"1") {
    if (o.form == Form::HouseContinued) {
      const QString title = r.name1.isEmpty() ? wifeWord : EscapeMarkupData(r.name1);
      return QStringLiteral("TT") + title + u'[' + list + QStringLiteral("]TT") + children;
    }
    if (config.m_strWifeNum == u"1")
      return QStringLiteral("TT[") + list + QStringLiteral("]≤") + wifeWord + QStringLiteral("≥TT") + children;
    return QStringLiteral("TT[") + list + QStringLiteral("]TT") + children;
  }
  return wifeWord + list + (children.isEmpty() ? config.m_strSpouseEndMark : config.m_strSpouseNameMark) + children;
}

}  // namespace

QString CMemberTextComposer::NameBlock(const QString& member) const {
  return u'[' + PrintNameOf(tree_, member) + QStringLiteral("]T");
}

QString CMemberTextComposer::MemberFlag(const QString& member) const {
  const struInfo* r = tree_.FindMember(member);
  return r && !r->statistic.isEmpty() ? r->statistic : QStringLiteral("0");
}

MemberText CMemberTextComposer::Compose(const QString& member, int blockFirstGeneration,
                                        const MemberTextOptions& o) const {
  if (o.form == Form::Name || o.form == Form::NameSpouse) return ComposeName(member, o);
  MemberText result = ComposeFields(member, blockFirstGeneration, o);
  if (o.form == Form::Full && o.namesOnly) {
    QString name = NameBlock(member);
    name.chop(1);
    result.text = name;
  }
  return result;
}

MemberText CMemberTextComposer::ComposeName(const QString& member, const MemberTextOptions& o) const {
  MemberText result;
  const struInfo* r = tree_.FindMember(member);
  if (r) {
    result.generation = WToI(r->gene);
    result.text = u'[' + EscapeMarkupData(tree_.GetPrintName(TrimmedRight(member))) + QStringLiteral("]T");
    if (o.form == Form::NameSpouse) result.text += EscapeMarkupData(r->wife);
  }
  result.text = InBookScript(config_, result.text);
  CBookText::CloseSentence(result.text);
  return result;
}

MemberText CMemberTextComposer::ComposeFields(const QString& member, int blockFirstGeneration,
                                              const MemberTextOptions& o) const {
  const GenealogyData& t = tree_;
  MemberText result;
  const struInfo* found = t.FindMember(member);
  if (!found) {
    if (o.form == Form::Brief && o.briefEnding) result.text = NameBlock(member);
    else if (o.form == Form::Horizontal) result.text = QStringLiteral("\r\n");
    return result;
  }
  const struInfo& r = *found;
  const int generation = WToI(r.gene);
  result.generation = generation;
  const CBookText words(t, config_);
  const bool sons = o.childrenSentences.value_or(config_.m_strSon == u"1");
  const bool spouseColumns = o.spouseColumns.value_or(config_.m_strWifeList == u"1");
  auto value = [](const QString& v) { return EscapeMarkupData(v); };
  auto labelled = [&](const QString& label, const QString& v) { return Labelled(label, value(v)); };

  CBookText::MemberFields f;
  f.mother = o.hideParent ? QString() : ParentText(t, r);
  f.bename = r.sename.isEmpty() || (ShortForm(o.form) && o.cancelLineage) || o.hideGenerationName
                 ? QString()
                 : value(r.sename) + config_.m_strGenerationNameLabel;
  f.name2 = labelled(config_.m_strCourtesyNameLabel, r.name2);
  f.weight = labelled(config_.m_strFormerNameLabel, r.weight);
  f.bdate = labelled(config_.m_strBirthDateLabel, r.bdate);
  f.date2 = labelled(config_.m_strMemorialDateLabel, r.date2);
  if (o.chineseDates.value_or(config_.m_nChineseDate == 1)) {
    words.DigitsToChinese(f.bdate);
    words.DigitsToChinese(f.date2);
  }
  // The Ou books write the dates alone as their form asks, the memo as typed.
  f.numeralsWritten = OuForm(o.form);
  // The print configuration keeps the birthplace row under the key ad and
  // the home-address row under happy.
  f.ad = labelled(config_.m_strBirthPlaceLabel, r.happy);
  f.happy = labelled(config_.m_strHomeAddressLabel, r.ad);
  f.ad2 = labelled(config_.m_strBurialPlaceLabel, r.ad2);
  f.guan = value(r.guan);
  f.love = value(r.love);
  // With the caption 支系名称 the contact field holds the branch name.
  if (t.m_strContactLabel != u"支系名称") f.live = labelled(t.m_strContactLabel, r.live);
  f.study = value(r.study);
  f.face = labelled(config_.m_strStyleNameLabel, r.face);
  f.hight = labelled(QStringLiteral("籍贯"), r.hight);
  // The horizontal rows set the memo on a line of its own after the
  // member's text, and only there.
  if (o.form != Form::Horizontal) f.memo = value(r.memo);
  // The printing-house columns print no brothers; its Ou columns do.
  if (!HouseForm(o.form) || o.form == Form::HouseOu) f.brother = value(r.brother);
  f.son = value(r.son);

  const QString heirMark =
      o.form == Form::Lineage ? LineageHeirMark(r, generation, blockFirstGeneration) : QString();
  const bool heirMarked = !heirMark.isEmpty() && heirMark != u"｛＠＃｝";
  const QString title = (ShortForm(o.form) && o.cancelRank) || RanklessForm(o.form) || heirMarked
                            ? QString()
                            : RankTitle(t, config_, member, r, o.form);
  if (HouseForm(o.form)) {
    bool dropSons = false;
    f.wife = HouseSpouseText(t, config_, member, r, sons, o, dropSons);
    if (dropSons) f.son.clear();
  } else if (OuForm(o.form)) {
    if (!o.marriagesLeftOut) {
      bool dropSons = false;
      f.wife = OuMarriagesText(t, config_, member, r, sons, spouseColumns, o, dropSons);
      if (dropSons) f.son.clear();
    }
  } else if (o.hideSpouses && o.form == Form::Lineage) {
    // The children sentence stands in the hidden spouses' place.
    if (sons) f.wife = words.ComposeChildrenText2(member, QString());
    else f.son.clear();
  } else if (!o.hideSpouses) {
    MarriageStyle marriages = MarriageStyle::Su();
    const bool ouData = o.form == Form::OuData;
    // The data entries take the spouse blocks of a wife field as the
    // marriages text; the columns fall back to their own form of it.
    if (!ouData) marriages.fallback = MarriageStyle::Fallback::None;
    f.wife = CMarriageComposer(t, config_).Compose(member, r.sex, ouData ? 1 : 0, marriages);
    if (f.wife.isEmpty()) f.wife = WifeFieldText(t, config_, member, r, sons, spouseColumns, o);
  }
  if (ShortForm(o.form) && f.wife.isEmpty() && r.wife.isEmpty() && !sons) f.son.clear();

  const QString name = o.nameBlock || ShortForm(o.form) ? NameBlock(member) : QString();
  const bool continued = o.form == Form::FiveGen || o.form == Form::HouseContinued;
  const QString lead = continued ? name + o.continuedFrom : heirMark + name;
  QString text;
  if (t.m_printFields.empty() && o.form != Form::Horizontal) {
    text = lead;
  } else {
    f.listnum = RankText(t, r, generation, blockFirstGeneration, title, o);
    text = lead + words.SequenceMemberFields(f, 0);
  }

  if (o.form == Form::Brief && o.briefEnding) {
    text = NameBlock(member);
    if (!o.pageReference.isEmpty() && generation == blockFirstGeneration) {
      const QString father = r.father.trimmed();
      if (!father.isEmpty()) text += PrintNameOf(t, father) + title;
    }
    result.text = text;
    return result;
  }
  text = InBookScript(config_, text);
  CBookText::CloseSentence(text);
  if (o.form == Form::Horizontal) text += QStringLiteral("\r\n") + value(r.memo);
  result.text = text;
  return result;
}
