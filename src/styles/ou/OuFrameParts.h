#pragma once
#include <QString>
#include <QStringList>
#include <array>

#include "print/PageFrame.h"

struct OuFrameValues;
struct BookFrameValues;

// Pieces the Ou-style page frames share.
namespace ou_frame {
// A fish tail: its black quadrilateral (a triangle repeats a corner) and
// its two white strokes, which on a PDF page (`pdfWhite`) are drawn with
// the PDF colour switched to white and back to black.
PageFrame FishTail(const FrameElementName& tail, std::array<POINT, 4> quad, FrameLine stroke1, FrameLine stroke2,
                   bool pdfWhite);
// A PDF column hangs its first glyph above its y, where a printer column
// sets it below: the title would cross the top rules, the volume sit under
// the black fish tail. On a PDF page each named text moves down by that
// much (and its cut-off with it), so that it stands where it does on paper.
void LowerForPdf(PageFrame& f, std::initializer_list<FrameElementName> names);
// The title clears the inner top rule on a PDF page whatever its offset.
void TitleBelowTopRules(PageFrame& f, const OuFrameValues& v);

// A fish tail's side towards the fold texts, points from the tail's top:
// `deep` at the strip rule, `shallow` at the strip's far side, `width`
// points across.
struct TailSlant {
  int deep = 0;
  int shallow = 0;
  int width = 0;
};
// How far below the upper fish tail's top the first text under it (the
// volume; with none, the date) begins: `least` where the tail's slant runs
// above that column's first glyph, else as much lower as the slant reaches
// over it. The column stands 5 points off the strip rule; a small glyph
// stands nearer the tail's deep end than a large one does. A PDF page's
// lowered columns stand well below the tail: `least`.
int TextBelowTail(const OuFrameValues& v, TailSlant slant, int least);
// The base frame's values `strip` (its dates the ones the page's strip
// reckons) fitted for the headings the page prints (WithBookFoldStripFit),
// its volume beginning below a fish tail of `slant` (TextBelowTail from
// `least`): a volume set smaller stands nearer the tail's deep end, and so
// begins lower, so the strip is fitted again for where its first glyph
// begins at the size it gets, until that place holds. The values are drawn
// as they stand (foldStripFitted), the fish tails where they put them.
BookFrameValues FittedStrip(BookFrameValues strip, const OuFrameValues& v, TailSlant slant, int least,
                            const QString& pageNumber);
}  // namespace ou_frame
