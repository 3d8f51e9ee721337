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
