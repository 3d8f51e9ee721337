#include "styles/ou/OuFamilyFrames.h"

#include "pages/BookFrame.h"
#include "styles/ou/OuFrameParts.h"
#include "styles/ou/OuFrames.h"

using namespace book_frame;
using namespace frame_element;

namespace {

// A fold-strip text of glyph size `size`: on a front page it ends 5 points
// short of `x` (x less 5 less one glyph of its own size), on a back page it
// starts 5 points past it.
FrameText FamilyStripText(const QString& text, bool front, int x, int y, int size, const QString& face) {
  FrameText t = FoldText(text, front ? x - 5 : x + 5, y, size, face);
  if (front) {
    t.glyphsBack = 1;
    t.measureSize = size;
  }
  return t;
}

// The groups (fish tails) go at the end of the list so far.
void AppendFamilyGroup(PageFrame& f, const PageFrame& group) { f.Append(group); }

FrameLine FamilyRule(int width, int x1, int y1, int x2, int y2) {
  return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Thick, width};
}

// On paper: the classic page with the address in the date's face, and
// without the texts the page gets when it closes.
PageFrame PrinterFamilyFrame(const OuFrameValues& v, const OuFamilyPage& page) {
  OuFrameValues paper = v;
  paper.pdf = false;
  PageFrame f = page.front ? OuClassicFrontFrame(paper, page) : OuClassicBackFrame(paper, page);
  for (const FrameElementName& name : {kVolume, kDate, kFootPageNumber, kFoldPageNumber}) f.Remove(name);
  if (FrameText* address = f.Get<FrameText>(kAddress)) address->face = v.dateFont;
  return f;
}

PageFrame PdfFamilyFrame(const OuFrameValues& v, const OuFamilyPage& page) {
  const bool front = page.front;
  const FoldPlaces places = FoldPlacesForHeadings(v);
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom, g = places.fishTailY, h = places.hallNameY;
  const int margin = front ? v.geometry.frontMargin : v.geometry.backMargin;
  const int far = v.FarEdge(front);
  // The strip: L to L + 30 on a front page, E - 30 to E on a back page.
  const int stripRule = front ? margin + 30 : far - 30;
  const int pageEdge = front ? margin : far;  // where the open border ends
  const int closed = front ? far : margin;
  const int innerClosed = front ? far - 8 : margin + 8;
  const int innerStrip = front ? stripRule + 8 : stripRule - 8;
  const int bandLeft = front ? stripRule + 8 : margin + 8;
  const int bandRight = front ? far - 8 : stripRule - 8;
  PageFrame f;
  f.Add(kOuterFrame, FramePolyline{{{pageEdge, t - 71}, {closed, t - 71}, {closed, b}, {pageEdge, b}}, 20});
  f.Add(kInnerFrame,
        FramePolyline{{{pageEdge, t - 63}, {innerClosed, t - 63}, {innerClosed, b - 8}, {pageEdge, b - 8}}, 10});
  f.Add(kTopBandRule, Thin(v, bandLeft, v.topBandY, bandRight, v.topBandY));
  // The name band ends where the printer page's does, at 名称栏位置 under
  // the top margin, where the columns' texts begin 5 points lower: a band
  // fixed 85 points down ran through the texts of any shallower band.
  f.Add(kNameBandRule, Thin(v, bandLeft, t + v.nameBandDepth, bandRight, t + v.nameBandDepth));
  f.Add(kFoldLine, FamilyRule(20, stripRule, t - 63, stripRule, b - 8));
  f.Add(kInnerFoldLine, Thin(v, innerStrip, t - 63, innerStrip, b - 8));
  f.Add(kAddress, front ? FoldText(v.address, far + 5, v.addressY, v.addressGlyph, v.bookNameFont)
                        : FoldText(v.address, margin - 25, v.addressY, v.addressGlyph, QString()));
  FrameText title =
      FamilyStripText(v.bookTitle, front, stripRule, t + v.bookNameOffset - 40, v.bookNameGlyph, v.bookNameFont);
  title.limitY = g;
  title.cutBy = QString::fromUtf16(kFishTailField);
  f.Add(kBookTitle, title);
  if (front) {
    AppendFamilyGroup(
        f, ou_frame::FishTail(kUpperFishTail, {POINT{margin, g}, {stripRule, g}, {stripRule, g + 55}, {margin, g + 25}},
                              WhiteStroke(margin - 1, g + 3, stripRule - 1, g + 3),
                              WhiteStroke(margin - 1, g + 20, stripRule - 1, g + 50), true));
  } else {
    AppendFamilyGroup(
        f, ou_frame::FishTail(kUpperFishTail, {POINT{stripRule, g}, {far, g}, {far, g + 25}, {stripRule, g + 55}},
                              WhiteStroke(stripRule + 1, g + 3, far, g + 3),
                              WhiteStroke(stripRule + 1, g + 51, far, g + 22), true));
  }
  if (!page.closingTexts) {
    f.Add(kVolume, FamilyStripText(v.volume, front, stripRule, g + 50, v.volumeGlyph, v.bookNameFont));
    const QString date = v.hideGenerations ? QString() : front ? v.frontDate : v.backDate;
    const int dateY = g + VolumeLength(v) + 65;
    if (!v.chineseDigits) {
      if (!v.noPageNumber) {
        if (front)
          f.Add(kFootPageNumber, v.pageNumberLeft ? FootPageNumber(page.pageNumber, margin + 20, b + 10, false, 0)
                                                  : FootPageNumber(page.pageNumber, far, b + 10, true, 0));
        else
          f.Add(kFootPageNumber, v.pageNumberLeft ? FootPageNumber(page.pageNumber, far - 20, b + 10, true, 0)
                                                  : FootPageNumber(page.pageNumber, margin, b + 10, false, 0));
      }
      // A front page sets the date against the page edge.
      f.Add(kDate, front ? FoldText(date, margin + 10, dateY, v.dateGlyph, v.dateFont)
                         : FamilyStripText(date, false, stripRule, dateY, v.dateGlyph, v.dateFont));
    } else if (v.noPageNumber) {
      f.Add(kDate, FamilyStripText(date, front, stripRule, dateY, v.dateGlyph, v.dateFont));
    } else {
      // The page number in Chinese digits takes the date's place.
      f.Add(kFoldPageNumber, FamilyStripText(page.pageNumber, front, stripRule, dateY, v.dateGlyph, v.dateFont));
    }
  }
  if (v.doubleFish) {
    if (front) {
      AppendFamilyGroup(f, ou_frame::FishTail(kLowerFishTail,
                                              {POINT{margin, h}, {stripRule, h}, {stripRule, h - 55}, {margin, h - 25}},
                                              WhiteStroke(margin - 2, h - 3, stripRule - 1, h - 3),
                                              WhiteStroke(margin - 2, h - 20, stripRule - 1, h - 50), true));
    } else {
      AppendFamilyGroup(
          f, ou_frame::FishTail(kLowerFishTail, {POINT{stripRule, h}, {far, h}, {far, h - 25}, {stripRule, h - 55}},
                                WhiteStroke(stripRule + 1, h - 3, far, h - 3),
                                WhiteStroke(stripRule + 1, h - 51, far, h - 22), true));
    }
  }
  // The hall name ends at the margin up front, below the lower fish tail.
  f.Add(kHallName,
        FamilyStripText(v.hallName, front, front ? margin + 30 : stripRule, h + 25, v.hallGlyph, v.hallFont));
  ou_frame::LowerForPdf(f, {kBookTitle, kVolume, kDate, kFoldPageNumber});
  ou_frame::TitleBelowTopRules(f, v);
  return f;
}

