/*
 * Rewrites a finished printer frame in place into what a PDF page draws, one optional step at a
 * time. The fish tails are swapped first, so that the stroke conversion, which runs last, also
 * reaches the white strokes they bring in. Border and conversion each fill a new frame and move it
 * over the old one, which fixes the drawing order.
 */
#include "pages/SpreadFramePdf.h"

using namespace frame_element;

namespace spread_frame {

namespace {

void BorderAsPolylines(PageFrame& f, const PdfForm::Border& b) {
  const int L = b.left, R = b.right, T = b.top, B = b.bottom;
  PageFrame pdf;
  // The path runs on past its starting corner to the second point, so that corner is joined like
  // the other three.
  pdf.Add(kOuterFrame, FramePolyline{{{L, T - 71}, {R, T - 71}, {R, B}, {L, B}, {L, T - 71}, {R, T - 71}}, 20});
  pdf.Add(kInnerFrame, FramePolyline{{{L + 8, T - 63}, {R - 8, T - 63}, {R - 8, B - 8}, {L + 8, B - 8},
                                      {L + 8, T - 63}, {R - 8, T - 63}},
                                     10});
  // Removed before the copy below, or the border would be drawn twice.
  for (const FrameElementName& side : {kOuterLeftLine, kInnerLeftLine, kInnerRightLine, kOuterRightLine, kTopOuterRule,
                              kTopInnerRule, kBottomOuterRule, kBottomInnerRule})
    f.Remove(side);
  for (const FrameElement& e : f.Elements()) pdf.Add(e.name, e.shape);
  f = std::move(pdf);
}

void DeeperFishTails(PageFrame& f, const PdfForm::FishTails& t) {
  PageFrame tails;
  // Built in a scratch frame, then exchanged by name in the sheet's own.
  AddFishTail(tails, kUpperFishTail, t.fold, t.upperY, true, t.shape);
  if (f.Has(kLowerFishTail)) AddFishTail(tails, kLowerFishTail, t.fold, t.lowerY, false, t.shape);
  for (const FrameElement& e : tails.Elements()) f.Replace(e.name, e.shape);
  for (const FrameElementName& below : {kVolume, kFoldFrontDate, kFoldBackDate})
    if (FrameText* text = f.Get<FrameText>(below)) text->y += t.textDrop;
}

void ConvertElements(PageFrame& f, const PdfForm& form) {
  std::vector<FrameElement> elements = f.Elements();
  PageFrame pdf;
  for (FrameElement& e : elements) {
    if (auto* line = std::get_if<FrameLine>(&e.shape); line && form.keepStrokes) {
      if (line->stroke == FrameLine::Stroke::Pen) {
        line->stroke = FrameLine::Stroke::Thick;
        line->width = PdfLineWidth(line->width);
      } else if (line->stroke == FrameLine::Stroke::White) {
        line->stroke = FrameLine::Stroke::Erase;
        line->width = PdfLineWidth(line->width);
      }
    } else if (auto* text = std::get_if<FrameText>(&e.shape); text && form.columnsFromTop) {
      if (text->form == FrameText::Form::Vertical) {
        const int ascent = book_frame::PdfCellAscent(text->w);
        text->y += ascent;
        // The limit moves with the column, which so keeps its length; zero or less stays as it is.
        if (text->limitY > 0) text->limitY += ascent;
      }
    }
    pdf.Add(e.name, e.shape);
  }
  f = std::move(pdf);
}

}  // namespace

// A unit is 72/600 point, thus 72/100 of a sixth; the division truncates: 25 gives 18, 10 gives 7,
// 1 gives 0.
int PdfLineWidth(int deviceWidth) { return deviceWidth * 72 / 100; }

void ApplyPdfForm(PageFrame& f, const PdfForm& form) {
  if (form.fishTails) DeeperFishTails(f, *form.fishTails);
  if (form.border) BorderAsPolylines(f, *form.border);
  if (form.keepStrokes || form.columnsFromTop) ConvertElements(f, form);
}

}  // namespace spread_frame
