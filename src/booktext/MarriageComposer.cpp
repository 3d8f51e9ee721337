// The marriages text of a member: one part per spouse record, or the spouse
// blocks of the member's wife field when there are no records.
#include "booktext/MarriageComposer.h"

#include "booktext/TextPieces.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "store/GenealogyData.h"

// The defaults of the struct are the Su style, so changing a default there changes this style too.
MarriageStyle MarriageStyle::Su() { return {}; }

// Jiapu and Short start from this style, so a switch changed here reaches both unless they set it
// again.
MarriageStyle MarriageStyle::Su2() {
  MarriageStyle s;
  s.nameBlock = NameBlock::Tall;
  s.husbandTitle = HusbandTitle::DefaultWord;
  s.closing = Closing::OnceAtEnd;
  s.fatherFirst = true;
  return s;
}

// Differs from Su2 only for a member without marriages text, whose wife field is then written in
// the flat column form.
MarriageStyle MarriageStyle::Jiapu() {
  MarriageStyle s = Su2();
  s.fallback = Fallback::SpouseBlockFlat;
  return s;
}

MarriageStyle MarriageStyle::Short() {
  MarriageStyle s = Su2();
  s.nameBlock = NameBlock::Short;
  s.fallback = Fallback::None;
  return s;
}

// The base of OuOrder and of ComposeOuParagraph, which turns the occupation word off again.
MarriageStyle MarriageStyle::Ou() {
  MarriageStyle s;
  s.nameBlock = NameBlock::Heading;
  s.husbandTitle = HusbandTitle::DefaultWord;
  s.closing = Closing::EachSpouse;
  s.fallback = Fallback::None;
  s.occupationWord = true;
  return s;
}

MarriageStyle MarriageStyle::OuOrder() {
  MarriageStyle s = Ou();
  s.wifeTitle = WifeTitle::OrderWord;
  s.closing = Closing::OnceAtEnd;
  return s;
}

// Compose handles this name block in a branch of its own, so the title, father and sequencer
// switches have no effect here.
MarriageStyle MarriageStyle::Sentences() {
  MarriageStyle s;
  s.nameBlock = NameBlock::Sentence;
  s.closing = Closing::Never;
  s.fallback = Fallback::None;
  return s;
}

namespace {

// The spouse's display name: trailing blanks and the duplicate mark gone.
QString DisplayName(const GenealogyData& t, const QString& stored) {
  // Trailing blanks go first, then the duplicate mark, and escaping comes last so that it works on
  // the bare name.
  return EscapeMarkupData(t.StripDuplicateMark(TrimmedRight(stored)));
}

}  // namespace

