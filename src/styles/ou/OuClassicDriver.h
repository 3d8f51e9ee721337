#pragma once
#include <QString>
#include <vector>

#include "booktext/PrintRecord.h"
#include "styles/ou/OuBiographies.h"
#include "oucolumns/OuColumnContext.h"
#include "styles/ou/OuDecorations.h"
#include "styles/ou/OuNameColumns.h"
#include "styles/ou/OuPageRun.h"

struct BookPageRecords;
struct OuMemberPlace;

// How the classic page's per-generation routines differ from each other:
// one loop (OuClassicDriver) lays out every one of them, this says which
// columns, page turns, lines and steps it takes.
class OuClassicDriver;

struct OuClassicRoutine {
  using GenerationPrinter = void (OuClassicDriver::*)(const PrintRecordMap::Records& members, int generation);
  using NameColumn = void (*)(const OuColumnContext&, const QString& name, const QString& text, OuColumnSlot&);
  using EntryAt = OuEntryAt (*)(const OuColumnContext&, const OuColumnSlot&);
  using PageTurn = void (OuPageRun::*)(int generation, bool* front);

  // The run: the frame pair of its first page; whether every generation
  // begins a page of its own (else the generations run on, x with them).
  OuDecoration OuDecorations::*firstPage = &OuDecorations::classic;
  bool pagePerGeneration = true;
  // The member's name and text columns, where they put his entry, and the
  // page turn when the page is full or his text runs over.
  NameColumn nameColumn = DrawMemberNameColumn;
  EntryAt entryAt = ClassicEntryAt;
  PageTurn turn = &OuPageRun::NextPage;
  // The title column over the member: none, or at his start x + titleShift
  // (a member who began the page keeps 0).
  bool titleColumn = true;
  int titleShift = 0;
  // The separator line left of a member who is not the last: whether there
  // is one, whether 短线 starts it at TOP + 85 (else at the top bar), how
  // far above the page height it ends.
  bool separators = true;
  bool shortLine = true;
  int separatorEndRaise = 8;
  // 隐藏失考 leaves out "?" and "失考"; the stop member ends the run.
  bool skipHidden = true;
  bool stopMember = true;
  // 打印图形: portraits before the member's text, his columns beside them,
  // and a page turn before a member whose portraits would not fit.
  bool portraits = false;
  // How much further left the next member starts after a text that ran
  // over pages.
  int overflowStep = 0;
  // A label column where a new generation begins.
  bool generationLabel = false;
  // How far left of his start x a member's columns reach (his name and a
  // title of two columns): a member starts a new page unless they all
  // stand right of the page's column limit. 0: the page-full rule alone.
  int entryReach = 0;
  // The next member's name column (where `entryAt` centres it) stands
  // clear of the frame's left rules, or he starts a new page: a page-full
  // limit of the form's values (a negative LEFT_DIFFER) can fall left of
  // the rules.
  bool nameClearOfRules = false;
  // How much larger than the form's name size the name column sets the
  // name: its glyphs reach that much further left of the column's centre.
  double nameScale = 1;
  // The driver's printer of one generation for this routine.
  GenerationPrinter generation = nullptr;

  static OuClassicRoutine Classic();
  // 客户家谱's branch print: its name column, frames and page turns; the
  // title 7 points further right; separators always from the top bar; a
  // member reaches 40 points left of his start.
  static OuClassicRoutine Customer();
  // Classic pages with portraits: separators to 5 above the page height,
  // 10 points more after a text that ran over pages, no stop member.
  static OuClassicRoutine WithPortraits();
  // The picture frames: generations run on behind a label column, every
  // member under the taboo name column; no title, separators or skip rule.
  static OuClassicRoutine PictureFrame();
};

// The classic Ou-style page (普通欧式 and the styles without a layout box)
// and its variants: each generation from a new page (the picture frames:
// one after the other), its members one after another in vertical columns
// from the right edge of the page towards the left; a page breaks when a
// member's text overflows or when the columns reach the left limit. Page
// records go to `pages` when the genealogy's page-number switch is on.
class OuClassicDriver {
 public:
  OuClassicDriver(OuPageRun& run, const OuColumnContext& columns, const OuBiographies& biographies,
                  BookPageRecords& pages, std::vector<OuMemberPlace>& places)
      : run_(run), columns_(columns), biographies_(biographies), pages_(pages), places_(places) {}

  // Each prints generations `first` to `last` of the map; false when no
  // generation had a member to print (no page was opened).
  // The classic frames; with 打印图形 the portraits.
  bool PrintClassic(const PrintRecordMap& map, int first, int last);
  // 客户家谱's branch print.
  bool PrintCustomer(const PrintRecordMap& map, int first, int last);
  // The picture frames, which no menu command chooses.
  bool PrintPictureFrame(const PrintRecordMap& map, int first, int last);
  // The run of a routine: the loop all of the above share.
  bool Print(const PrintRecordMap& map, int first, int last, const OuClassicRoutine& routine);

  // One generation's members on the current page and the pages that follow.
  void PrintGenerationClassic(const PrintRecordMap::Records& members, int generation);
  void PrintGenerationCustomer(const PrintRecordMap::Records& members, int generation);
  void PrintGenerationWithPortraits(const PrintRecordMap::Records& members, int generation);
  void PrintGenerationPictureFrame(const PrintRecordMap::Records& members, int generation);
  void PrintGeneration(const PrintRecordMap::Records& members, int generation, const OuClassicRoutine& routine);

  // The stop member was printed: the run ends after his generation.
  bool stopWalk = false;

 private:
  // Whether 隐藏失考 leaves the member out: "?" or "失考".
  bool Hidden(const QString& name) const;
  void RecordPage(const QString& name);
  void DrawSeparator(int x, const OuClassicRoutine& routine);
  // The routine's page turn; false when the run ended.
  bool TurnPage(int generation, const OuClassicRoutine& routine);
  // The page-full rule: no room for another member at or left of the limit.
  bool PageFull(int x, bool front) const;
  // No room for the next member at x: the page is full, or his columns
  // would reach past the column limit.
  bool NoRoomForNext(int x, bool front, const OuClassicRoutine& routine) const;
  // Turns pages while the member's text overflows, drawing the rest on each;
  // false when the run ended, a rest that cannot be placed even on a fresh
  // page included (the run is aborted with a message).
  bool ContinueMember(const QString& name, OuColumnSlot& slot, int generation, const OuClassicRoutine& routine);
  // After a member with portraits who leaves room on the page: the page
  // turns when the next member's portraits would not fit, else the
  // separator goes clear of this member's portraits.
  bool LookAhead(const PrintRecord& next, int x0, int indent, OuColumnSlot& slot, int generation,
                 const OuClassicRoutine& routine);
  // The label column of a generation that begins on a running page.
  bool LabelGeneration(int generation, const OuClassicRoutine& routine);

  OuPageRun& run_;
  const OuColumnContext& columns_;
  const OuBiographies& biographies_;
  BookPageRecords& pages_;
  std::vector<OuMemberPlace>& places_;
  // The running column position (0: nothing on the page yet) and the
  // generation whose label stands last.
  int x_ = 0;
  int currentGeneration_ = 0;
};
