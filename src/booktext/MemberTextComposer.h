#pragma once
#include <QString>
#include <optional>

#include "booktext/BookText.h"

class GenealogyData;
struct PrintConfig;

// How one clan-book style writes a member's column text. The Su tree book
// picks its values from its form; the other column books pick their own.
struct MemberTextOptions {
  // Which member text is written.
  enum class Form {
    Full,        // name block, lineage, fields and spouses
    FiveGen,     // the head of a five-generation block: the continued-from text after the name
    Brief,       // the short lineage text; with `briefEnding` the name (and lineage) alone
    Horizontal,  // the horizontal rows: native place as rank, a line with the memo at the end
    Name,        // the bracketed name alone
    NameSpouse,  // the bracketed name and the wife field as typed
    OuData,      // the 欧式资料 entries: the fields and marriages, without name and lineage
    Ou,          // the Ou-style books' biography: the fields and marriages, name and rank apart
    OuTable,     // the Ou-style modern and table layouts: the spouses under headings of their own
    // The short columns of the Su lineage chart: a heir's mark before the
    // name outside the block's first band, the spouses as "T[$name]T".
    Lineage,
    // The printing-house book's column text; its continued form sets the
    // continuation note after the name and always gives the father's line.
    House,
    HouseContinued,
    // The printing-house book's Ou columns: the fields, brothers and
    // marriages; the name and rank stand apart.
    HouseOu,
  };
  Form form = Form::Full;

  bool hideParent = false;    // 隐藏母亲: neither "父…" nor "母…"
  bool hideSpouses = false;   // the spouse block is left out
  bool cancelRank = false;    // 取消排行: no lineage after a father
  bool cancelLineage = false; // 取消世系: the generation name is left out (FiveGen, Brief)
  bool nameBlock = true;      // "[name]T" leads the text (the horizontal rows have none)
  // The lowest band of a block does not repeat the lineage of its members.
  bool firstBandOmitsLineage = true;
  bool namesOnly = false;     // index pages: "[name]" whatever the member has
  bool briefEnding = false;   // Brief: the name, and with a page reference the lineage
  // SON and WIFELIST of the print configuration, unless the style fixes them
  // for the text it makes of the member's own wife field (the paragraphs of
  // spouse records are the marriage composer's and follow the configuration).
  std::optional<bool> childrenSentences;
  std::optional<bool> spouseColumns;
  // Dates in Chinese numerals (true) or as typed (false) whatever the print
  // configuration asks; unset, as its CHINESE_DATE asks.
  std::optional<bool> chineseDates;
  // The Ou forms.
  bool hideGenerationName = false;  // 隐藏字辈: the generation name is left out
  // The layout sets each spouse in an entry of its own when the spouses are
  // listed (WIFELIST): the member's text leaves the marriages out.
  bool spousesApart = false;
  // OuTable: the spouses are titled by order (配, 原配, 继配 ...) and a typed
  // spouse without record is a plain sentence, not a name run.
  bool spouseOrderWords = false;
  // Ou forms: the text has no spouse-and-children piece at all, whatever
  // the boxes and switches say; the sons field stays as typed.
  bool marriagesLeftOut = false;
  // House: the spouse blocks of a typed wife field without the indent.
  bool flatSpouseBlock = false;
  // The continued-from page text set after the name block (FiveGen,
  // HouseContinued).
  QString continuedFrom;
  // Brief: the page reference the caller recomposes a first-band member with.
  QString pageReference;
  // How the children sentences write each child, and the page records the
  // links read (the Ou registers link each child to his page).
  CBookText::ChildrenLinks childrenLinks = CBookText::ChildrenLinks::None;
  const BookPageRecords* linkPages = nullptr;
  const std::set<QString>* linkStandIns = nullptr;  // CBookText::SetLinkStandIns

  bool operator==(const MemberTextOptions&) const = default;

  // The text of a 欧式资料 data entry: its name has a column of its own and
  // its lineage stands in the heading; the spouse names run inline and the
  // wife field is written with its word, never as columns of its own.
  static MemberTextOptions OuData(bool hideParent);
  // The Ou-style biographies. The A4 books print the digits of dates as
  // typed; the A3 book writes them in Chinese under CHINESE_DATE.
  static MemberTextOptions Ou();
  static MemberTextOptions OuTable();
  static MemberTextOptions OuA3();
  // The printing-house book: `lineageStyle` is its 苏式带世系, whose spouse
  // blocks stand flat. The check boxes are its 隐藏母亲, 隐藏字辈 and 隐藏配偶.
  static MemberTextOptions House(bool lineageStyle, bool hideParent, bool hideGenerationName, bool hideSpouses);
  // A block head whose line goes on from an earlier page: `continuationRef`
  // (承… with its column break) follows the name.
  static MemberTextOptions HouseContinued(const QString& continuationRef, bool hideParent,
                                          bool hideGenerationName, bool hideSpouses);
  // The text of the printing-house Ou columns (the generation name always).
  static MemberTextOptions HouseOu(bool hideParent, bool hideSpouses);
  // The lineage chart's columns as its form's check boxes ask.
  static MemberTextOptions Lineage(bool hideParent, bool hideSpouses, bool cancelRank, bool hideGenerationName);
};

// A composed member text and the member's generation (unset for a name the
// open genealogy does not hold).
struct MemberText {
  QString text;
  std::optional<int> generation;
};

// The column text of a member of a clan book in the print-text markup: the
// bracketed print name, the lineage words, the parent the tree does not
// show, the fields in the print configuration's order and the spouses with
// their children. Reads the open genealogy and its print configuration;
// writes nothing. Data values are escaped, the layout marks are not.
class CMemberTextComposer {
 public:
  CMemberTextComposer(const GenealogyData& tree, const PrintConfig& config) : tree_(tree), config_(config) {}
  // The configuration is held by reference: a temporary would not outlive it.
  CMemberTextComposer(const GenealogyData&, PrintConfig&&) = delete;

  // `blockFirstGeneration` is the generation of the first band of the block
  // the member stands in.
  MemberText Compose(const QString& member, int blockFirstGeneration, const MemberTextOptions& options) const;

  // The member's statistics flag; "0" when there is none.
  QString MemberFlag(const QString& member) const;

 private:
  MemberText ComposeFields(const QString& member, int blockFirstGeneration, const MemberTextOptions& options) const;
  MemberText ComposeName(const QString& member, const MemberTextOptions& options) const;
  QString NameBlock(const QString& member) const;

  const GenealogyData& tree_;
  const PrintConfig& config_;
};
