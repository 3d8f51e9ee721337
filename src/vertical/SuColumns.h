#pragma once
#include <QString>

#include "vertical/SuColumnFlows.h"
#include "vertical/SuColumnGeometry.h"

class CPrintRX;
class GenealogyData;
struct BookPageRecords;
struct PrintConfig;

// What a placer hands a member column: the member's composed text, its
// generation, the first generation of the block (band index = generation -
// blockFirstGeneration, 0 to 4), the page side and the member's name (the
// key of its record and portraits; empty for a carried text). A placer
// tells what stands in the band already: the x of the last column set in
// it on this page (0 when it does not tell).
struct SuColumnInput {
  QString text;
  int generation = 0;
  int blockFirstGeneration = 0;
  bool isFront = true;
  QString name;
  int bandLastX = 0;
  // A column laid out on trial that asks only whether the member's text
  // stops with at least this many UTF-16 units left over: its flow may end
  // early once fewer are left (0: the whole column; see FlowArgs).
  qsizetype trialLeftOver = 0;
};

// What the placer keeps per band and gets back: the x of the last column on
// this page (0 before the first, never after one), whether the text stopped at the limit and
// the text that did not fit.
struct SuColumnState {
  int cursor = 0;
  bool overflow = false;
  QString carry;
  // The folded sheets tell why the text stopped: 1 at the fold band, 2 at
  // the left limit (0 all placed).
  int overflowCode = 0;
  // Where the member's name ends down the column, when the drawer tells
  // (0: it does not): a connector from him starts below it.
  int nameFoot = 0;
  // How far down a carried text's glyphs reach, when the drawer tells (0:
  // it does not): a connector down the page's first column starts below it.
  int carriedFoot = 0;
};

// The member columns of a Su tree book page: the bracketed name, portraits
// and details of one member set in right-to-left vertical columns in its
// generation band, and the texts carried to the top of the bands of the
// next page. Each operation draws on the open page of the print surface and
// leaves the new cursor, the overflow flag and the carry in the state.
class CSuColumns {
 public:
  // `config`: the print settings of the run; `pages`: the page records the
  // page marks read (none: no marks). Both outlive the columns.
  CSuColumns(CPrintRX& rx, const GenealogyData& tree, const PrintConfig& config, const SuColumnGeometry& geometry,
             SuColumnFlows flows = SuColumnFlows::Standard(), const BookPageRecords* pages = nullptr);

  // ---- Member columns.
  // The standard body, or with 取消世系 the compact one.
  void DrawMemberColumn(const SuColumnInput& in, SuColumnState& state);
  void DrawMemberColumnStandard(const SuColumnInput& in, SuColumnState& state);
  // Style code 6: a long name broken after three characters, the ※ page mark.
  void DrawMemberColumnLineage(const SuColumnInput& in, SuColumnState& state);
  // Style codes 7 and 8: the ▲ / ▼ marks of the pages a line continues on.
  void DrawMemberColumnPaged(const SuColumnInput& in, SuColumnState& state);
  // Layout choices 6 and 2.
  void DrawMemberColumnDataBranch(const SuColumnInput& in, SuColumnState& state);
  // Layout choice 8: family heading, circle, descent line and side fields.
  void DrawMemberColumnSimpleFrame(const SuColumnInput& in, SuColumnState& state);

  // ---- The printing-house book's folded sheets: the name label, the
  // member's and spouses' portraits, then the rest of the text, handed back
  // whole with code 1 when its column falls in the fold band. The compact
  // generations' body keeps a narrower fold band, stops at the left limit
  // with code 2 and starts the rest one column further left.
  void DrawFoldedMemberColumn(const SuColumnInput& in, SuColumnState& state);
  void DrawFoldedMemberColumnCompact(const SuColumnInput& in, SuColumnState& state);
  // The lowest y (points) a glyph of a folded band's columns reaches: above
  // the bar that joins the next band's brothers by half the connector pen
  // and a point, so that a column too long for its band goes on in a
  // further column instead of running onto the bar.
  int FoldedBandFloor(int band) const;
  // The older folded column: the whole text, its long name broken, in one
  // fold-shape flow from the right limit - 5 (or 10 left of the last
  // column), 35 below its band's top; what does not fit comes back with
  // the flow's code (1 at the fold band, 2 at the left limit).
  void DrawFoldedMemberTextOld(const SuColumnInput& in, SuColumnState& state);

