#include "styles/ou/OuFrameParts.h"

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

}  // namespace ou_frame
