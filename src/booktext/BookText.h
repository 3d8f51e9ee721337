#pragma once
#include <QString>

class CTreeListData;

// The clan-book text services the composers share: numerals, closing and
// duplicate marks, kinship and rank words, the children sentence of a
// marriage, the marriages text of a member and the field sequencers. They
// read the open genealogy's maps, its member tree and the print
// configuration the tree holds, and write nothing.
class CBookText {
 public:
  explicit CBookText(const CTreeListData& tree) : tree_(tree) {}

  // ---- Numerals ----
  // n in decimal; Chinese digits (〇 for 0, the sign dropped) unless the page
  // digit style is exactly "0".
  QString FormatNumber(int n) const;
  // Compact numerals 1 to 216 (empty outside); the 廿卅卌 table when the
  // numeral style flag is set.
  QString FormatNumeralCompact(int n) const;
  QString FormatNumeralNianTable(int n) const;
  // Every run of ASCII digits as Chinese numerals (in place).
  void DigitsToChinese(QString& text) const;
  void DigitRunToChinese(QString& run) const;
  // Drops one leading and one trailing brothers' separator (in place).
  void TrimBrotherSeparator(QString& text) const;
  // The tab text of the field row "son"; "0" when there is none.
  QString GetSonFieldFlag() const;
  // 1 to 99 as ordinary Chinese numerals (三, 十一, 二十, 四十七); empty outside.
  static QString OrdinaryNumeral(int n);

  // ---- Closing and duplicate marks ----
  static void CloseSentence(QString& text);
  static void CloseSentenceSemicolon(QString& text);
  // The text before the first "*", trimmed (the whole text trimmed when none).
  static QString CutAtDuplicateMark(const QString& text);
  // The text after the first "*", trimmed; empty when there is none.
  static QString GetDuplicateSuffix(const QString& text);

  // ---- Kinship, rank and spouse words ----
  int CountSameSexSiblings(const QString& name) const;
  int GetSiblingOrderByParent(const QString& name, const QString& sex, const QString& upid) const;
  // The rank title (长子, 次女, 三子, 幼子 ...) for an order code; the second
  // argument is a member name or the female word.
  QString GetRankTitle(int order, const QString& nameOrFemale) const;
  QString GetSpouseTitle(int count, int code) const;
  QString GetMarriageWord(int count, int order) const;
  // The sentence about the children of one marriage: the member's children in
  // the tree whose other parent (mother of a man's child, father of a
  // woman's) is `spouse`.
  QString ComposeChildrenText(const QString& member, const QString& spouse) const;
  QString ComposeChildrenText2(const QString& member, const QString& spouse) const {
    return ComposeChildrenText(member, spouse);
  }

  // ---- Marriages text ----
  // The member's marriages from the spouse records; the spouse blocks of the
  // wife field when there are none. `inlineNames` 0 lets a name stand in a
  // column of its own.
  void ComposeMemberBiography(const QString& memberName, QString& result, const QString& memberSex,
                              int inlineNames) const;
  void ComposeSpouseBlock(const QString& memberName, QString& result, const QString& memberSex,
                          int inlineNames) const;

  // ---- Field sequencers ----
  // The texts of one member in the order of the member form.
  struct MemberFields {
    QString listnum, mother, bename, name2, weight, bdate, date2, ad, happy, ad2, guan, love, live,
        study, face, hight, memo, brother, wife, son;
  };
  // The texts of one marriage in the order of the paragraph form.
  struct ParagraphFields {
    QString father, mother, bename, name2, weight, bdate, date2, unused, ad, ad2, guan, love, live,
        study, face, hight, memo, sisters, brothers, son;
  };
  QString SequenceMemberFields(MemberFields fields, int closedChildren) const;
  QString SequenceMemberFieldsNext(MemberFields fields, int closedChildren) const;
  QString SequenceParagraphFields(ParagraphFields fields, int closedChildren) const;
  QString SequenceParagraphFieldsNext(ParagraphFields fields, int closedChildren) const;

 private:
  // The tree item of a member's tre id (null when there is none).
  const struct TreeItem* ItemOfId(const QString& id) const;

  const CTreeListData& tree_;
};
