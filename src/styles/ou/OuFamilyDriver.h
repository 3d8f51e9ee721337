#pragma once
#include <QString>
#include <vector>

#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuNameColumns.h"
#include "styles/ou/OuTitleColumns.h"
#include "oucolumns/OuColumnContext.h"

class OuPageRun;
struct BookPageRecords;
struct OuMemberPlace;
struct TreeItem;

// The family pages (家族版式): a branch of the clan as one run of blocks from
// the right edge of the page towards the left, in the depth-first order of
// the member tree from the start item. Each member gets a block of his own
// and, when the spouses are listed ([PRINT] WIFELIST "1"), one block per
// spouse; a new generation opens with a generation header column; blocks
// are separated by vertical rules; a text that overflows continues on the
// following pages. With 打印图形 a stored portrait heads its block and the
// first columns are set shorter beside it. The page records go to `pages`
// when the run's page-number switch is on.
class OuFamilyDriver {
 public:
  OuFamilyDriver(OuPageRun& run, const OuColumnContext& columns, const OuBiographies& biographies,
                 BookPageRecords& pages, std::vector<OuMemberPlace>& places)
      : run_(run), columns_(columns), biographies_(biographies), pages_(pages), places_(places) {}

  // Prints the start item and its descendants; a null start stands for the
  // tree's top-level items. The first page opens with the first block and
  // its frame names that block's generation. False when no entry drew a
  // block (no page was opened).
  bool PrintFamily(const TreeItem* start);

  // The place of a block in its member's group.
  enum Place {
    kOwnBeforeSpouses = 0,  // the member's own block, spouse blocks follow
    kSpouseNotLast = 1,
    kLastOfGroup = 2,  // the member's own block without spouses, or the last spouse's
  };

  // The stop member was printed: nothing follows him, not even his children.
  bool stopWalk = false;

 private:
  void Walk(const TreeItem* start);
  // One member's entry: the member's block and his spouses'. An entry whose
  // name the genealogy does not hold (the genealogy's own item) or that
  // 隐藏失考 leaves out draws nothing and records nothing.
  void DrawFamilyMember(const QString& name);
  // One block; an empty spouse means the member's own.
  void DrawFamilyBlock(const QString& member, const QString& spouse, int place);
  // The member's own block opens a new generation with its header column,
  // moving to the next page when the page has no room before or after it
  // (and the room of the member's portrait). False when the run ended.
  bool OpenGeneration(int generation, int portraitRoom);
  // With 打印图形: moves a fresh page's x in for the portrait and places the
  // stored one (a PDF page the exported file); true when it was placed.
  bool PlacePortrait(const QString& key, bool own, bool stored, bool front);
  // Turns pages while the block's text overflows; false when the run ended,
  // a rest that a fresh page does not shorten included.
  bool ContinueBlock(const QString& name, bool own, OuColumnSlot& slot);
  void DrawBlockColumn(const QString& name, bool own, const QString& text, OuColumnSlot& slot);
  void DrawSpouseTitle(const QString& member, const QString& spouse, int x, bool front, const OuTitleRoom& room);
  // The rule after a block that ends at x (and before the next block, which
  // starts there): 5 points left of it.
  static int SeparatorX(int x) { return x - kOuSeparatorInset; }
  void DrawSeparator(int x, int place);
  // The room of the title of a block from `blockStart` (0: a page's first)
  // to `blockEnd`: between the rule right of it and its own.
  OuTitleRoom BlockTitleRoom(int blockStart, int blockEnd) const;
  // The page the member's own block begins on, in the page record.
  void RecordPage(const QString& name);
  bool Hidden(const QString& name) const;
  QString OwnBlockText(const QString& member) const;

  // Every page break of the family pages; the page closed keeps the last
  // generation laid on it.
  void NextFamilyPage(int generation);
  // Turns the page the last block filled, before anything more is set on
  // it; false when the run was stopped.
  bool TurnFullPage();
  // The generation-range texts of the run's last page.
  void DrawLastPageRange();

  OuPageRun& run_;
  const OuColumnContext& columns_;
  const OuBiographies& biographies_;
  BookPageRecords& pages_;
  std::vector<OuMemberPlace>& places_;
  bool opened_ = false;
  int x_ = 0;           // the right edge of the next free column slot; 0 on a fresh page
  int generation_ = 0;  // of the last member block placed; 0 before the first
};