// Gathers the spouse's fields as labelled, escaped pieces and then joins them: in a fixed order
// when the genealogy has no print field list, otherwise through one of the two sequencers. The
// children's text is one of the pieces, so it takes its place among them.
QString CMarriageComposer::Particulars(const QString& memberName, const struInfo& s, bool soleMarriage,
                                       const MarriageStyle& style, bool birthplaceInBlock) const {
  const GenealogyData& t = tree_;
  auto value = [](const QString& v) { return EscapeMarkupData(v); };
  auto labelled = [&](const QString& label, const QString& v) { return Labelled(label, value(v)); };
  // Applied to a finished piece, label included, so the digits of the whole piece are converted
  // when Chinese dates are on.
  auto dated = [&](QString piece) {
    if (config_.m_nChineseDate == 1) words_.DigitsToChinese(piece);
    return piece;
  };
  const QString& mark = config_.m_strSpouseNameMark;

  CBookText::ParagraphFields p;
  QString father = labelled(QStringLiteral("父"), s.father);
  // The mark is tied to a filled-in father, so a spouse without one does not open with a stray
  // mark.
  if (style.fatherFirst && !father.isEmpty()) father += mark;
  p.mother = labelled(QStringLiteral("母"), s.mother);
  // The generation name's label follows its value, while the other labels go in front.
  p.bename = s.sename.isEmpty() ? QString() : value(s.sename) + config_.m_strGenerationNameLabel;
  p.name2 = labelled(config_.m_strCourtesyNameLabel, s.name2);
  p.weight = labelled(config_.m_strFormerNameLabel, s.weight);
  p.bdate = dated(labelled(config_.m_strBirthDateLabel, s.bdate));
  p.date2 = dated(labelled(config_.m_strMemorialDateLabel, s.date2));
  // Compose has already printed the birthplace inside the name block in that case, and it would
  // appear twice.
  if (!birthplaceInBlock) p.ad = labelled(config_.m_strBirthPlaceLabel, s.ad);
  p.ad2 = labelled(config_.m_strBurialPlaceLabel, s.happy);
  p.guan = style.occupationWord ? labelled(QStringLiteral("职业"), s.guan) : value(s.guan);
  p.love = value(s.love);
  // Under the label 支系名称 the live field is left out; SentenceParticulars drops its row on the same
  // condition.
  if (t.m_strContactLabel != u"支系名称") p.live = labelled(t.m_strContactLabel, s.live);
  p.study = value(s.study);
  p.face = labelled(config_.m_strStyleNameLabel, s.face);
  p.hight = labelled(QStringLiteral("籍贯"), s.hight);
  // The spouse's description; her own generation number (a bare figure
  // without a word to say what it counts) is not printed.
  p.memo = dated(value(s.memo));
  // These two are only handed to the sequencers; the fixed order below does not include them.
  p.sisters = value(s.sister);
  p.brothers = value(s.brother);
  // The other parent is the spouse as stored; a woman's child whose father
  // was never filled in belongs to her marriage when she has only one.
  if (config_.m_strSon == u"1")
    p.son = words_.ComposeChildrenText(memberName, s.name, style.childrenLinks, soleMarriage);

  if (t.m_printFields.empty())
    return father + p.mother + p.bename + p.name2 + p.weight + p.bdate + p.date2 + p.ad + p.ad2 + p.guan +
           p.love + p.live + p.study + p.face + p.hight + p.memo + p.son;
  // The father is written in front here and p.father stays empty, so the sequencer has no father
  // of its own to print a second time.
  if (style.fatherFirst) {
    return father + (style.secondSequencer ? words_.SequenceParagraphFields2(p, 1)
                                           : words_.SequenceParagraphFields(p, 1));
  }
  // Here the father goes in with the other fields, and the sequencer decides his place.
  p.father = father;
  return style.secondSequencer ? words_.SequenceParagraphFields2(p, 1) : words_.SequenceParagraphFields(p, 1);
}

// Describes the sentences as rows of label, record field and closing mark, in print order. Rows
// with an empty label print the bare value, and the memo gets no added stop. To move or add a
// sentence, change the table; the field name must be one RecordFieldValue knows.
QString CMarriageComposer::SentenceParticulars(const struInfo& s) const {
  const QString stop = QStringLiteral("。");
  // A spouse record keeps the burial place in happy.
  LabelledPieces table = {
      {QStringLiteral("父"), QStringLiteral("father"), stop},
      {QStringLiteral("母"), QStringLiteral("mother"), stop},
      {QStringLiteral("字辈"), QStringLiteral("sename"), stop},
      {config_.m_strCourtesyNameLabel, QStringLiteral("name2"), stop},
      {QString(), QStringLiteral("brother"), stop},
      {QString(), QStringLiteral("sister"), stop},
      {config_.m_strFormerNameLabel, QStringLiteral("weight"), stop},
      {config_.m_strBirthDateLabel, QStringLiteral("bdate"), stop},
      {config_.m_strMemorialDateLabel, QStringLiteral("date2"), stop},
      {QStringLiteral("居"), QStringLiteral("ad"), stop},
      {QStringLiteral("葬于"), QStringLiteral("happy"), stop},
      {QStringLiteral("职业"), QStringLiteral("guan"), stop},
      {QString(), QStringLiteral("love"), stop},
      {tree_.m_strContactLabel, QStringLiteral("live"), stop},
      {QStringLiteral("学历"), QStringLiteral("study"), stop},
      {config_.m_strStyleNameLabel, QStringLiteral("face"), stop},
      {QStringLiteral("籍贯"), QStringLiteral("hight"), stop},
      {QString(), QStringLiteral("memo"), QString()},
  };
  // Must happen before the text is built, since the builder reads whatever rows remain.
  if (tree_.m_strContactLabel == u"支系名称")
    std::erase_if(table, [](const LabelledPiece& piece) { return piece.field == u"live"; });
  return BuildLabelledText(table, [&s](const QString& field) { return EscapeMarkupData(RecordFieldValue(s, field)); });
}

