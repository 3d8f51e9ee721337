#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "booktext/PrintRecord.h"
#include "print/PrintTypes.h"

class OuBiographies;
class OuPageRun;
struct BookPageRecords;
struct OuColumnContext;
struct OuColumnSlot;
struct OuMemberPlace;

// The page break of the column layouts that closes a page of the running
// generations (配偶打印: the family frames; 并列配偶: the classic ones). Every
// such break of the layouts below goes through here.
void OuColumnPageBreak(OuPageRun& run, int generation, bool* front);

// The continuous column layouts of the Ou-style book: 配偶打印 (世代版式 and
// the register styles 9 and 10), where the generations run on from page to
// page, and 并列配偶, where each generation starts a page and the spouses
// stand beside their husband. Each routine lays one member (or the spouse
// columns after him) from x leftwards, as one column of one skeleton:
//
//   a new generation gets its heading column first (the page is closed
//   before it when x already stands at the page-full limit, and after it
//   when the heading reached that limit, both against the limit of the side
//   the column started on, or left the member's name no room clear of the
//   frame's left rules); the text flows from x; a text that runs out of
//   columns goes on over the following pages, its heading once on the page
//   where it began; then the heading, and either a page break (the page is
//   full: at the limit, or the next name column would stand on the left
//   rules) or the separator rule left of the column.
//
// The routines differ in what they flow and title, which breaks and rules
// they use, and the portraits. Each leaves x where the next column starts
// (0 on a fresh page) and returns false when the run has ended: cancelled,
// or a text that cannot fit even a fresh page ("内容无法排入页面，打印已停
// 止！").
class OuColumnLayout {
 public:
  OuColumnLayout(OuPageRun& run, const OuColumnContext& columns, const OuBiographies& biographies,
                 BookPageRecords& pages, std::vector<OuMemberPlace>& places);

  // The generation of the member laid last; the driver sets 0 when a pass
  // starts, so its first member starts a generation.
  int lastGeneration = 0;
  // Draws a stored portrait (a member's name, or a member's joined with a
  // spouse's) stretched over a box in device units; false when none was
  // drawn. The member tree's portraits unless a test says otherwise.
  std::function<bool(const QString& key, const RECT& box)> drawPortrait;

  // The member of `index` in his generation's records, in the layout of
  // 配偶打印, of 并列配偶, and beside his portrait (打印图形, both layouts).
  bool LayoutClassicColumn(const PrintRecordMap::Records& records, size_t index, int& x, int generation);
  bool LayoutClassicColumnSideBySide(const PrintRecordMap::Records& records, size_t index, int& x, int generation);
  bool LayoutClassicColumnWithPhoto(const PrintRecordMap::Records& records, size_t index, int& x, int generation);
  // The member's spouse columns after his own: 配偶打印 (the driver lays them
  // when WIFELIST is "1"), 并列配偶 (always). With 打印图形 both lay each
  // spouse beside her portrait.
  bool LayoutClassicSpouseColumns(const PrintRecordMap::Records& records, size_t index, int& x, int generation);
  bool LayoutSideBySideSpouseColumns(const PrintRecordMap::Records& records, size_t index, int& x,
                                     int generation);
  // The run's style code.
  int Style() const;

 private:
  // A column filled its page (fullPage_, by the sequence's page index): the
  // next column turns it first.
  bool fullPageDue_ = false;
  int fullPage_ = 0;
  struct Column;
  struct Spouse;
  enum class Rule { A, B, C, D, E };
  using Span = std::optional<std::pair<int, int>>;

  bool Lay(const Column& column, int& x, int generation);
  // The name column a member or spouse would start at x would stand on the
  // frame's left rules.
  bool NameOnRulesAt(int x, bool front) const;
  // No room for another column at x: x stands at or left of the page-full
  // limit, or a name column from there would stand on the rules.
  bool NoRoomAt(int x, bool front) const;
  bool Break(const Column& column, OuColumnSlot& slot, int generation);
  void DrawRule(const Span& span, int x);
  // The rule's top and foot, or none when the rule is left out.
  Span RuleSpan(Rule rule, bool memberHasSpouses, bool lastSpouse) const;
  void RecordPage(const QString& name, bool firstPageOnly);
  void NoteMember(const QString& name, const OuColumnSlot& slot);
  bool LaySpouses(const PrintRecordMap::Records& records, size_t index, int& x, int generation, bool sideBySide);
  // The spouse's paragraph, with the children's page links in the register styles.
  QString SpouseParagraph(const Spouse& spouse) const;
  bool LaySpouse(const Spouse& spouse, int& x, int generation, bool sideBySide);
  bool LaySpouseWithPortrait(const Spouse& spouse, int& x, int generation);
  // The title over a spouse column.
  QString SpouseTitle(const Spouse& spouse, bool bySex) const;
  // The member's spouses as entered (his wife field, else his spouse
  // records); empty for a name the genealogy does not hold.
  QString SpouseText(const QString& name) const;
  bool WifeList() const;

  OuPageRun& run_;
  const OuColumnContext& columns_;
  const OuBiographies& biographies_;
  BookPageRecords& pages_;
  std::vector<OuMemberPlace>& places_;
};
