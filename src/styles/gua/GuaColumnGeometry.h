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

// Where a block kind sets its members and connectors on one side of the
// sheet, in points: column d's left edge, the vertical sibling connector left
// of a member at x, the name's left end the horizontal connectors run to,
// and where a skip-generation and a first-child connector start.
struct GuaColumnGeometry {
  GuaBlockKind kind = GuaBlockKind::Normal;
  int c = 0;      // column width
  int base = 0;   // column 0's left edge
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
