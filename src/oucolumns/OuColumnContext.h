#pragma once
#include <QString>

#include "oucolumns/OuColumnDraws.h"

class CPrintRX;
class GenealogyData;
struct BookPageRecords;
struct OuLayoutValues;
struct PrintConfig;

// What an Ou-style run keeps for its columns from one column to the next:
// the progress of the opening header of the first generation in the
// page-number styles (0 none yet, 1 the frame of the start generation asks
// for it, 2 drawn). The run sets it to 0 at its start; the family frame of
// style 10 moves it from 0 to 1.
struct OuColumnRunState {
  int openingState = 0;
  // The top-band title drawn last: the page and side it stands on and the
  // x where its leftmost column starts (points). A title the page's left
  // rules push right moves no nearer it than that; page -1: none yet.
  struct Title {
    int page = -1;
    bool front = true;
    int leftX = 0;
  } lastTitle;
  // The run's page counter, read to tell whether the last title stands on
  // the page being filled; without one every title is taken to share the
  // page (a context that draws one page).
  const int* pageCounter = nullptr;
  int Page() const { return pageCounter ? *pageCounter : 0; }
};

// Where a member's columns go on the page and what they leave behind: the
// right edge of the next free column slot (points; 0 when nothing stands on
// the page yet), the page side (true on a front, odd page), whether the
// member's text stopped at the flow limit and the text not yet placed.
struct OuColumnSlot {
  int x = 0;
  bool front = true;
  bool more = false;
  QString remainder;
};

// What the Ou-style member columns draw with: the print surface, the run's
// layout values, the open genealogy and the run's print configuration, the
// style number, the genealogy's lowest generation and name, the page records
// the page marks read (none: no marks) and the run state the header columns
// keep. Everything is held by reference and outlives the context; the run
// object hands one over to each column it draws.
struct OuColumnContext {
  OuColumnContext(CPrintRX& rx, const OuLayoutValues& values, const GenealogyData& tree, const PrintConfig& config,
                  OuColumnRunState& run);
  // The configuration is held by reference: a temporary would not outlive it.
  OuColumnContext(CPrintRX&, const OuLayoutValues&, const GenealogyData&, PrintConfig&&, OuColumnRunState&) = delete;

  CPrintRX& rx;
  const OuLayoutValues& values;
  const GenealogyData& tree;
  const PrintConfig& config;
  OuColumnRunState& run;
  int style = 0;
  int minGeneration = 0;
  QString genealogyName;  // the open genealogy's, unless the run says otherwise
  const BookPageRecords* pages = nullptr;
  OuColumnDraws draws = OuColumnDraws::Standard();

  // ---- Measures of the page, points.
  // The x a page's columns start from: the front or back right edge.
  int StartX(bool front) const;
  // A column x at or left of it leaves no room for another member on the
  // page: margin + body glyph width + 50 (front) or 20 (back) + LEFT_DIFFER.
  int PageFullThreshold(bool front) const;
  // No text column begins left of it: margin + LEFT_DIFFER_2 + 35 (front)
  // or + 5 (back), never left of RuleClearX.
  int FlowLimit(bool front) const;
  // The lowest y a member text's glyph cell or hanging pause mark may
  // reach: BodyFloorOverFoot of the frame's foot.
  int BodyFloor() const;
  // Two points right of the fold strip's inner rule (front) or the inner
  // left rule (back): no glyph stands left of it.
  int RuleClearX(bool front) const;
  // Whether a name column at x (its glyphs half a name glyph, padded, left
  // of it) stands clear of those rules: a page-full limit of the form's
  // values (LEFT_DIFFER) can fall left of them, so a column that passes it
  // must still start the next page when its name would not.
  bool NameClearOfRules(int nameColumnX, bool front) const;
  // The reference glyph's width at a glyph size; 10 in PDF output.
  int GlyphWidthPoints(int size) const;
  // Half the name glyph plus one and half the body glyph (GlyphSize halves).
  int NameHalfGlyph() const;
  int BodyHalfGlyph() const;
  // The glyph size of the top-band texts: the top text size x 0.86.
  int TopBandSize() const;
  // The count a text that keeps its own columns (a name, a title, parted
  // by "T") is drawn with: 竖行显示字数, never below its longest column and
  // one more, so that a smaller count does not spread it glyph by glyph, a
  // column step apart, over the next members and the frame's rules.
  int TextColumnCount(const QString& columns) const;

  // ---- Texts.
  // The text in the book's script: through the traditional conversion when
  // [CONTENT] FAN is "fan", else as it is.
  QString DisplayForm(const QString& text) const;
  // The member's printed name, escaped for the markup, broken after its
  // fourth character into a second column; `stripped` cuts only the
  // duplicate mark instead of the print-name rules.
  QString ColumnName(const QString& name, bool stripped = false) const;
  // The name's printed form without the break (plain text), whose UTF-8
  // length the long-name rules test.
  QString PlainPrintName(const QString& name) const;
};
