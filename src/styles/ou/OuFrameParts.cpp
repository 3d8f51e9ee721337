#include "styles/ou/OuFrameParts.h"

#include <algorithm>
#include <cmath>

#include "pages/BookFrame.h"
#include "oucolumns/OuFrameValues.h"

using namespace frame_element;

namespace ou_frame {

PageFrame FishTail(const FrameElementName& tail, std::array<POINT, 4> quad, FrameLine stroke1, FrameLine stroke2,
                   bool pdfWhite) {
  PageFrame group;
  if (!pdfWhite) {
    book_frame::AddFishTail(group, tail, quad, stroke1, stroke2);
    return group;
  }
  group.Add(tail, FrameFill{{quad.begin(), quad.end()}});
  group.Add(tail.With(QStringLiteral(" white")), FramePdfColour{true});
  group.Add(FishTailStroke(tail, 1), stroke1);
  group.Add(FishTailStroke(tail, 2), stroke2);
  group.Add(tail.With(QStringLiteral(" black")), FramePdfColour{false});
  return group;
}

void LowerForPdf(PageFrame& f, std::initializer_list<FrameElementName> names) {
  for (const FrameElementName& name : names) {
    FrameText* t = f.Get<FrameText>(name);
    if (!t) continue;
    const int ascent = book_frame::PdfCellAscent(t->w);
    t->y += ascent;
    if (t->limitY > 0) t->limitY += ascent;
  }
}

void TitleBelowTopRules(PageFrame& f, const OuFrameValues& v) {
  if (FrameText* title = f.Get<FrameText>(kBookTitle))
    title->y = book_frame::PdfBelowRule(v.geometry.topMargin - 62, title->y, title->w);
}

int TextBelowTail(const OuFrameValues& v, TailSlant slant, int least) {
  const int size = v.volume.isEmpty() ? v.dateGlyph : v.volumeGlyph;
  if (v.pdf || size <= 0 || slant.width <= 0 || v.dpi <= 0) return least;
  // The glyph's em as the printer sets it, a fold glyph's advance; its ink
  // keeps a tenth of that from its cell's edges.
  const double em = double(int(size * 1.5 * 1.5)) * 72 / v.dpi;
  const double blank = em / 10;
  // The column's edge towards the strip rule: 5 points off it, a glyph's
  // measured width falling up to a point short of its cell.
  const double inkFromRule = 4 + blank;
  const double reach = slant.deep - double(slant.deep - slant.shallow) * inkFromRule / slant.width;
  // Half a point clear of the slant, in whole points.
  return std::max(least, int(std::ceil(reach - blank + 0.5)));
}

BookFrameValues FittedStrip(BookFrameValues strip, const OuFrameValues& v, TailSlant slant, int least,
                            const QString& pageNumber) {
  strip.style.fitFoldStrip = true;
  strip.style.volumeBelowTail = TextBelowTail(v, slant, least);
  BookFrameValues fitted = book_frame::WithBookFoldStripFit(strip, pageNumber);
  for (;;) {
    OuFrameValues sized = v;
    sized.volumeGlyph = fitted.volumeGlyph;
    sized.dateGlyph = fitted.dateGlyph;
    const int below = TextBelowTail(sized, slant, strip.style.volumeBelowTail);
    if (below <= strip.style.volumeBelowTail) break;
    strip.style.volumeBelowTail = below;
    fitted = book_frame::WithBookFoldStripFit(strip, pageNumber);
  }
  fitted.style.foldStripFitted = true;
  return fitted;
}

}  // namespace ou_frame