  // ---- Carried columns (the text begins with the "[]" of an empty name).
  void DrawCarriedMemberColumn(const SuColumnInput& in, SuColumnState& state);
  void DrawCarriedMemberColumnStandard(const SuColumnInput& in, SuColumnState& state);
  void DrawCarriedMemberColumnPaged(const SuColumnInput& in, SuColumnState& state);
  void DrawCarriedMemberColumnDataBranch(const SuColumnInput& in, SuColumnState& state);
  void DrawCarriedMemberColumnSimpleFrame(const SuColumnInput& in, SuColumnState& state);

  // ---- Older column routines of the same book, kept on the flows they
  // were written for. Each starts where its live relative starts.
  // "[text]" as one short vertical column in the band's row of a page of
  // fixed height, from 10 left of the cursor (first on a page: 450 right
  // of the front margin, 425 on a back page); it never stops.
  void DrawBracketTextOld(const SuColumnInput& in, SuColumnState& state);
  // The wrapped text alone through the short flow, which never stops.
  void DrawMemberTextShortOld(const SuColumnInput& in, SuColumnState& state);
  // The standard body, name and details on the fixed-font wide-step flow.
  void DrawMemberColumnOld(const SuColumnInput& in, SuColumnState& state);
  // The wrapped text through the wide fixed-font flow.
  void DrawMemberTextOld(const SuColumnInput& in, SuColumnState& state);
  // The compact carried column as it was before 名称对齐 and the name
  // step: the carried text at the band's column top.
  void DrawCarriedMemberColumnOld(const SuColumnInput& in, SuColumnState& state);
  // The standard carried body on the wide-step flow, or with 名称对齐 on
  // the fixed-font flow.
  void DrawCarriedMemberTextOld(const SuColumnInput& in, SuColumnState& state);

  // The width in points of the surface's reference glyph at a glyph size;
  // 10 in PDF output.
  int GlyphWidthPoints(int size) const;
  // The least x of a member column that keeps its glyphs right of the
  // frame's clear line (SuColumnGeometry::ClearLeft): its body glyphs
  // reach a 正文字号2 glyph left of it, its name's first glyph, set TEXT_POS
  // left of the column a cursor step left of x, a name glyph further.
  int LeastClearColumnX(bool front) const;

  // Whether each of the five bands holds a body glyph between where its
  // member columns' text begins and the band's floor, as the standard,
  // compact, lineage and data-branch bodies set it, on the face printed: a
  // band too low for one leaves the flows no floor to keep to, and the
  // columns run on over the next bands' bars and names and past the
  // frame's foot.
  bool BandsHoldABodyGlyph() const;
  // Whether the bands of a brief lineage that set cross-page marks (its
  // first and fifth) hold, between where their columns begin and their
  // floor, the genealogy's longest name column as the flow that sets it
  // begins it, and the mark under it (the gap, the arrow and three digits),
  // each at the smallest legible size: a band too low for them sets the
  // mark on the frame's foot rules or the next band's bar.
  bool BriefBandsHoldANameAndItsMark() const;
  // The lowest y a glyph of the band's columns reaches: above the bar that
  // joins the next band's brothers (15 points over its top, drawn with the
  // connector pen) and above the frame's foot, so that text too long for
  // the band's height goes on in a further column instead; `paged` for the
  // brief lineage's raised bands. On either face; the side texts a style
  // sets beside a member keep to it too.
  int BandFloor(const SuColumnInput& in, bool paged) const;

 private:
  enum class Body { Standard, Compact, Lineage, Paged, DataBranch };
  // The older routines' flows in place of the live ones for one call.
  class OlderFlowsScope {
   public:
    OlderFlowsScope(SuColumnFlows& flows, SuColumnFlows older);
    ~OlderFlowsScope();
    OlderFlowsScope(const OlderFlowsScope&) = delete;
    OlderFlowsScope& operator=(const OlderFlowsScope&) = delete;

