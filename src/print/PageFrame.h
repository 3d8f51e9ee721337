#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "print/FlowServices.h"
#include "print/PrintTypes.h"

class CPrintRX;

// The furniture of a printed page (frame rules, fold strip, fish tails,
// label boxes, headings, page number) as an ordered list of named elements.
// A book style builds its base frame as data, each variant of a layout
// changes a few elements by name, and one renderer draws any frame through
// the print surface, in list order. Positions are points, y down; line and
// pen widths are device units; glyph sizes half device units, as the print
// surface takes them.

// A straight line.
struct FrameLine {
  enum class Stroke {
    Thick,  // DrawThickLine at `width`
    Pen,    // DrawLine with a solid pen `width` wide in `colour`
    White,  // DrawLine with a solid white pen `width` wide (the fish tails' strokes)
    Erase,  // EraseThickLine at `width`: a white stroke over what lies beneath
  };
  POINT from;
  POINT to;
  Stroke stroke = Stroke::Thick;
  int width = 0;
  QColor colour = QColor(0, 0, 0);  // of a Pen stroke
};

// A filled black polygon: four points are a fish tail's quadrilateral
// (FillQuad), any other count a banner (FillPolygon).
struct FrameFill {
  std::vector<POINT> points;
};

// A box: label boxes, the boxes of a boxed fold strip.
struct FrameBox {
  enum class Form {
    RoundFilled,   // FillRoundRect, black
    RoundOutline,  // FrameRoundRect
    OctagonWhite,  // DrawOctagon filled white
    OctagonBlack,  // DrawOctagon filled black
    Outline,       // FrameRect at `width`
    Filled,        // FillRectNoOutline, black
  };
  RECT rect;
  Form form = Form::Outline;
  int corner = 100;  // corner ellipse of the rounded forms, device units
  int width = 1;     // pen of the outline form, device units
};

// A text of the furniture.
struct FrameText {
  enum class Form {
    Vertical,    // DrawVerticalText: fold-strip texts, the address
    VerticalGdi, // DrawVerticalTextGdi: the printer form of Vertical
    Columns,     // DrawVerticalColumns: the top caption
    ColumnsPhoto,  // DrawVerticalColumnsPhoto: the top caption of a PDF page
    ColumnsSimple, // DrawVerticalColumnsSimple: the fold band of the older back page
    LinePlain,   // DrawTextLinePlain
    Cell,        // DrawCellColumn: a generation label centred in its cell
    CellNameSize,  // DrawCellColumnNameSize: the same in the name font's size
    Line,        // DrawTextLine
    LineHeavy,   // DrawTextLineHeavy
    LineMetric,  // DrawTextLineMetric
    LineRight,   // DrawTextRight
    LineFixed,   // DrawTextLineFixed: sizes in half device units, as the labels' glyph size
    LineBold,    // DrawTextLineBold
    Upward,      // the upward fold flow: a page number ending at (x, y)
    FoldFlow,    // the fold-shape flow with the font metrics: a centre-fold text
    SpacedRow,   // FlowTextBlockSpaced: a row of signs along a frame edge
    Sideways,    // DrawVerticalTextTree: a column of a page turned a quarter turn
    CellMedium,  // DrawCellColumnMedium: a column centred in a band
    CellMediumApart,  // DrawCellColumnMediumApart: the same, its glyphs no taller than their step
    CellMarked,  // DrawCellColumnMarked: the same, with the name-run marks
    CellBlack,   // DrawCellColumnBlack: a heading column in heavy glyphs
    CellHei,     // DrawCellColumnHei: a label column in the fixed face 黑体
    CellCompact, // DrawCellColumnCompact
    CellLight,   // DrawCellColumnLight
    CellStep,    // DrawCellColumnStep: a label stepped by its own step argument
    // A horizontal block: FlowTextBlock (Block) or FlowTextBlockPage
    // (BlockPage), body glyphs w x h, name glyphs cellWidth square, `count`
    // glyphs a line, no line at or below `bottom`; what does not fit is cut.
    Block,
    BlockPage,
    // A title whose glyphs spread evenly over `spread` - 160 points, the
    // first ending at x and the rest running leftwards (FlowTextBlockSu2) or
    // the first starting at x and the rest running rightwards
    // (FlowTextBlockSu2B); the PDF face sets them a fixed step apart.
    TitleLeftwards,
    TitleRightwards,
  };
  Form form = Form::Vertical;
  QString text;
  int x = 0;
  int y = 0;
  int step = 15;    // column step (Cell: first ignored argument)
  int count = 100;  // glyphs per column (Cell: second ignored argument)
  int w = 0;        // glyph width
  int h = 0;        // glyph height
  int cellWidth = 0;  // Cell: the cell's width. SpacedRow, Block: the name glyph size
  int bottom = 0;     // SpacedRow, Block: no line at or below it. Upward, FoldFlow: the fold width
  int spread = 0;     // TitleLeftwards, TitleRightwards: the span the glyphs share, plus 160 points
  // CellNameSize: the name glyph size it is set at, half device units (0:
  // the surface's name size), a label set smaller than the names to keep
  // within its cell.
  int nameSize = 0;
  // A face of its own, set before the text and the previous face set again
  // after it; empty: the current face.
  QString face;
  // x moves left by `glyphsBack` glyph widths of `measureSize` (measured in
  // the text's own face unless `measureBeforeFace`), e.g. so that a fold
  // text's right edge keeps its distance from the fold line...
  int glyphsBack = 0;
  int measureSize = 0;
  bool measureBeforeFace = false;
  // ... or x moves right by half of what `centreSpan` points leave beside
  // one glyph width of `measureSize`: a text centred in a strip.
  int centreSpan = 0;
  // y moves up by the glyph height of this size in the text's own face: a
  // block that ends on a rule whatever the face (0: stays).
  int raiseByGlyphHeight = 0;
  // A raised text (a date line over the frame) whose glyphs would then
  // stand above the sheet's top, as a small top margin leaves them, is set
  // smaller, its glyphs as tall as the room above y, but never below this
  // size (the smallest legible one, half device units), where it starts at
  // the sheet's top instead. 0: kept at its size wherever it stands.
  int raiseSmallest = 0;
  // A Block set in a band under its y, whose glyphs, measured in its own
  // face, stand taller than `roomHeight` points, is set smaller, as tall as
  // the room, but never below `roomSmallest` (the smallest legible size,
  // half device units): a larger address ran across the band's rule. 0:
  // kept at its size.
  int roomHeight = 0;
  int roomSmallest = 0;
  // A vertical text that would run below it is cut at the last whole glyph
  // that fits (0, or a limit not below y: no limit); a Sideways text's
  // column runs along x, and so is its limit.
  int limitY = 0;
  // A text its limit would cut is left out whole rather than cut to its
  // first glyphs (a date cut to "公元" reads as another date).
  bool wholeOrNone = false;
  // The end of a whole-or-none text that stands on its own where the rest
  // is left out (the page number set after a date in one column): set in
  // its place when it fits, the text before it left out and reported.
  QString keptWhenLeftOut;
  // The text was already cut short (or left out) for its room before it
  // reached the surface: it is recorded under cutBy as a text its limit cut.
  bool cutBefore = false;
  // The form's field that places the limit: a cut text is recorded on the
  // surface under it (CPrintRX::cutTexts), so the run can say which
  // setting to change; empty: cut without a word.
  QString cutBy;
};

