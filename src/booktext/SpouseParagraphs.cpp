// The marriages text of a member: one part per spouse record, or the spouse
// blocks of the member's wife field when there are no records.
#include "booktext/BookText.h"
#include "platform/NumberParse.h"
#include "booktext/TextPieces.h"
#include "store/TreeListData.h"

// Builds one part per spouse record: a heading block with the name, then the record's labelled
// fields, then a closing mark. The parts gather in a local text, and only when that stays empty
// does ComposeSpouseBlock take over with the member's wife field.
void CBookText::ComposeMemberBiography(const QString& memberName, QString& result,
                                       const QString& memberSex, int inlineNames) const {
  const CTreeListData& t = tree_;
  const struInfo* member = t.FindMember(memberName);
  // A member whose son field is "1" gets the wives' titles whatever memberSex says.
  const bool wifeTitles = memberSex == t.m_strMale || (member && member->son == u"1");
  const bool wifeList = t.m_strWifeList == u"1";
  const bool wifeAddr = t.m_nWifeAddr == 1;
  const QString& mark = t.m_strSpouseNameMark;
  const QString columnOpen = t.m_nNameAlign ? QStringLiteral("T[") : QStringLiteral("T  [");

  QString text;
  const auto spouses = t.theSpouseMap.find(memberName);
  if (spouses != t.theSpouseMap.end()) {
    const int count = static_cast<int>(spouses->second.size());
    for (const struInfo& s : spouses->second) {
      const QString n = t.StripDuplicateMark(TrimmedRight(s.name));
      const int code = WToI(s.marrylist);
      // An appellation stored in name1 wins. Otherwise the word depends on the number of spouse
      // records as well as on the code, so a lone spouse can get another word than the first of
      // several.
      const QString title = !s.name1.isEmpty()
                                ? s.name1
                                : (wifeTitles ? GetSpouseTitle(count, code) : GetMarriageWord(count, code));
      QString block;
      // The list form opens a bracketed entry and drops the computed title; only a stored name1 is
      // still shown, after the name.
      if (wifeList && inlineNames == 0) {
        if (wifeTitles && s.name1.isEmpty()) block = columnOpen + n + QStringLiteral("]T");
        else block = columnOpen + n + QStringLiteral("]T") + s.name1 + mark;
      } else if (!wifeList && wifeAddr) {
        block = title + s.ad + n + mark;
      } else {
        block = title + n + mark;
      }

      // Works on its own copy of the piece, so the record keeps its digits; a label in front goes
      // through the conversion too.
      auto dated = [this](QString piece) {
        if (tree_.m_nChineseDate == 1) DigitsToChinese(piece);
        return piece;
      };
      ParagraphFields p;
      p.father = Labelled(QStringLiteral("父"), s.father);
      p.mother = Labelled(QStringLiteral("母"), s.mother);
      p.bename = s.sename.isEmpty() ? QString() : s.sename + t.m_strGenerationNameLabel;
      p.name2 = Labelled(t.m_strCourtesyNameLabel, s.name2);
      p.weight = Labelled(t.m_strFormerNameLabel, s.weight);
      p.bdate = dated(Labelled(t.m_strBirthDateLabel, s.bdate));
      p.date2 = dated(Labelled(t.m_strMemorialDateLabel, s.date2));
      // With wifeAddr set and the list form off, the heading already carries the address, so it is
      // left out here to avoid printing it twice.
      if (!wifeAddr || wifeList) p.ad = Labelled(t.m_strBirthPlaceLabel, s.ad);
      p.ad2 = Labelled(t.m_strBurialPlaceLabel, s.happy);
      p.guan = s.guan;
      p.love = s.love;
      if (t.m_strContactLabel != u"支系名称") p.live = Labelled(t.m_strContactLabel, s.live);
      p.study = s.study;
      p.face = Labelled(t.m_strStyleNameLabel, s.face);
      p.hight = Labelled(QStringLiteral("籍贯"), s.hight);
      p.memo = dated(s.memo);
      p.sisters = s.sister;
      p.brothers = s.brother;
      if (t.m_strSon == u"1") p.son = ComposeChildrenText(memberName, s.name);

      text += block;
      if (t.m_printFields.empty()) {
        text += p.father + p.mother + p.bename + p.name2 + p.weight + p.bdate + p.date2 + p.ad +
                p.ad2 + p.guan + p.love + p.live + p.study + p.face + p.hight + p.memo + p.son;
      } else {
        text += SequenceParagraphFields(p, 1);
      }
      // Only the end of the text is touched, so this closes the part just added. An entry without
      // fields ends in "]T" and loses its T here, which keeps the next entry's "T[" from doubling
      // it.
      if (!text.isEmpty()) CloseSentence(text);
    }
  }
  if (!text.isEmpty()) CloseSentenceSemicolon(text);
  result = text;
  if (result.isEmpty()) ComposeSpouseBlock(memberName, result, memberSex, inlineNames);
}

// Writes one entry per comma-separated piece of the wife field; an unknown member or an empty
// field leaves the result empty.
void CBookText::ComposeSpouseBlock(const QString& memberName, QString& result,
                                   const QString& memberSex, int inlineNames) const {
  const CTreeListData& t = tree_;
  result.clear();
  const struInfo* member = t.FindMember(memberName);
  if (!member || member->wife.isEmpty()) return;
  const bool man = memberSex == t.m_strMale;
  const QString& word = man ? t.m_strWifeWord : t.m_strHusbandWord;
  const QString& mark = t.m_strSpouseNameMark;
  // Every comma ends a piece; a trailing comma leaves a last, empty piece.
  for (const QString& piece : member->wife.split(u',')) {
    const QString n = t.StripDuplicateMark(piece);
    // The children are looked up with the piece as stored, not with the name stripped for display.
    const QString children = t.m_strSon == u"1" ? ComposeChildrenText(memberName, piece) : QString();
    if (inlineNames == 0 && t.m_strWifeList == u"1") {
      result += (t.m_nNameAlign ? QStringLiteral("T[") : QStringLiteral("T  [")) + n +
                QStringLiteral("]T") + children;
    } else if (inlineNames == 0 && man && GetSonFieldFlag() == u"1") {
      result += word + n + mark + u'T' + children;
    } else {
      result += word + n + mark + children;
    }
  }
}
