#pragma once
#include <QList>
#include <QStringList>
#include <vector>

#include "PageLayout.h"
#include "PageMarks.h"

// Where the marks between two blocks (提 and 承) are drawn, read against the
// member each is recorded for: a mark belongs beside his name, in his own
// text, on the book page that holds the name.

// What is wrong with the marks of `marks` (a run's ref= lines, sheets
// 1-based in `pages`), one line per fault:
// - "mark not drawn": the sheet a 提 or 承 is recorded on draws no such
//   mark near any glyph of his name;
// - "mark away from his name": the sheet draws the mark, but not beside
//   his name: not among the few glyphs drawn just before or after the
//   name, not in the name's band (more than two of the name's glyphs above
//   its top, or more than a fifth of the sheet below it), more than three
//   of the name's glyphs (80 points at the least) left or right of it, or
//   across a rule that parts the sheet's pages (the fold).
// Other words (接, 上見) are left alone.
QStringList MarkPlaceFaults(const std::vector<LaidPage>& pages, const QList<ReportedMark>& marks);
