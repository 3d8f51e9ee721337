#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "pages/BookFrame.h"
#include "pages/FoldPlaces.h"
#include "print/PageFrame.h"

// Pieces of the frame of an A3 sheet printed as an open spread: two book
// pages side by side around a centre fold that carries the running heads.
// The lineage chart's A3 sheet and the A3 Ou-style book build their frames
// from them, each in its own order. Points, y down; line widths device
// units of a 600-dpi printer; glyph sizes half device units.

namespace frame_element {
// The spread's two page numbers: the right half's and the left half's.
inline const FrameElementName kRightPageNumber{QStringLiteral("right page number")};
inline const FrameElementName kLeftPageNumber{QStringLiteral("left page number")};
// The dates down the fold beside its right and left edges.
inline const FrameElementName kFoldFrontDate{QStringLiteral("front date")};
inline const FrameElementName kFoldBackDate{QStringLiteral("back date")};
}  // namespace frame_element

namespace spread_frame {

// The centre fold: its centre line and half its width.
struct Fold {
  int centre = 0;
  int half = 0;
  int Left() const { return centre - half; }
  int Right() const { return centre + half; }
};

// A line from (x1, y1) to (x2, y2) in `stroke`, `width` device units wide.
FrameLine StrokeLine(FrameLine::Stroke stroke, int width, int x1, int y1, int x2, int y2);

// The rule widths of the double border.
struct BorderWidths {
  int out = 0;    // the outer rules
  int inter = 0;  // the inner rules
};

// The double border's four sides, drawn as thick lines: the outer left 3
// points in from x0 (from top - 68 to bottom - 3), the inner left 8 in
// (top - 63 to bottom - 8), then the inner and outer right from x2 inwards.
void AddBorderSides(PageFrame& f, int x0, int x2, int top, int bottom, BorderWidths w);
// Its four rules across the sheet: top outer and inner, bottom outer and
// inner, at the same insets.
void AddBorderRules(PageFrame& f, int x0, int x2, int top, int bottom, BorderWidths w);
// The fold's two border lines, thin pen lines from top - 62 to bottom - 9.
void AddFoldLines(PageFrame& f, const Fold& fold, int top, int bottom, int lineInter);

// A fish tail as wide as the fold: a black hexagon whose flat edge lies at
// `y`, `depth` points deep at the fold's edges and `notch` deep at its
// centre (pointing down from the edge when `down`, up otherwise), inlaid
// with three strokes of a white pen `whiteWidth` wide: one along the flat
// edge 3 points in, two following the notch 3 points inside the black.
struct FishTailShape {
  int depth = 36;
  int notch = 23;
  int whiteWidth = 25;
};
void AddFishTail(PageFrame& f, const FrameElementName& name, const Fold& fold, int y, bool down, FishTailShape shape);

// A text in a cell as wide as the fold, from the fold's left edge (the book
// title, the hall name, the volume): step, glyph width and height as the
// cell forms take them. Its glyphs are set narrower where they would fill
// the strip (a 卷号宽度 wider than the fold band), so that they stand inside
// it with a tenth of its width free on either side: the widest glyph width
// `form` sets in a cell `cellWidth` points wide, `w` at most.
int FoldCellGlyphWidth(FrameText::Form form, int w, int cellWidth);
// How wide, in points, a cell form sets a full-width glyph of width `w`.
double CellGlyphPoints(FrameText::Form form, int w);
FrameText FoldCell(FrameText::Form form, const QString& text, const QString& face, const Fold& fold, int y, int step,
                   int w, int h);
// A text down the fold beside its edge: on the right of the centre it ends
// 5 points short of the right edge (x steps back one glyph of its size), on
// the left it starts 5 points in. Column step 15, 100 glyphs a column,
// glyph width and step `size`.
FrameText FoldColumn(const QString& text, const QString& face, const Fold& fold, int y, int size, bool right);

// The fold's dates set by the fold-shape flow, which steps down the column
// by each glyph's own height (the plain column form steps by the glyph
// width given, half a printer glyph, and sets the glyphs on each other);
// `foldWidth` is the width the flow is given.
void FlowFoldDates(PageFrame& f, int foldWidth);

// The sheet's two page numbers at its foot, 10 points below `bottom`: the
// left half's ending 5 points left of the fold, the right half's starting 5
// points right of it.
void AddFootPageNumbers(PageFrame& f, const Fold& fold, int bottom, const QString& right, const QString& left);
// The same going up the fold beside its edges, their last glyphs at `y`,
// glyph size `size`, the fold flow's width `foldWidth`; an empty left
// number adds no element.
void AddFoldPageNumbers(PageFrame& f, const Fold& fold, int y, int size, int foldWidth, const QString& right,
                        const QString& left);

// What a fold holds of its texts: the fit (FitSpreadFold) where its
// smallest share holds them all. Past that the hall name ends at the foot,
// the fish tail stands just below the whole book name, a text under the
// tail that would reach the pieces above the hall name is left out whole
// (never cut to a part that reads as another), and what is left is fitted
// again at the largest share that holds it. Where not even the bare fish
// tail has room below the whole book name, the tail rises as far as the
// texts it keeps need, and the book name is cut at the last whole glyph
// that ends above it (`bookNameGlyphs`; -1: the whole book name).
struct SpreadFoldHold {
  FoldStripFit fit;
  bool volumeLeftOut = false;
  std::vector<bool> underVolumeLeftOut;  // one for each of underVolume
  int bookNameGlyphs = -1;
};

// What a whole spread sheet shows: the base frame's values (the sheet's
// left, width, top, foot `hight`, the fish tail's and hall name's y, the
// book title's offset below the top, rules, headings as printed, faces and
// glyphs) and what only the sheet reads.
// Half the width of a spread sheet's fold band, points.
constexpr int kSheetFoldHalf = 30;

struct SheetValues {
  BookFrameValues frame;
  int foldHalf = kSheetFoldHalf;
  int volumeWidth = 0;   // the volume's glyph width and height in its cell
  int volumeHeight = 0;
  int bookNameStep = 0;    // the book title's and hall name's glyph step
  int bookNameHeight = 0;  // ... and glyph height
  QString volumeTyped;     // the volume as typed
  QString fish;            // [PRINT] FISH: "0" draws the fold lines again, "1" a lower fish tail
  int foldFlowWidth = 0;   // the width the fold page numbers' flow is given
  bool backDate = true;    // the back date beside the front one
  // Set by WithSheetFoldFitted: the fold's places and sizes are the run's
  // own, so what the fold still cannot hold (`hold`) is reported by the
  // field of the heading left out or cut, the one thing the user can
  // shorten, rather than by a place no setting of which would make room.
  bool foldFitted = false;
  SpreadFoldHold hold;

