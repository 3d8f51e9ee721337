#pragma once
#include <QString>
#include <set>
#include <optional>

class GenealogyData;
struct BookPageRecords;
struct PrintConfig;

// The clan-book text services the composers share: numerals, closing and
// duplicate marks, kinship and rank words, the children sentence of a
// marriage, the marriages text of a member and the field sequencers. They
// read the open genealogy's maps and its member tree, and the print
// configuration they are given (a print run's copy, or the genealogy's own),
// and write nothing.
class CBookText {
 public:
  // `pages`: the page records the page links and page reads look up (none:
  // every page is 0).
  CBookText(const GenealogyData& tree, const PrintConfig& config, const BookPageRecords* pages = nullptr)
      : tree_(tree), config_(config), pages_(pages) {}
  // The configuration is held by reference: a temporary would not outlive it.
  CBookText(const GenealogyData&, PrintConfig&&, const BookPageRecords* = nullptr) = delete;
  // The members a layout pass will place but has not recorded yet: the
  // recorded-page links give each of them a link to page 0 meanwhile, as
  // wide as the one its print sets, so that the pass lays its pages out as
  // the print will.
  void SetLinkStandIns(const std::set<QString>* members) { standIns_ = members; }

  // ---- Numerals ----
  // n in decimal; Chinese digits (〇 for 0, the sign dropped) unless the page
  // digit style is exactly "0".
  QString FormatNumber(int n) const;
  // Compact numerals 1 to 216 (empty outside); the 廿卅卌 table when the
  // numeral style flag is set.
  QString FormatNumeralCompact(int n) const;
  QString FormatNumeralNianTable(int n) const;
  // The compact table with 廿 and 卅 (not 卌) and 一百; Chinese digits
  // outside 1 to 216 whatever the page digit style.
  QString FormatNumeralNian(int n) const;
  // Digit by digit (10 一〇, 300 三〇〇), always in Chinese digits.
  QString FormatNumeralZero(int n) const;
  // The same without a genealogy: every decimal digit of n (the sign
  // dropped) as its Chinese digit.
  static QString DigitByDigitChinese(int n);
  // The numeral and the generation word: " 五世 " with a blank at each side
  // below 100, "一〇〇世" from 100 on. The 廿卅卌 form when the numeral style
  // flag is set.
  QString FormatGenerationLabel(int n) const;
  QString FormatNianLabelPadded(int n) const;
  // Every run of ASCII digits as Chinese numerals (in place).
  void DigitsToChinese(QString& text) const;
  void DigitRunToChinese(QString& run) const;
  // Drops one leading and one trailing brothers' separator (in place).
  void TrimBrotherSeparator(QString& text) const;
  // The tab text of the field row "son"; "0" when there is none.
  QString GetSonFieldFlag() const;
  // 1 to 99 as ordinary Chinese numerals (三, 十一, 二十, 四十七); empty outside.
  static QString OrdinaryNumeral(int n);
  // The generation numeral of the Ou-style books: 1 to 99 written out in
  // full (十, 二十一), 100 to 216 digit by digit (一〇〇, 二一六); empty
  // outside, as the numeral tables end there.
  static QString FullNumeral(int n);
  // The compact numeral of the Word documents' counts: the generation table
  // (二一 for 21, 一〇〇 for 100) whatever the numeral style flag, empty
  // outside 1 to 216.
  static QString FormatCountNumeral(int n);

  // ---- Closing and duplicate marks ----
  static void CloseSentence(QString& text);
  static void CloseSentenceSemicolon(QString& text);
  // The text before the first "*", trimmed (the whole text trimmed when none).
  static QString CutAtDuplicateMark(const QString& text);
  // The text after the first "*", trimmed; empty when there is none.
  static QString GetDuplicateSuffix(const QString& text);

  // The part after the first "*" of the member's heir text, trimmed; empty
  // without one or for an unknown member.
  QString GetHeirDuplicateSuffix(const QString& name) const;

  // ---- Kinship, rank and spouse words ----
  // Texts taken from member records and from the genealogy's lists come
  // back with their markup characters escaped, ready for a print text.
  //
  // Sibling-order codes: 1 to 99 a place among the children of one sex, 100
  // an only child of its sex, 101 the youngest son (stored codes only), -1 an
  // adopted member.
  int CountSameSexSiblings(const QString& name) const;
  // The counted place when a child of the other sex comes first, else the
  // stored birth-order code.
  int GetSiblingOrder(const QString& name) const;
  int GetSiblingOrderByParent(const QString& name, const QString& sex, const QString& upid) const;
  // The birth order the Word documents count under the parent item of
  // `upid`: the place among the children of `sex` when a child of the other
  // sex stands before the member, else the stored code (also for the first
  // child); 1 when the parent has no item. No only-child or adoption code.
  int GetSiblingOrderCounted(const QString& name, const QString& sex, const QString& upid) const;
  // The stored birth-order code; -1 for an unknown member.
  int GetMemberListnum(const QString& name) const;
  // The rank title (长子, 次女, 三子, 幼子 ...) for an order code; the second
  // argument is a member name or the female word. For a known member the
  // place is counted again in the tree, but not by the numeric form (二子,
  // the suffix alone for an only child).
  QString GetRankTitle(int order, const QString& nameOrFemale) const;
  QString GetRankTitleNumeric(int order, const QString& nameOrFemale) const;
  QString GetRankTitleNumericRecount(int order, const QString& nameOrFemale) const;
  // 長子, 之子 always, no 幼子; 嗣孙 when the parent's heir text is 兼承 or 兼嗣.
  QString GetRankTitleWithHeir(int order, const QString& nameOrFemale) const;
  // 长子, 次女, 三子 ... 二十二女 of the Word documents: a member's order counted
  // again by GetSiblingOrderCounted; empty outside 1 to 22 and never the
  // traditional script.
  QString GetRankTitleCounted(int order, const QString& nameOrFemale) const;
  // The heir text without its duplicate mark; empty when it is "", "0" or "1".
  QString GetHeirName(const QString& name) const;
  // The parent's heir text ("0" and "1" as they are); empty under the root.
  QString GetFatherHeirName(const QString& name) const;
  QString GetCourtesyName(const QString& name) const;
  QString GetMemberMemo(const QString& name) const;
  QString GetMemberBrother(const QString& name) const;
  QString GetSpouseTitle(int count, int code) const;
  QString GetMarriageWord(int count, int order) const;
  // 配 for a single spouse, else 原配, 继配, 三配 ... by order (empty beyond 99).
  static QString GetSpouseOrderWord(int count, int order);
  static QString GetSpouseOrderWordMarried(int count, int order);
  // The stored appellation (称谓) of the first spouse record of that name.
  QString GetSpouseAppellation(const QString& member, const QString& spouse) const;

