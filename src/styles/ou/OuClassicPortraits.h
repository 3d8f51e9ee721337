#pragma once
#include <QString>

struct OuColumnContext;

// The portraits of the classic page with 打印图形: the member's own in the
// name band right of his text, each spouse's 60 points further left,
// stretched over a box of 500 x 680 device units.

// The room the drawn portraits take from the member's columns: the columns
// his text gives up beside them (3 for his own, 3k + 3 once the k-th
// spouse's is drawn) and the indent, LEFT_DIFFER_PIC for each portrait.
struct OuPortraitRoom {
  int columnOffset = 0;
  int indent = 0;
};

// Draws the member's and his spouses' portraits for a member whose columns
// start at x (0: the page's first column) on the given side. A spouse
// without a portrait gives his place to the next one.
OuPortraitRoom DrawClassicPortraits(const OuColumnContext& c, const QString& name, int x, bool front);
// The indent the member's portraits would take, drawing nothing: what the
// page must still hold before the member begins.
int PortraitIndent(const OuColumnContext& c, const QString& name);
