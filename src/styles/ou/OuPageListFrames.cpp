/*
 * Draws the frame of the page-number list's pages: a double border, a fold strip with fish tails,
 * and the texts that stand in and around it. One builder works out both sides from a front flag,
 * mirroring the strip to the left of a front page and the right of a back page. The result is a
 * list of named elements, which can be had on its own or, through the decoration pair, be drawn on
 * a run's current page and logged.
 */
#include "styles/ou/OuPageListFrames.h"

#include "pages/BookFrame.h"
#include "styles/ou/OuPageRun.h"

using namespace book_frame;
using namespace frame_element;

namespace {

// The strip's outer rule takes the outer width as well; the rules 5 points further in take the
// inner one.
constexpr int kOuterPen = 25;
constexpr int kInnerPen = 15;

FrameLine ListRule(int x1, int y1, int x2, int y2, int width) {
  return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Pen, width};
}

// A strip text: on a front page its right edge 5 points before the strip
// rule (one glyph of its own size back from M + 25), on a back page 5
// points inside the strip rule.
FrameText StripText(const QString& text, bool front, int x, int y, int size, const QString& face = QString()) {
  FrameText t = FoldText(text, x, y, size, face);
  if (front) {
    t.glyphsBack = 1;
    t.measureSize = size;
  }
  return t;
}