// A black fish tail of the register strip, six points closing on the
// first: along the box edge at `edge`, 30 points deep at the sides and 20
// at the strip's middle, reaching down (`dir` 1) or up (-1) into its box.
FrameFill RegisterTail(int i0, int i1, int edge, int dir) {
  const int c = i0 + (i1 - i0) / 2;
  return FrameFill{
      {{i0, edge}, {i1, edge}, {i1, edge + dir * 30}, {c, edge + dir * 20}, {i0, edge + dir * 30}, {i0, edge}}};
}

FrameBox RegisterOutline(int left, int top, int right, int bottom, int width) {
  FrameBox box;
  box.rect = {left, top, right, bottom};
  box.form = FrameBox::Form::Outline;
  box.width = width;
  return box;
}

PageFrame RegisterFrame(const OuFrameValues& v, const OuFamilyPage& page) {
  const bool front = page.front;
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom, n = v.bookNameOffset;
  const int margin = front ? v.geometry.frontMargin : v.geometry.backMargin;
  // The text area runs from the strip rule (front) or the margin (back) to
  // the closed side; the strip is 55 points wide beyond the strip rule.
  const int left = front ? margin + 30 : margin;
  const int right = front ? margin + v.geometry.frameWidth + 20 : margin + v.geometry.frameWidth - 10;
  const int stripLeft = front ? margin - 25 : right, stripRight = front ? left : right + 55;
  const int out = v.lineOut, inter = v.lineInter;
  PageFrame f;
  f.Add(front ? kFoldLine : kOuterLeftLine, FamilyRule(out, left, t - 68, left, b));
  f.Add(front ? kInnerFoldLine : kInnerLeftLine, FamilyRule(inter, left + 5, t - 63, left + 5, b - 5));
  f.Add(front ? kInnerRightLine : kInnerFoldLine, FamilyRule(inter, right - 5, t - 63, right - 5, b - 5));
  f.Add(front ? kOuterRightLine : kFoldLine, FamilyRule(out, right, t - 68, right, b));
  f.Add(kTopOuterRule, FamilyRule(out, left, t - 68, right, t - 68));
  f.Add(kTopInnerRule, FamilyRule(inter, left + 5, t - 63, right - 5, t - 63));
  // The address heads the print's first page in a 35-point column at the
  // band's end, and the band rules stop short of it.
  const int bandRight = page.addressHeader ? (front ? right - 40 : right - 41) : right - 5;
  f.Add(kTopBandRule, Thin(v, left + 5, v.topBandY, bandRight, v.topBandY));
  f.Add(kNameBandRule, Thin(v, left + 5, t + v.nameBandDepth, bandRight, t + v.nameBandDepth));
  if (page.addressHeader)
    f.Add(kAddress, CentredText(v.address, right - 40, t - 58, v.addressGlyph, v.bookNameFont, 35, v.addressGlyph));
  f.Add(kBottomOuterRule, FamilyRule(out, left, b, right, b));
  f.Add(kBottomInnerRule, FamilyRule(inter, left + 5, b - 5, right - 5, b - 5));
  if (!v.doubleFish) {
    const int i0 = stripLeft + 5, i1 = stripRight - 5;
    const int c = i0 + (i1 - i0) / 2;
    // In this frame the fish-tail and hall positions are the heights of the
    // volume box and the hall box.
    const int hallTop = b - 5 - v.hallNameY;
    const int g = v.fishTailY;
    f.Add(kFoldBox, RegisterOutline(stripLeft, t - 68, stripRight, b, out));
    f.Add(kTitleBox, RegisterOutline(i0, t - 63, i1, t + n - 63, inter));
    f.Add(kTitleBoxTopTail, RegisterTail(i0, i1, t - 63, 1));
    f.Add(kTitleBoxFootTail, RegisterTail(i0, i1, t + n - 63, -1));
    f.Add(kHallBox, RegisterOutline(i0, hallTop, i1, b - 5, inter));
    f.Add(kHallBoxTopTail, RegisterTail(i0, i1, hallTop, 1));
    f.Add(FishTailStroke(kHallBoxTopTail, 1), EraseStroke(i0, hallTop + 5, i1, hallTop + 5));
    f.Add(FishTailStroke(kHallBoxTopTail, 2), EraseStroke(i0, hallTop + 25, c, hallTop + 15));
    f.Add(FishTailStroke(kHallBoxTopTail, 3), EraseStroke(c, hallTop + 15, i1, hallTop + 25));
    f.Add(kHallBoxFootTail, RegisterTail(i0, i1, b - 5, -1));
    f.Add(FishTailStroke(kHallBoxFootTail, 1), EraseStroke(i0, b - 10, i1, b - 10));
    f.Add(FishTailStroke(kHallBoxFootTail, 2), EraseStroke(i0, b - 30, c, b - 20));
    f.Add(FishTailStroke(kHallBoxFootTail, 3), EraseStroke(c, b - 20, i1, b - 30));
    f.Add(kVolumeBox, RegisterOutline(i0, t + n - 58, i1, t + n + g - 58, inter));
    f.Add(kDateBox, RegisterOutline(i0, t + n + g - 53, i1, hallTop - 5, inter));
    // The texts stand centred in the strip less its 5-point insets; the
    // volume and hall name as the title.
    const int x = stripLeft + 5, span = stripRight - stripLeft - 10;
    f.Add(kBookTitle, CentredText(v.bookTitle, x, t - 33, v.bookNameGlyph, v.bookNameFont, span, v.bookNameGlyph));
    f.Add(kVolume, CentredText(v.volume, x, t + n - 53, v.volumeGlyph, v.bookNameFont, span, v.bookNameGlyph));
    // Both sides show the front date.
    f.Add(kDate, CentredText(v.frontDate, x, t + n + g - 53, v.dateGlyph, v.dateFont, span, v.dateGlyph));
    f.Add(kHallName, CentredText(v.hallName, x, hallTop + 35, v.hallGlyph, v.hallFont, span, v.bookNameGlyph));
  }
  // The page number always, at the foot.
  const int digits = int(page.pageNumber.size());
  if (front)
    f.Add(kFootPageNumber, v.pageNumberLeft ? FootPageNumber(page.pageNumber, left, b + 10, false, digits)
                                            : FootPageNumber(page.pageNumber, right, b + 10, true, digits));
  else
    f.Add(kFootPageNumber, v.pageNumberLeft ? FootPageNumber(page.pageNumber, right, b + 10, true, 0)
                                            : FootPageNumber(page.pageNumber, left, b + 10, false, 0));
  return f;
}

OuFamilyPage FamilySide(OuFamilyPage page, bool front) {
  page.front = front;
  return page;
}

PageFrame AnyFamilyFrame(const OuFrameValues& v, const OuFamilyPage& page) {
  return v.pdf ? PdfFamilyFrame(v, page) : PrinterFamilyFrame(v, page);
}

}  // namespace

PageFrame OuFamilyFrontFrame(const OuFrameValues& v, const OuFamilyPage& page) {
  return AnyFamilyFrame(v, FamilySide(page, true));
}

PageFrame OuFamilyBackFrame(const OuFrameValues& v, const OuFamilyPage& page) {
  return AnyFamilyFrame(v, FamilySide(page, false));
}

PageFrame OuRegisterFrontFrame(const OuFrameValues& v, const OuFamilyPage& page) {
  return RegisterFrame(v, FamilySide(page, true));
}

PageFrame OuRegisterBackFrame(const OuFrameValues& v, const OuFamilyPage& page) {
  return RegisterFrame(v, FamilySide(page, false));
}
