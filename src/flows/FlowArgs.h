#pragma once
#include <QString>
#include <optional>

#include "flows/FoldBand.h"

// The arguments every member-text flow takes: positions, steps and limits in
// points, glyph sizes in half device units.
struct FlowArgs {
  int x = 0;           // the first (rightmost) column
  int y = 0;           // the column top, y down
  int columnStep = 0;  // from one column to the next
  int perColumn = 0;   // N: glyphs a column holds before it breaks
  QString text;        // with its marks
  int glyphWidth = 0;
  int glyphStep = 0;
  int limitX = 0;  // no column begins at or left of the stop line derived from it
  int floor = 0;   // points: no glyph cell reaches below it (0: none); see CPrintRX::columnFloor

  // The whole-text columns: the face of every font (empty: the main face).
  QString face{};

  // What only some flows read (0 where a flow does not).
  int foldWidth = 0;     // the fold-optional flow: the centre fold's width, points
  int bandTest = 0;      // the fold-optional flow: 1 tests new columns against the band
  int pullUpSwitch = 0;  // the fold-optional flow: 0 starts later columns two rows up
  int counter = 0;       // the counted flows: the column slot the text begins in
  int flag = 0;          // the fold-shape flows' thirteenth argument (FoldFlows.h)
  int pitch = 0;         // the boxed flows: body glyphs this many tenths of a point apart
  int limitMargin = 0;   // the boxed flows: moves the stop line right
  int bandExtension = 0; // the boxed flows: moves the fold band's right end
  // The plain Ou-style flows: from column growColumn on the columns begin
  // higher and hold figureChars + 4 more glyphs; figureHeight lowers the
  // first columns (points). pageWidth: the A3 flows' page, for the fold codes.
  // grownPerColumn, when above 0, is what the grown columns hold instead:
  // first columns held to at least one glyph beside a figure taller than a
  // whole column still grow back to the count asked, no more.
  int growColumn = 0;
  int figureChars = 0;
  int grownPerColumn = 0;
  int figureHeight = 0;
  int pageWidth = 0;
  // The A3 flows: the fold band where the caller placed it (else derived
  // from limitX and pageWidth).
  std::optional<FoldBand> foldBand{};
  // The fold-shape flows: the x the centre-fold band is measured from in
  // place of limitX, so that a stop line moved by a setting leaves the fold
  // where the frame draws it.
  std::optional<int> bandFrom{};
  // The index flows: a rule between columns from sepTop to sepBottom when
  // separator is 1 (the lined flow: its rule flag, top and bottom); the
  // fitted flows set their columns between leftX and x, each leaf less
  // leafMargin; after switchCount column moves the columns hold
  // perColumnAfter glyphs and begin at topAfter.
  int separator = 0;
  int sepTop = 0;
  int sepBottom = 0;
  int leftX = 0;
  int leafMargin = 0;
  int switchCount = 0;
  int perColumnAfter = 0;
  int topAfter = 0;
  // A trial that asks only whether the flow stops with at least this many
  // UTF-16 units of the text left over: the walk may end as though all were
  // set once so few are left to read that no stop could leave that many
  // over, the surface as the whole walk would leave it (0: the whole text).
  qsizetype trialLeftOver = 0;
  // The Su books' member columns: a name longer than its column goes on in
  // a next column at least a name glyph's width away, not only a column
  // step, on a face that measures its name glyph.
  bool nameColumnsApart = false;
};

// What a flow hands back.
struct FlowOutcome {
  int result = 0;        // x, points, of the column the next glyph would go to; 0 when refused
  int code = 0;          // 0 all placed, 1 stopped in the centre-fold band, 2 at the stop line
  QString remainder;     // the text not placed ("[" in front when cut inside a name run)
  bool refused = false;  // over the length limit: reported, nothing drawn, nothing left over

  // UTF-16 units of the prepared text read, marks included.
  qsizetype consumed = 0;
  // Cut inside a red run: the remainder begins with "＠".
  bool redPrefixed = false;
  // The counted flows: the column slot after the text.
  int counter = 0;
  // The carry and continuation flows on the printer: the text read (a
  // refused text reads nothing and leaves this empty).
  std::optional<QString> read;
  // The switching index flow on the printer: the y, points, it ended at.
  std::optional<int> endY;
  // The member flows: how far down the page, in points, the glyphs of the
  // text's first name run reach (none set, or a face that cannot tell:
  // none). A connector from the member starts below it.
  std::optional<int> nameFoot;
  // The same for every glyph the text set: how far down its lowest reaches.
  std::optional<int> foot;
  bool stopped() const { return code != 0; }
};