// Writes one part per spouse record: title, name block, particulars with the children, then the
// closing the style asks for. When no text results, the style's fallback may take the member's
// wife field instead. The style only selects branches; the configuration and inlineNames decide
// whether names stand in columns.
QString CMarriageComposer::Compose(const QString& memberName, const QString& memberSex, int inlineNames,
                                   const MarriageStyle& style) const {
  using NameBlock = MarriageStyle::NameBlock;
  const GenealogyData& t = tree_;
  const struInfo* member = t.FindMember(memberName);
  // A member whose son field is "1" is treated like a man here: the spouses get wife titles
  // whatever the member's sex.
  const bool wifeTitles = memberSex == t.m_strMale || (member && member->son == u"1");
  const bool wifeList = config_.m_strWifeList == u"1";
  const bool columnNames = wifeList && inlineNames == 0 && style.nameBlock != NameBlock::Heading;
  // Needs the wife list off, while columnNames needs it on, so the two are never true together and
  // the order of their branches below does not matter.
  const bool birthplaceInBlock =
      !wifeList && config_.m_nWifeAddr == 1 && style.nameBlock != NameBlock::Heading;
  const QString& mark = config_.m_strSpouseNameMark;

  QString text;
  const auto spouses = t.theSpouseMap.find(memberName);
  if (spouses != t.theSpouseMap.end()) {
    const int count = static_cast<int>(spouses->second.size());
    for (const struInfo& s : spouses->second) {
      const QString n = DisplayName(t, s.name);
      const QString name1 = EscapeMarkupData(s.name1);
      const int code = WToI(s.marrylist);
      // The spouse's own appellation wins; a title is worked out from the number of spouses and
      // the stored order code only when it is empty.
      QString title = name1;
      if (title.isEmpty()) {
        if (wifeTitles)
          title = style.wifeTitle == MarriageStyle::WifeTitle::OrderWord ? CBookText::GetSpouseOrderWord(count, code)
                                                                         : words_.GetSpouseTitle(count, code);
        else
          title = style.husbandTitle == MarriageStyle::HusbandTitle::MarriageWord
                      ? words_.GetMarriageWord(count, code)
                      : EscapeMarkupData(t.m_strHusbandWord);
      }

      if (style.nameBlock == NameBlock::Sentence) {
        // This word depends on memberSex alone, while the children sentence below follows
        // wifeTitles, so a woman whose son field is "1" gets the husband word and still her
        // children.
        const QString& word = memberSex == t.m_strMale ? t.m_strWifeWord : t.m_strHusbandWord;
        text += EscapeMarkupData(word) + EscapeMarkupData(s.name) + u'。' + SentenceParticulars(s);
        if (wifeTitles) text += words_.ComposeChildrenCounted(memberName, s.name);
        // Skips the name blocks and the closing below, as these sentences bring their own stops.
        continue;
      }
      QString block;
      if (style.nameBlock == NameBlock::Heading) {
        block = QStringLiteral("T[") + title + n + QStringLiteral("] ");
      } else if (columnNames && style.nameBlock == NameBlock::Column) {
        // With name alignment on, a spouse X opens as "T[X]T", otherwise as "T  [X]T".
        block = (config_.m_nNameAlign ? QStringLiteral("T[") : QStringLiteral("T  [")) + n + QStringLiteral("]T");
        // The column shows only the name, so an appellation follows it with the mark. A wife
        // without one gets neither, and her computed title is not printed in this form.
        if (!(wifeTitles && name1.isEmpty())) block += name1 + mark;
      } else if (columnNames && style.nameBlock == NameBlock::Tall) {
        // The title is added only under the wife number setting: "TT[X]≤title≥TT" with it,
        // "TT[X]TT" without.
        block = QStringLiteral("TT[") + n + u']' +
                (config_.m_strWifeNum == u"1" ? QStringLiteral("≤") + title + QStringLiteral("≥") : QString()) +
                QStringLiteral("TT");
      } else if (columnNames) {
        // Only the Short block is left at this point; its column holds the name without any title.
        block = QStringLiteral("TT[") + n + QStringLiteral("]T");
      } else if (birthplaceInBlock) {
        // The birthplace stands between title and name, and Particulars is told through the same
        // flag to leave it out.
        block = title + EscapeMarkupData(s.ad) + n + mark;
      } else {
        block = title + n + mark;
      }

      text += block + Particulars(memberName, s, count == 1, style, birthplaceInBlock);
      // The closing works on the text gathered so far, so it must follow the particulars of this
      // spouse and come before the next one's block.
      if (style.closing == MarriageStyle::Closing::EachSpouse ||
          (style.closing == MarriageStyle::Closing::EachThenSemicolon && !text.isEmpty()))
        CBookText::CloseSentence(text);
    }
  }

  if (style.closing == MarriageStyle::Closing::EachThenSemicolon) {
    if (!text.isEmpty()) CBookText::CloseSentenceSemicolon(text);
  } else if (style.closing != MarriageStyle::Closing::Never) {
    // Also reached with an empty text when there are no records, so the fallback below depends on
    // this call leaving an empty text empty.
    CBookText::CloseSentence(text);
  }
  if (!text.isEmpty() || style.fallback == MarriageStyle::Fallback::None) return text;
  return ComposeSpouseBlock(memberName, memberSex, inlineNames,
                            style.fallback == MarriageStyle::Fallback::SpouseBlockFlat);
}