   private:
    SuColumnFlows& flows_;
    SuColumnFlows live_;
  };
  // The wrapped text of a member from its column's first x by one flow.
  void DrawWrappedText(const SuColumnFlows::Flow& flow, const SuColumnInput& in, SuColumnState& state);
  void DrawBody(Body body, const SuColumnInput& in, SuColumnState& state);
  void DrawTextBranch(Body body, const SuColumnInput& in, SuColumnState& state, int xR, int y);
  void DrawPhotoBranch(Body body, const SuColumnInput& in, SuColumnState& state, int xR, int y);
  void DrawCrossPageMark(const SuColumnInput& in, SuColumnState& state, int textX, int y);
  // Whether a paged member's name has a cross-page mark below it (▲ at his
  // block's first generation, ▼ at its fifth when his children go on in
  // the next block), on either pass; the mark (empty in the layout pass or
  // for a page it did not record); and the room, points, it takes below
  // the name.
  bool TakesCrossPageMark(const SuColumnInput& in) const;
  QString CrossPageMarkText(const SuColumnInput& in) const;
  int CrossPageMarkRoom(const SuColumnInput& in) const;
  void DrawLineageMark(const SuColumnInput& in, int xR, int y);
  void DrawFamilyHeading(const SuColumnInput& in, int x2, int margin);
  void DrawSideFields(const QString& name, int cx, int roomTop, int roomBottom, int margin, int textRight,
                      int rightColumn);
  // `older`: as the older columns set it, at the column top whatever
  // 名称对齐 and the name step say.
  void DrawCarriedCompact(const SuColumnInput& in, SuColumnState& state, bool older = false);
  void DrawCarriedStandard(const SuColumnInput& in, SuColumnState& state, bool older);
  void DrawFolded(bool compact, const SuColumnInput& in, SuColumnState& state);
  int TextStepsAfterName(int step) const;
  int FoldedPortraits(const SuColumnInput& in, int x, int y, int& drawn);
  int Flow(const SuColumnFlows::Flow& flow, int x, int y, const QString& text, int limit, SuColumnState& state,
           qsizetype trialLeftOver = 0);
  int CursorStep(Body body) const;
  int Band(const SuColumnInput& in) const { return in.generation - in.blockFirstGeneration; }
  int ColumnTop(const SuColumnInput& in, bool paged) const;
  int RightX(const SuColumnInput& in, int cursor, int step) const;
  int Limit(bool isFront) const;
  // The same for the simple frame's bands: above the band's rule, and in
  // the last band above the wave row along the foot, on either face.
  int SimpleFrameBandFloor(const SuColumnInput& in) const;
  // Sets the flows' column floor for the columns of one member, and puts
  // back the one before when it ends.
  class FloorScope {
   public:
    FloorScope(CPrintRX& rx, int floor);
    ~FloorScope();
    FloorScope(const FloorScope&) = delete;
    FloorScope& operator=(const FloorScope&) = delete;

   private:
    CPrintRX& rx_;
    int before_;
  };
  // The limit x of the flows of a column's details: LEFT_DIFFER_2 left of
  // the column limit, but never so far that a column could start on the
  // frame (the flows stop a column that would start within 5 points of it).
  int DetailLimit(bool isFront) const;
  int PointsToDevice(int v) const;
  int AlignedOffset() const;
  // How far below the column's top the text flow of a body begins: the
  // aligned flow lower by 20 points less the text's height setting.
  int TextFlowDrop() const;
  // The glyphs of the longest column of any member's name as the bodies set
  // it (a long name broken into columns).
  int LongestNameColumnGlyphs() const;
  // Where and with which flow a member's name column begins: its flow's y
  // and the room SuNameSizeInRoom reckons for it.
  struct NameColumnStart {
    int top;
    FlowId flow;
  };
  NameColumnStart NameColumnStartOf(Body body, bool photo, int y) const;
  // How far below its y a name column of `glyphs` glyphs of `size` that
  // `flow` sets reaches, points, on the face printed.
  double NameColumnReach(FlowId flow, int size, int glyphs) const;
  QString BracketName(const QString& name) const;

  CPrintRX& rx_;
  const GenealogyData& tree_;
  const PrintConfig& config_;
  const SuColumnGeometry& g_;
  SuColumnFlows flows_;
  const BookPageRecords* pages_;

  const BookPageRecords& Pages() const;
};
