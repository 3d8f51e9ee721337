#pragma once
#include <QString>

#include "booktext/BookText.h"

class GenealogyData;
struct PrintConfig;

// The switches that tell the clan-book styles' marriages texts apart. One
// composer writes them all; a style picks its switches, it does not copy the
// composer.
struct MarriageStyle {
  // How each spouse's part opens.
  enum class NameBlock {
    Column,   // Su tree book: the name in a column of its own ("T  [name]T") or inline
    Tall,     // Su2 and Jiapu books: "TT[name]TT", the title as a short run under WIFE_NUM
    Short,    // biography-style walk: "TT[name]T"
    Heading,  // Ou books: "T[title name] " before every spouse paragraph
    Sentence, // Word biographies: "配name。" and the particulars as short sentences
  };
  // A daughter's husband without appellation: the marriage words (嫁, 再嫁 ...)
  // or the genealogy's default husband word.
  enum class HusbandTitle { MarriageWord, DefaultWord };
  // A wife without appellation: the genealogy's spouse titles or 配, 原配, 继配 ...
  enum class WifeTitle { SpouseTitle, OrderWord };
  // How the text is closed.
  enum class Closing {
    EachThenSemicolon,  // each spouse part closed, the whole closed with "；" handling
    EachSpouse,         // each spouse part closed, once more at the end
    OnceAtEnd,          // one close at the end only
    Never,              // every sentence carries its own mark
  };
  // What stands in when the member has no spouse records.
  enum class Fallback { SpouseBlock, SpouseBlockFlat, None };

  NameBlock nameBlock = NameBlock::Column;
  HusbandTitle husbandTitle = HusbandTitle::MarriageWord;
  WifeTitle wifeTitle = WifeTitle::SpouseTitle;
  Closing closing = Closing::EachThenSemicolon;
  Fallback fallback = Fallback::SpouseBlock;
  // The father and the spouse-name mark stand before the other particulars.
  bool fatherFirst = false;
  // The occupation carries the word "职业".
  bool occupationWord = false;
  // The second field sequencer (ethnicity and contact of blanks left out).
  bool secondSequencer = false;
  // How the children sentences write each child (the Ou registers link
  // them to their pages).
  CBookText::ChildrenLinks childrenLinks = CBookText::ChildrenLinks::None;

  static MarriageStyle Su();
  static MarriageStyle Su2();
  static MarriageStyle Jiapu();
  static MarriageStyle Short();
  static MarriageStyle Ou();
  static MarriageStyle OuOrder();
  // The Word biographies: per spouse record the default spouse word, the
  // name and "。", each particular as a sentence of its own, then the
  // children of that marriage for a man (or a woman written like one);
  // nothing when the member has no spouse records.
  static MarriageStyle Sentences();
};

// The marriages text of a member's clan-book entry: for each spouse record a
// name block, the spouse's particulars and the sentence about the children of
// that marriage, as print-text markup. Every data value is escaped; the marks
// of the layout are not. `inlineNames` 0 lets a name stand in a column of its
// own (column books).
class CMarriageComposer {
 public:
  // `pages`: the page records the children's page links read, if any.
  CMarriageComposer(const GenealogyData& tree, const PrintConfig& config, const BookPageRecords* pages = nullptr)
      : tree_(tree), config_(config), words_(tree, config, pages) {}
  // The configuration is held by reference: a temporary would not outlive it.
  CMarriageComposer(const GenealogyData&, PrintConfig&&, const BookPageRecords* = nullptr) = delete;
  // CBookText::SetLinkStandIns for the children sentences.
  void SetLinkStandIns(const std::set<QString>* members) { words_.SetLinkStandIns(members); }

  QString Compose(const QString& memberName, const QString& memberSex, int inlineNames,
                  const MarriageStyle& style) const;
  // The spouse blocks of the member's wife field (members without spouse
  // records); `flat` always writes the column form without the two blanks.
  QString ComposeSpouseBlock(const QString& memberName, const QString& memberSex, int inlineNames,
                             bool flat) const;
  // The paragraph of the member's spouse records named `spouseName` (exactly),
  // without name block; a man's children sentence for that name when there is
  // no such record. In the book's script when FAN is on. `links`: how the
  // children sentence writes each child.
  QString ComposeOuParagraph(const QString& memberName, const QString& spouseName, bool secondSequencer = false,
                             CBookText::ChildrenLinks links = CBookText::ChildrenLinks::None) const;

  // The Ou books' spouse paragraphs by the names the books call them: the
  // spouse titles, each paragraph closed; the order words (配, 原配, 继配 ...),
  // closed once at the end. The second order composer is the same text
  // under the name an older layout used.
  QString ComposeMemberBiographyOu(const QString& memberName, const QString& memberSex) const {
    return Compose(memberName, memberSex, 1, MarriageStyle::Ou());
  }
  QString ComposeMemberBiographyOuOrder(const QString& memberName, const QString& memberSex) const {
    return Compose(memberName, memberSex, 1, MarriageStyle::OuOrder());
  }
  QString ComposeMemberBiographyOuOrder2(const QString& memberName, const QString& memberSex) const {
    return ComposeMemberBiographyOuOrder(memberName, memberSex);
  }

 private:
  QString Particulars(const QString& memberName, const struct struInfo& spouse, bool soleMarriage,
                      const MarriageStyle& style, bool birthplaceInBlock) const;
  QString SentenceParticulars(const struct struInfo& spouse) const;

  const GenealogyData& tree_;
  const PrintConfig& config_;
  CBookText words_;
};