  Fold SheetFold() const { return {frame.geometry.frontMargin + (frame.geometry.frameWidth + 4) / 2 + 8, foldHalf}; }
  int Right() const { return frame.geometry.frontMargin + frame.geometry.frameWidth + 20; }
};

// How far below the volume's y the texts under it begin, points: its
// glyphs `height` high, two heights apart, and 26 points more.
int VolumeColumnLength(int height, int glyphs);

// How far down a sheet's fold cell column of `text` reaches, points: glyphs
// `height` high, `wordStep` apart (the book title's and hall name's cells,
// counted glyph by glyph as they are printed: a surrogate pair is one).
int SheetCellColumnLength(const QString& text, int wordStep, int height);
// Where a sheet's fish tail and hall name must stand at the least and at
// the most for the book title starting at `bookNameTop` and the hall name
// ending 5 points above the frame's inner foot (`frameBottom` - 8).
struct SheetHeadingPlaces {
  int fishTail = 0;
  int hallName = 0;
};
SheetHeadingPlaces PlaceSheetHeadings(const QString& bookName, const QString& hallName, int wordStep, int height,
                                      int frameBottom, double bookNameTop);

// How a face sets the fold's texts under the volume: a PDF column from its
// first glyph's baseline or, moved down by that glyph's ascent, from its
// top; the printer's plain column, alone or as the sheet cuts it 4 points
// above the piece below; the printer's fold-shape flow (lifted 25 points,
// each glyph 2.1 steps down).
enum class FoldTextSetting { PdfFromBaseline, PdfFromTop, PrinterColumn, PrinterSheetColumn, PrinterFlow };

// How far below its y a fold column of `text` ends, points, glyphs `size`
// wide and high: on paper by the fold-shape flow, in a PDF by the plain
// vertical column, whose y is its first glyph's baseline. 0 for no text.
double FoldFlowColumnEnd(bool pdf, int size, const QString& text);

// What a spread's fold strip sets, top to bottom, as one face sets it: the
// book name's cell column from `bookNameTop`; the fish tail `tailDepth`
// deep at its y and the volume `volumeBelowTail` below it; the texts under
// the volume (the dates, the generation) that far plus the volume's length
// and 26 points below the tail; the page numbers going up from
// `numbersAbove` over the hall name's y (none when they stand at the foot),
// a lower fish tail `lowerTailDepth` deep above it (0: none); the hall name
// from its y down. Glyph sizes as the frame gives them.
struct SpreadFoldTexts {
  QString bookName;
  QString volume;
  QString hallName;
  QStringList underVolume;
  QStringList numbers;
  int bookNameTop = 0;
  int cellStep = 0;    // the book and hall names' step argument, glyph width and height
  int cellGlyph = 0;
  int cellHeight = 0;
  int volumeWidth = 0;
  int volumeHeight = 0;
  int dateGlyph = 0;   // the texts under the volume and the page numbers
  int tailDepth = 36;
  int volumeBelowTail = 35;
  int numbersAbove = 0;
  int lowerTailDepth = 0;
  FoldTextSetting setting = FoldTextSetting::PrinterColumn;
};

// The glyph sizes of the fold's texts set at `scale` of their own.
struct SpreadFoldSizes {
  int cellStep = 0;
  int cellGlyph = 0;
  int cellHeight = 0;
  int volumeWidth = 0;
  int volumeHeight = 0;
  int dateGlyph = 0;
};
SpreadFoldSizes ScaledFoldSizes(const SpreadFoldTexts& t, double scale);
// The room the fold's pieces take with the texts at `scale` of their size.
FoldStripExtents SpreadFoldExtents(const SpreadFoldTexts& t, double scale);
// Where the fold's fish tail and hall name stand for these texts, and the
// share of their size they are set at: the stored places where they leave
// every piece room, else moved, else the texts set smaller (FitFoldStrip):
// 2 points between pieces, the hall name ending 2 points above the inner
// foot rule at `frameBottom` - 8.
FoldStripFit FitSpreadFold(const SpreadFoldTexts& t, FoldPlaces stored, int frameBottom);

// What the fold holds of these texts (SpreadFoldHold above): the fit's
// places and share, and past its smallest share what it leaves out.
SpreadFoldHold HoldSpreadFold(const SpreadFoldTexts& t, FoldPlaces stored, int frameBottom);

// A fold text of a heading as a fold that holds its texts (HoldSpreadFold)
// sets it: one column however long, left out whole where `leftOut` (and
// where its limit would cut it), and then named by the heading's `field`
// (null: a text of the run's own, left out without a word).
void NameFoldTextByHeading(FrameText& t, const char16_t* field, bool leftOut);
// The book name cut to its first `glyphs` glyphs (-1: whole) and named.
void CutFoldBookName(FrameText& t, int glyphs);

// How a face sets a sheet's fold under the fish tail: the tail's depth, the
// volume's distance below its y, and how the dates are set.
struct SheetFoldFace {
  int tailDepth = 36;
  int volumeBelowTail = 35;
  FoldTextSetting setting = FoldTextSetting::PrinterColumn;
};
// The sheet's values with its fold's fish tail and hall name placed, and
// its texts sized, for the headings it prints (FitSpreadFold): the stored
// places where they leave every text room, else moved, else the texts set
// smaller. `right` and `left` are the page numbers going up the fold in
// Chinese digits (none at the foot).
SheetValues WithSheetFoldFitted(const SheetValues& s, const SheetFoldFace& face, const QString& right,
                                const QString& left);

// The spread sheet: its double border, the fold with the fish tail, the
// dates, volume, hall name and book title, and the numbers of both book
// pages (`right`, `left`; none when `right` is empty) at the foot or, in
// Chinese digits, up the fold.
PageFrame SheetFrame(const SheetValues& v, const QString& right, const QString& left);

// The page numbers a frame shows, its right (first) page's then its left
// page's, "|" between them ("7" or "7|8"); empty when it shows none. What a
// run reports of each sheet, so that its numbers are checked as drawn.
QString ShownPageNumbers(const PageFrame& f);

}  // namespace spread_frame