// Splits the wife field at its commas and writes a block for each piece, with the children's text
// behind it when that is switched on. An unknown member or an empty field gives an empty text.
QString CMarriageComposer::ComposeSpouseBlock(const QString& memberName, const QString& memberSex,
                                              int inlineNames, bool flat) const {
  const GenealogyData& t = tree_;
  const struInfo* member = t.FindMember(memberName);
  if (!member || member->wife.isEmpty()) return {};
  const bool man = memberSex == t.m_strMale;
  const QString word = EscapeMarkupData(man ? t.m_strWifeWord : t.m_strHusbandWord);
  const QString& mark = config_.m_strSpouseNameMark;
  const QString columnOpen = flat || config_.m_nNameAlign ? QStringLiteral("T[") : QStringLiteral("T  [");
  QString result;
  // Every comma ends a piece; a trailing comma leaves a last, empty piece.
  for (const QString& piece : member->wife.split(u',')) {
    const QString n = EscapeMarkupData(t.StripDuplicateMark(piece));
    // The children are looked up by the piece as stored; the stripped and escaped name is for
    // print only.
    const QString children = config_.m_strSon == u"1" ? words_.ComposeChildrenText(memberName, piece) : QString();
    // A nonzero inlineNames rules out the column form even when flat is set; flat only stands in
    // for the wife list setting and the alignment.
    if (inlineNames == 0 && (flat || config_.m_strWifeList == u"1")) {
      result += columnOpen + n + QStringLiteral("]T") + children;
    } else if (inlineNames == 0 && man && words_.GetSonFieldFlag() == u"1") {
      result += word + n + mark + u'T' + children;
    } else {
      result += word + n + mark + children;
    }
  }
  return result;
}

// Takes the Ou style's switches but calls Particulars directly, so no name block or title is
// written. Several records with the same spouse name are joined into one paragraph.
QString CMarriageComposer::ComposeOuParagraph(const QString& memberName, const QString& spouseName,
                                              bool secondSequencer, CBookText::ChildrenLinks links) const {
  const GenealogyData& t = tree_;
  const struInfo* member = t.FindMember(memberName);
  const bool man = member && member->sex == t.m_strMale;
  MarriageStyle style = MarriageStyle::Ou();
  style.secondSequencer = secondSequencer;
  style.childrenLinks = links;
  // The paragraph's occupation stands without its word.
  style.occupationWord = false;

  QString text;
  bool matched = false;
  const auto spouses = t.theSpouseMap.find(memberName);
  if (spouses != t.theSpouseMap.end()) {
    // Counts all the member's records, not just those with this name, because it tells the
    // children's text whether this is the only marriage.
    const bool sole = spouses->second.size() == 1;
    for (const struInfo& s : spouses->second) {
      // Compared as stored, with any duplicate mark, so the caller must pass the unstripped name.
      if (s.name != spouseName) continue;
      matched = true;
      text += Particulars(memberName, s, sole, style, false);
    }
  }
  // Depends on whether a record matched, not on an empty text: a matching record without
  // particulars does not bring in this fallback.
  if (!matched && man && config_.m_strSon == u"1") text = words_.ComposeChildrenText(memberName, spouseName, links);
  // Runs on the joined text, so labels and children sentences are converted along with the data.
  if (config_.m_nFan == 1) text = ToDisplayText(WideToUtf8(text));
  CBookText::CloseSentence(text);
  return text;
}

// Builds a composer for the call and replaces whatever result held. No page records are passed,
// and the Su style asks for no child links.
void CBookText::ComposeMemberBiography(const QString& memberName, QString& result, const QString& memberSex,
                                       int inlineNames) const {
  result = CMarriageComposer(tree_, config_).Compose(memberName, memberSex, inlineNames, MarriageStyle::Su());
}

void CBookText::ComposeSpouseBlock(const QString& memberName, QString& result, const QString& memberSex,
                                   int inlineNames) const {
  result = CMarriageComposer(tree_, config_).ComposeSpouseBlock(memberName, memberSex, inlineNames, false);
}