// With a margin of 60 and a frame width of 400, e is 480: a front page has strip rules at 90 and
// 95 and side rules at 480 and 475, a back page strip rules at 450 and 445 and side rules at 60
// and 65. OuPageListLayout::SideOfPage derives its heading rules' ends from the same sums, so the
// two must change together.
PageFrame ListFrame(const OuFrameValues& v, const OuFramePage& page) {
  const bool front = page.front;
  const int m = front ? v.geometry.frontMargin : v.geometry.backMargin, e = m + v.geometry.frameWidth + 20;
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom, g = v.fishTailY, h = v.hallNameY;
  // The strip: from the fold at M (front) or E (back), 30 points wide.
  const int strip = front ? m : e - 30;
  const int stripRule = front ? m + 30 : e - 30, innerStripRule = front ? m + 35 : e - 35;
  const int side = front ? e : m, innerSide = front ? e - 5 : m + 5;
  // The inner top and bottom rules end at the inner side rule, but run out to the page's fold
  // edge, where no upright rule stands.
  const int innerFrom = front ? m : m + 5, innerTo = front ? e - 5 : e;
  PageFrame f;
  f.Add(kFoldLine, ListRule(stripRule, t - 48, stripRule, b - 7, kOuterPen));
  f.Add(kInnerFoldLine, ListRule(innerStripRule, t - 50, innerStripRule, b - 5, kInnerPen));
  f.Add(front ? kOuterRightLine : kOuterLeftLine, ListRule(side, t - 55, side, b, kOuterPen));
  f.Add(front ? kInnerRightLine : kInnerLeftLine, ListRule(innerSide, t - 50, innerSide, b - 5, kInnerPen));
  f.Add(kTopOuterRule, ListRule(m, t - 55, e, t - 55, kOuterPen));
  f.Add(kBottomOuterRule, ListRule(m, b, e, b, kOuterPen));
  f.Add(kTopInnerRule, ListRule(innerFrom, t - 50, innerTo, t - 50, kInnerPen));
  f.Add(kBottomInnerRule, ListRule(innerFrom, b - 5, innerTo, b - 5, kInnerPen));
  f.Add(kTextColour, FrameTextColour{QColor(0, 0, 0)});
  // The address stands outside the frame, 5 points clear of it. On a back page it steps one glyph
  // left: with m at 60 and a glyph of 12 it fills 43 to 55.
  FrameText address = FoldText(v.address, front ? e + 5 : m - 5, v.addressY, v.addressGlyph, QString());
  if (!front) {
    address.glyphsBack = 1;
    address.measureSize = v.addressGlyph;
  }
  f.Add(kAddress, address);
  const int textX = front ? m + 25 : e - 25;
  f.Add(kBookTitle, StripText(v.bookTitle, front, textX, t + v.bookNameOffset - 40, v.bookNameGlyph));
  // The fish tails taper towards the fold.
  const int l = strip, r = strip + 30;
  if (front) {
    // The white strokes keep 3 points inside the tail's two long edges, so the lower one slants
    // with its edge.
    AddFishTail(f, kUpperFishTail, {POINT{l, g}, {r, g}, {r, g + 25}, {l, g + 15}},
                WhiteStroke(l - 1, g + 3, r - 1, g + 3), WhiteStroke(l - 1, g + 12, r - 1, g + 22));
  } else {
    AddFishTail(f, kUpperFishTail, {POINT{l, g}, {r, g}, {r, g + 15}, {l, g + 25}},
                WhiteStroke(l + 1, g + 3, r, g + 3), WhiteStroke(l + 1, g + 22, r, g + 12));
  }
  f.Add(kVolume, StripText(v.volume, front, textX, g + 50, v.volumeGlyph, v.bookNameFont));
  if (!v.chineseDigits) {
    FrameText foot;
    foot.text = page.pageNumber;
    foot.y = b + 10;
    foot.w = foot.h = 10;
    // With 左边页码 the number stands beside the strip on both sides,
    // without it at the outer side.
    const bool right = front != v.pageNumberLeft;
    foot.form = right ? FrameText::Form::LineRight : FrameText::Form::Line;
    foot.x = front ? (v.pageNumberLeft ? m + 30 : e) : (v.pageNumberLeft ? e - 30 : m);
    if (front) {
      // The start moves left by one 10-point glyph per character, so a three-digit number starts
      // 30 points back from x.
      foot.glyphsBack = int(page.pageNumber.size());
      foot.measureSize = 10;
    }
    f.Add(kFootPageNumber, foot);
  } else {
    // The number follows the volume text, which starts at g + 50, by adding that text's length.
    f.Add(kFoldPageNumber, StripText(page.pageNumber, front, textX, g + VolumeLength(v) + 50, v.dateGlyph));
  }
  if (v.doubleFish) {
    if (front) {
      // The lower tail is the upper one turned over: it grows upwards from h, so its offsets are
      // subtracted.
      AddFishTail(f, kLowerFishTail, {POINT{l, h}, {r, h}, {r, h - 25}, {l, h - 15}},
                  WhiteStroke(l - 2, h - 3, r - 1, h - 3), WhiteStroke(l - 2, h - 12, r - 1, h - 22));
    } else {
      AddFishTail(f, kLowerFishTail, {POINT{l, h}, {r, h}, {r, h - 15}, {l, h - 25}},
                  WhiteStroke(l + 1, h - 3, r, h - 3), WhiteStroke(l + 1, h - 22, r, h - 12));
    }
  }
  f.Add(kHallName, StripText(v.hallName, front, textX, h, v.hallGlyph));
  return f;
}

// The routine name and side are captured by value, as the callback outlives this call. The page
// number is read when the page is drawn; the two dates stay empty because ListFrame does not use
// them.
OuDecorationSide ListSide(const QString& routine, bool front) {
  return {routine, [routine, front](OuPageRun& run, int) {
            const OuFramePage page{front, run.PageNumberText(), QString(), QString()};
            DrawPageFrame(run.rx, ListFrame(run.frameValues, page), run.flows);
            run.LogFrame(routine, page.pageNumber);
          }};
}

}  // namespace

// The side is fixed here, whatever page.front holds.
PageFrame OuPageListFrontFrame(const OuFrameValues& v, const OuFramePage& page) {
  return ListFrame(v, {true, page.pageNumber, page.generationDate, page.otherSideDate});
}

PageFrame OuPageListBackFrame(const OuFrameValues& v, const OuFramePage& page) {
  return ListFrame(v, {false, page.pageNumber, page.generationDate, page.otherSideDate});
}

OuDecoration OuPageListFramePair() {
  return {ListSide(QStringLiteral("DrawPageListFrontFrame"), true),
          ListSide(QStringLiteral("DrawPageListBackFrame"), false)};
}