// A one-line text of the furniture at (x, y), made w by h, in the face in
// force.
FrameText OneLineText(FrameText::Form form, const QString& text, int x, int y, int w, int h);

// A row of wave signs (≈) along a frame edge, as many as cover `span`
// points at the glyph width of `glyph` (x 1.5, less 12), set as a spaced row.
struct FrameWave {
  int x = 0;
  int y = 0;
  int span = 0;
  int glyph = 0;      // body glyph size
  int nameGlyph = 0;  // name glyph size of the row
  int bottom = 0;
};

// The printer text colour from this element on.
struct FrameTextColour {
  QColor colour;
};

// The main face from this element on (not restored).
struct FrameFace {
  QString face;
};

// The pieces only a PDF page has. An open polyline through the points,
// `width` in the surface's PDF line units (a fifth of a point).
struct FramePolyline {
  std::vector<POINT> points;
  int width = 0;
};

// A reverse-video label box: the path filled black and outlined, the label
// set in white as one column from the first point, glyph size `size`, or
// from `textAt` when it is set.
struct FrameLabelBox {
  std::vector<POINT> points;
  int size = 0;
  QString text;
  std::optional<POINT> textAt;
};

// The PDF colour of strokes and texts from this element on: white (the
// fish tails' strokes) or black again.
struct FramePdfColour {
  bool white = false;
};

using FrameShape = std::variant<FrameLine, FrameFill, FrameBox, FrameText, FrameWave, FrameTextColour, FrameFace,
                                FramePolyline, FrameLabelBox, FramePdfColour>;

// The name of a frame element. A frame takes no plain string for a name:
// the maker of a frame declares the names of its elements once, as
// constants of this type beside it, and the variants that edit the frame
// name its elements through them, so that an edit of a misspelt element
// does not compile rather than edit nothing. The text is the element's name
// as the frame log lists it.
class FrameElementName {
 public:
  FrameElementName() = default;
  explicit FrameElementName(QString text) : text_(std::move(text)) {}
  const QString& Text() const { return text_; }
  // A name reads as its text (a frame's list of names, a log); no text
  // becomes a name unasked.
  operator const QString&() const { return text_; }
  bool IsEmpty() const { return text_.isEmpty(); }
  // The name with `suffix` after it: a member of a group ("label box 3")
  // or a piece of an element ("upper fish tail stroke 1").
  FrameElementName With(const QString& suffix) const { return FrameElementName(text_ + suffix); }
  // Whether this name belongs to the group `prefix` names.
  bool StartsWith(const FrameElementName& prefix) const { return text_.startsWith(prefix.text_); }
  friend bool operator==(const FrameElementName&, const FrameElementName&) = default;

