#pragma once

struct GuaLayoutValues;

// The four member blocks of the Gua-style book, chosen by the form's boxes.
enum class GuaBlockKind {
  Normal,          // the plain frame
  SimpleFrame,     // 简单外框
  NameOnly,        // 打印字辈: names only, one line each
  FiveGeneration,  // x打印五代: six columns
};
GuaBlockKind GuaBlockKindOf(const GuaLayoutValues& values);
// The layout of the pages a run draws. A PDF document frames every page
// with the full frame, fold strip included, even under 简单外框, so its
// columns keep clear of the strip as the full frame's do.
GuaBlockKind GuaBlockKindFor(const GuaLayoutValues& values, bool pdf);

// The width of a generation column of a block kind on a frame `frameWidth`
// points wide.
int GuaColumnWidth(GuaBlockKind kind, int frameWidth);

// The cell, in points, of a name or spouse glyph of `size` (字体字号,
// 配偶字体字号 as typed): the member blocks flow their texts at the
// printer's resolution on either face, in cells of 16 x the size half dots.
double GuaNameGlyphPoints(int size);
// The glyphs of the plain blocks' widest line: a name is cut into lines of
// three.
inline constexpr int kGuaLineGlyphs = 3;
// How far a text keeps from a frame rule's line: the rules are at most 2
// points wide, drawn on their line.
inline constexpr int kGuaRuleClear = 1;

// The connector pen a page draws with and the names it runs between.
struct GuaConnectorStroke {
  double pen = 0;    // the pen's width as the page draws it, points
  double glyph = 0;  // a name glyph's advance, points
};

// Where a block kind sets its members and connectors on one side of the
// sheet, in points: column d's left edge, the vertical sibling connector left
// of a member at x, the name's left end the horizontal connectors run to,
// and where a skip-generation and a first-child connector start.
struct GuaColumnGeometry {
  GuaBlockKind kind = GuaBlockKind::Normal;
  int c = 0;      // column width
  int base = 0;   // column 0's left edge
  // The plain and simple-frame blocks: how far right of a column's left
  // edge the connectors leaving its names stand, and how far short of a
  // name the connector leading to it ends.
  int lead = 60;
  int nameGap = 5;
  // The plain and simple-frame blocks: the x of the frame's rule right of
  // the last column (the inner right rule of a front page, the inner fold
  // rule of a back page, the simple box's inner right rule).
  int rightRule = 0;
  // The y of the frame's inner foot rule under the columns (plain and
  // simple-frame blocks).
  int footRule = 0;
  // The pen the connectors are drawn with, printer dots; -1: the
  // configured width as it stands.
  int penDots = -1;
  int X(int column) const { return base + column * c; }
  int SiblingX(int x) const;
  int NameLeftEnd(int x) const;
  int SkipStart(int parentX) const;
  int FirstChildStart(int previousX, int x) const;
  // The five-generation block marks its junctions with a small circle.
  bool Circles() const { return kind == GuaBlockKind::FiveGeneration; }
  int Columns() const { return kind == GuaBlockKind::FiveGeneration ? 6 : 5; }
};
GuaColumnGeometry GuaColumns(GuaBlockKind kind, const GuaLayoutValues& values, bool front);
// The same, with the connectors of the plain and simple-frame blocks kept
// clear of the names by the pen's half width: a name line holds three
// glyphs, and the connector leaving it stands a point beyond its stroke's
// reach, the one leading to the next column's name ends as far before it.
// A pen wider than the gap between the two names holds is drawn as wide as
// the gap holds.
GuaColumnGeometry GuaColumns(GuaBlockKind kind, const GuaLayoutValues& values, bool front,
                             const GuaConnectorStroke& stroke);

// The stroke of the plain blocks' names on a surface: a PDF page draws the
// connectors with its point-wide line, paper with `paperPenPoints`; the
// glyph is the larger of the name's and the spouse's, whose lines stand in
// the same column under the name.
GuaConnectorStroke GuaNameStroke(const GuaLayoutValues& values, bool pdf, double paperPenPoints);

// The form's number that leaves the plain and simple-frame blocks of the
// run's kind (a PDF page sets the simple frame's columns as the full
// frame's) no room for their names, on either side of the sheet: 字体字号
// or 配偶字体字号 whose line of three glyphs with the connectors either
// side is wider than a column; 页面宽度 whose last column sets that line
// across the frame's rule; empty when the names fit, and for the name-only
// and five-generation layouts.
QString GuaNameRoomProblem(const GuaLayoutValues& values, bool pdf);
