#pragma once
#include <QString>

class CPrintRX;

// The text flows a print routine hands a text on to. The flows sit above the
// print surface, which cannot reach them; a caller that draws with them
// passes them in (the flows library gives its own). A service left empty
// gives the surface's plain form where it has one.
struct FlowServices {
  // The member-text column flow of PDF pages: columns right to left from x,
  // the column top 8 points below y (points), `count` glyphs a column, no
  // column at or left of limit + 5 points (then *stopped and *remainder the
  // rest); width and height in half device units. Returns the x of the
  // column the next glyph would take.
  using PdfColumn = int (*)(CPrintRX& rx, int x, int y, int step, int count, QString text,
                            int width, int height, bool* stopped, QString* remainder,
                            void* reserved, int limit);
  // The column a PDF label box's text is set in: x, the y of its first
  // baseline from the page top, the glyph size and the text.
  using LabelColumn = void (*)(CPrintRX& rx, int x, int baselineFromTop, int size,
                               const QString& text);

  // A text going up from (x, y), its last glyph there: the upward fold flow
  // frames set page numbers along the fold strip with (without it an upward
  // frame text draws nothing).
  using Upward = int (*)(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                         int glyphWidth, int glyphStep, int* overflow, QString* remainder,
                         void* reserved, int limitX, int foldWidth, int flag);

  // The fold-shape flow with the surface's font metrics, in the same
  // arguments: the centre-fold texts of the printing-house frames (without
  // it those are set as plain vertical columns).
  using FoldMetrics = Upward;

  PdfColumn pdfColumn = nullptr;
  LabelColumn labelColumn = nullptr;
  Upward upward = nullptr;
  FoldMetrics foldMetrics = nullptr;
};