 private:
  QString text_;
};

struct FrameElement {
  FrameElementName name;
  FrameShape shape;
};

// What the edits of frames on this thread found while a record lives: for
// each name an edit (Get, Remove, RemoveGroup, Replace, InsertBefore) looked
// for, whether any edit of it found an element. Through it a test sees that
// the variants of a frame edit elements their base frame has; an edit of a
// name no frame makes finds nothing and changes nothing.
class FrameEditRecord {
 public:
  FrameEditRecord();
  ~FrameEditRecord();
  FrameEditRecord(const FrameEditRecord&) = delete;
  FrameEditRecord& operator=(const FrameEditRecord&) = delete;
  const std::map<QString, bool>& Found() const { return found_; }
  // Notes an edit in the record of this thread, if there is one.
  static void Note(const FrameElementName& name, bool found);

 private:
  std::map<QString, bool> found_;
  FrameEditRecord* previous_ = nullptr;
};

class PageFrame {
 public:
  PageFrame& Add(FrameElementName name, FrameShape shape);
  // The first element of that name; nullptr when there is none.
  FrameElement* Find(const FrameElementName& name);
  const FrameElement* Find(const FrameElementName& name) const;
  // The shape of the first element of that name if it is a T.
  template <class T>
  T* Get(const FrameElementName& name) {
    FrameElement* e = Find(name);
    FrameEditRecord::Note(name, e != nullptr);
    return e ? std::get_if<T>(&e->shape) : nullptr;
  }
  template <class T>
  const T* Get(const FrameElementName& name) const {
    const FrameElement* e = Find(name);
    FrameEditRecord::Note(name, e != nullptr);
    return e ? std::get_if<T>(&e->shape) : nullptr;
  }
  // Every element of that name goes; false when there was none.
  bool Remove(const FrameElementName& name);
  // Removes every element whose name starts with `prefix` (a group such as
  // the label boxes "label box 1" ... "label box 5").
  int RemoveGroup(const FrameElementName& prefix);
  // Puts the element in place of the first of that name; false when none.
  bool Replace(const FrameElementName& name, FrameShape shape);
  // Inserts before the first element named `before`, at the end when none.
  void InsertBefore(const FrameElementName& before, FrameElementName name, FrameShape shape);
  // The same for the elements of `group`, in their order.
  void InsertBefore(const FrameElementName& before, const PageFrame& group);
  // The elements of `group` after the last, in their order.
  void Append(const PageFrame& group);
  bool Has(const FrameElementName& name) const { return Find(name) != nullptr; }

  const std::vector<FrameElement>& Elements() const { return elements_; }
  QStringList Names() const;
  bool IsEmpty() const { return elements_.empty(); }

 private:
  std::vector<FrameElement>::iterator FirstNamed(const FrameElementName& name);
  std::vector<FrameElement> elements_;
};


// Draws the frame's elements in order. Leaves the main face as it found it
// unless a FrameFace element changed it, and the text colour as the last
// FrameTextColour set it.
// Texts that need a flow (upward page numbers, the label boxes, the PDF
// caption) take it from `flows`.
void DrawPageFrame(CPrintRX& rx, const PageFrame& frame, const FlowServices& flows);

// The width (points) of a glyph of a text set in its printer form (an upward
// page number), from the width `surfaceWidth` the surface measures: a PDF
// page draws it in printer device units, wider than its own measure.
int PrinterFormWidth(int surfaceWidth, bool pdf);

// The text cut to its first `glyphs` whole glyphs (a surrogate pair is one).
QString FirstGlyphs(const QString& text, int glyphs);
// How many wave signs cover `span` points at glyph width `glyphWidth`:
// the smallest n with n x glyphWidth >= span, times 1.5, less 12, never
// below 0; 0 when the glyph has no width.
int WaveSignCount(int span, int glyphWidth);
// How many wave signs of body glyph size `glyph` (half device units) the
// row's own step, one and a half glyphs, sets within `span` points: the
// most a row may hold and still end inside its frame.
int WaveSignsInSpan(int span, int glyph);
// The vertical advance, points, of one glyph of size s in a Vertical frame
// text (glyph height s x 1.5): the measure the fold strip's lengths are
// reckoned in.
int FrameGlyphAdvance(const CPrintRX& rx, int size);
