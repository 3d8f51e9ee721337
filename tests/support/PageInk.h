#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "PageLayout.h"

// Whether the glyphs a layout records print as a reader sees them: the PDF's
// pages rendered (poppler, in grey), each recorded glyph's cell asked for ink.
// The layout and the text layer can hold a glyph whose font program draws
// nothing, or the missing-glyph box; only the rendered page shows it.
//
// The kinds of fault, each line starting with its words:
// - "no ink": a Chinese glyph whose cell holds no mark against its ground,
//   or a text of letters and digits none of whose cells does. A text's cells
//   are taken one by one where each glyph steps one em, as a column of
//   Chinese glyphs does; elsewhere the text is asked as a whole.
// - "missing-glyph box": a Chinese glyph whose ink is a rectangle's outline,
//   empty or crossed by its diagonals (a font's .notdef, the box a renderer
//   draws for a glyph it cannot read); 口 and 囗 are such frames of their own.
//
// One line per fault, naming the glyph ("TEXT" at the top-left of its cell,
// in points).
QStringList PageInkFaults(const QImage& rendered, const LaidPage& page);

// PageInkFaults over the pages of `pdf` rendered at `dpi` (150 at least, so a
// stroke of a small glyph still darkens a pixel), each line starting
// "page N: "; one fault when the PDF cannot be rendered or has more pages
// than the layout records (a layout pass's draft pages come first in the
// layout, and the PDF's pages are its last).
QStringList PdfInkFaults(const QString& pdf, const std::vector<LaidPage>& pages, int dpi = 150);