  // How the children sentences write a child: by name, or with its page of
  // the last layout pass in a link "<※7>" (the children-register styles;
  // the horizontal ones pad the page to four digits, "<※0007>"). Each
  // composing call says which; nothing remembers it for the next print.
  // RecordedPage and RecordedPaddedPage link only a child whose page is
  // recorded: no "<※0>" that leads nowhere.
  enum class ChildrenLinks { None, Page, PaddedPage, RecordedPage, RecordedPaddedPage };
  // The sentence about the children of one marriage: the member's children in
  // the tree whose other parent (mother of a man's child, father of a
  // woman's) is `spouse`. With links, the linked form below. With
  // `soleMarriage`, a woman's children without a father belong to it too.
  QString ComposeChildrenText(const QString& member, const QString& spouse,
                              ChildrenLinks links = ChildrenLinks::None, bool soleMarriage = false) const;
  QString ComposeChildrenText2(const QString& member, const QString& spouse,
                               ChildrenLinks links = ChildrenLinks::None) const;
  // With the fixed words 子 / 女 and each child's page link; the second form
  // without the mark before the count.
  QString ComposeChildrenTextLinked(const QString& member, const QString& spouse,
                                    ChildrenLinks links, bool soleMarriage = false) const;
  QString ComposeChildrenTextLinked2(const QString& member, const QString& spouse,
                                     ChildrenLinks links) const;
  // The children sentence of the Word biographies: the configured count words
  // around the FormatCountNumeral count, then the names as stored joined with
  // nothing between. With a spouse, the children of that marriage (the other
  // parent is the spouse); without one, every child except one who carries
  // on another line (an heir text other than "", "0" and "1").
  QString ComposeChildrenCounted(const QString& member, const std::optional<QString>& spouse) const;

  // ---- Page numbers of the page records (read side) ----
  // The first page recorded for the member in its generation (`gene`, or the
  // member's own when empty); 0 when none.
  int GetMemberPage(const QString& gene, const QString& member) const;
  // The page of the last index entry of that name in key order; 0 when none.
  int GetMemberIndexPage(const QString& gene, const QString& member) const;
  // "%d", or at least four digits in the padded-link mode.
  static QString FormatPageLink(int page, ChildrenLinks links);
  static QString FormatPageLinkPadded(int page);
  // The highest first page recorded (1 when none): a stand-in link's page.
  int LastRecordedPage() const;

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
    // The composer wrote the numerals it wants: CHINESE_DATE rewrites none
    // of the digits here.
    bool numeralsWritten = false;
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
  // As the paragraph form, but ethnicity and contact of white space only are
  // left out and the sentence is closed before the children text.
  QString SequenceParagraphFields2(ParagraphFields fields, int closedChildren) const;
  QString SequenceParagraphFields2Next(ParagraphFields fields, int closedChildren) const;

 private:
  // The tree item of a member's tre id (null when there is none).
  const struct TreeItem* ItemOfId(const QString& id) const;
  QString GenerationLabel(int n, const QString& numeral) const;
  enum class RankStyle { Plain, Numeric, NumericRecount, WithHeir, Counted };
  QString RankTitle(int order, const QString& nameOrFemale, RankStyle style) const;
  struct MarriageChildren {
    int sons = 0;
    int daughters = 0;
    QString sonList;
    QString daughterList;
  };
  // The children of one marriage, written and joined; nothing for an unknown
  // member or one without a tree item.
  // Book: the clan books' names and separators. Counted: the Word
  // biographies' (names as stored, no separator); CountedAll also takes
  // every child whatever the other parent, but one who carries on another
  // line.
  enum class GatherForm { Book, Counted, CountedAll };
  std::optional<MarriageChildren> GatherMarriageChildren(const QString& member, const QString& spouse,
                                                         ChildrenLinks links, bool soleMarriage = false,
                                                         GatherForm form = GatherForm::Book) const;

  const GenealogyData& tree_;
  const PrintConfig& config_;
  const BookPageRecords* pages_;
  const std::set<QString>* standIns_ = nullptr;
};
