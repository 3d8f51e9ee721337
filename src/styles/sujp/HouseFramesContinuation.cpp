// The frame of a sheet on which the same generations go on: the
// generation sheet's frame without its header column, and the compact
// layouts' extra sheet, which repeats it in its printer form.
#include "pages/BookFrame.h"
#include "pages/SpreadFrame.h"
#include "styles/sujp/HouseFrames.h"

using namespace frame_element;
using namespace house_frame;

namespace {

// The generation sheet's frame less what belongs to its header column: the
// column's line, its label boxes and their colours; the band rules run to
// the inner border.
void TakeOutHeaderColumn(PageFrame& f, const HouseSheet& g) {
  f.Remove(kGenerationColumnLine);
  EndBandRulesAt(f, g.xr - 8);
  RemoveLabelColumn(f);
  f.Remove(kTextColour);
}

}  // namespace

PageFrame HouseContinuationFrame(const HouseFrameValues& v) {
  const HouseSheet g = HouseSheetOf(v);
  PageFrame f = HouseGenerationFrame(v, 1);
  TakeOutHeaderColumn(f, g);
  return f;
}

PageFrame HouseContinuationFramePdf(const HouseFrameValues& v) {
  const HouseSheet g = HouseSheetOf(v);
  PageFrame f = HouseGenerationFramePdf(v, 1);
  TakeOutHeaderColumn(f, g);
  // One number a sheet, its numeral by 罗马页码.
  const QString number = PageNumeral(v, v.pageCounter + v.firstPageNumber - 1);
  for (const FrameElementName& name : {kRightPageNumber, kLeftPageNumber})
    if (FrameText* t = f.Get<FrameText>(name)) t->text = number;
  return f;
}

HouseCompactSheet HouseCompactSheetOf(const HouseFrameValues& v) {
  HouseCompactSheet sheet;
  sheet.frame = HouseContinuationFrame(v);
  sheet.columnX = v.geometry.frontMargin + 20 + v.geometry.frameWidth - 8 - v.columnSpacing;
  sheet.headerWidth = HouseSheetOf(v).s;
  return sheet;
}
