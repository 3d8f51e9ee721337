/*
 * Composes two page forms of a Su tree book as lists of frame elements, both with a 30-point fold
 * band at the right that holds the book title, hall name and date. The back page hangs from the
 * back margin, has a header band above the top margin and is open at its right edge. The son's
 * page hangs from the front margin, starts at the top margin and is closed by an outer line.
 * Elements are added in drawing order, which matters for the text colour and for white strokes
 * over black fills.
 */
#include "styles/su/SuOlderBackPages.h"

#include "styles/su/SuFrameElements.h"

namespace {

using namespace book_frame;
using namespace frame_element;
using namespace su_frame;

FrameLine Outer(const SuFrameValues& v, int x1, int y1, int x2, int y2) {
  return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Pen, v.lineOut};
}

// FoldText takes the width as its glyph size; the height is then set separately, so a column can
// have glyphs taller than they are wide.
FrameText Column(FrameText::Form form, const QString& text, int x, int y, int count, int w, int h) {
  FrameText t = FoldText(text, x, y, w, QString());
  t.form = form;
  t.count = count;
  t.h = h;
  return t;
}

}  // namespace

PageFrame SuOlderBackFrame(const SuFrameValues& v, const SuFramePage& page) {
  PageFrame f;
  // The frame reaches 20 points past the form's width. A margin of 50 and a width of 400 put the
  // right edge at 470 and the fold line at 440.
  const int x0 = v.geometry.backMargin, xr = x0 + v.geometry.frameWidth + 20, xi = xr - 30;
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom, g = v.fishTailY, h = v.hallNameY;
  // The top margin marks the body here, not the frame: the outer rule runs 55 points above it, and
  // the header rule 15 above it closes the header band.
  f.Add(kOuterLeftLine, Outer(v, x0, t - 55, x0, b));
  f.Add(kInnerLeftLine, Thin(v, x0 + 5, t - 50, x0 + 5, b - 5));
  f.Add(kFoldLine, Outer(v, xi, t - 48, xi, b - 7));
  f.Add(kInnerFoldLine, Thin(v, xi - 5, t - 50, xi - 5, b - 5));
  f.Add(kTopOuterRule, Outer(v, x0, t - 55, xr, t - 55));
  f.Add(kTopInnerRule, Thin(v, x0 + 5, t - 50, xr, t - 50));
  f.Add(kBottomOuterRule, Outer(v, x0, b, xr, b));
  f.Add(kBottomInnerRule, Thin(v, x0 + 5, b - 5, xr, b - 5));
  f.Add(kHeaderRule, Thin(v, x0 + 5, t - 15, xi - 5, t - 15));
  // Label boxes depend on the page's flag. With t = 100 and b = 750 their step is 660 / 5 = 132.
  if (page.labelled) AddLabelBoxes(f, v, page, xr - 65, t + 20, (b - t + 10) / 5);
  // Both white strokes keep 3 points inside the fill; the lower one follows the slanted edge, from
  // 25 - 3 = 22 at the fold to 15 - 3 = 12 at the right.
  AddFishTail(f, kUpperFishTail, {POINT{xi, g}, {xr, g}, {xr, g + 15}, {xi, g + 25}},
              WhiteStroke(xi + 1, g + 3, xr, g + 3), WhiteStroke(xi + 1, g + 22, xr, g + 12));
  f.Add(Numbered(kHallRule, 1), Thin(v, xi + 1, h, xr - 1, h));
  f.Add(Numbered(kHallRule, 2), Thin(v, xi + 1, h + 5, xr - 1, h + 5));
  // Glyphs in the band are half as tall again as wide, cut to a whole number: 15 gives 22.
  const int size = v.addressGlyph, tall = int(size * 1.5);
  f.Add(kBookTitle, Column(FrameText::Form::ColumnsSimple, v.bookTitle, xi + 5, t, 100, size, tall));
  // The hall name and the page number form one text, so the number moves down as the hall name
  // grows longer.
  f.Add(kHallName, Column(FrameText::Form::ColumnsSimple,
                                            v.hallName + QStringLiteral("     ") + page.pageNumberNumerals, xi + 5,
                                            g + 30, 100, size, tall));
  f.Add(kDate, Column(FrameText::Form::ColumnsSimple, v.backDate, xi + 5, h + 15, 100, size, tall));
  FrameText address;
  address.form = FrameText::Form::LinePlain;
  address.text = v.address;
  address.x = x0 + 25;
  address.y = v.addressY;
  address.w = address.h = size / 4;
  f.Add(kAddress, address);
  return f;
}

// `page` supplies just the five generation labels; `father` and `member` go into the heading.
PageFrame SuSonLineageFrame(const SuFrameValues& v, const SuFramePage& page, const QString& father,
                            const QString& member) {
  PageFrame f;
  const int x0 = v.geometry.frontMargin, xr = x0 + v.geometry.frameWidth + 20, xi = xr - 30;
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom;
  // With t = 100 and b = 750 the step is 600 / 5 = 120, so the five rows start at 125, 245, 365,
  // 485 and 605.
  const int step = (b - t - 50) / 5;
  auto row = [&](int k) { return t + 25 + k * step; };
  f.Add(kOuterLeftLine, Outer(v, x0, t, x0, b));
  f.Add(kInnerLeftLine, Thin(v, x0 + 5, t + 5, x0 + 5, b - 5));
  f.Add(kFoldLine, Thin(v, xi, t, xi, b));
  f.Add(kOuterRightLine, Outer(v, xr, t, xr, b));
  f.Add(kTopOuterRule, Outer(v, x0, t, xr, t));
  f.Add(kTopInnerRule, Thin(v, x0 + 5, t + 5, xr, t + 5));
  f.Add(kBottomOuterRule, Outer(v, x0, b, xr, b));
  f.Add(kBottomInnerRule, Thin(v, x0 + 5, b - 5, xr, b - 5));
  FrameText heading;
  heading.form = FrameText::Form::Line;
  heading.text = QStringLiteral("%1之子%2").arg(father, member);
  // The heading is converted once it is joined, so both names and the words between them end up in
  // the same script.
  if (v.fan) heading.text = SuFrameValues::Script(heading.text);
  heading.x = x0;
  heading.y = t - 18;
  heading.w = heading.h = v.topTextGlyph;
  f.Add(kHeading, heading);
  // White holds for the labels on their filled boxes. The matching black element after the loop
  // must stay, or the titles that follow would be white on white paper.
  f.Add(kLabelColour, FrameTextColour{QColor(255, 255, 255)});
  for (int k = 0; k < 5; ++k) {
    // A box is 20 points wide and 110 tall, so a step of 120 leaves 10 points between boxes. The
    // label starts 28 points below the top of its box.
    f.Add(Numbered(kLabelBox, k + 1), FrameBox{RECT{xr - 55, row(k), xr - 35, row(k) + 110}, FrameBox::Form::RoundFilled, 100, 1});
    f.Add(Numbered(kLabel, k + 1), Column(FrameText::Form::Vertical, page.labels[size_t(k)], xr - 55, row(k) + 28, 12,
                                              v.bodyGlyph, v.bodyGlyph));
  }
  f.Add(kLabelColourEnd, FrameTextColour{QColor(0, 0, 0)});
  const int size = v.addressGlyph, y2 = row(2), y4 = row(4);
  f.Add(kBookTitle, Column(FrameText::Form::Vertical, v.bookTitle, xi + 5, t + 55, 100, size, size));
  f.Add(kDate, Column(FrameText::Form::Vertical, v.backDate, xi + 5, y2 + 30, 100, size, size));
  f.Add(kHallName, Column(FrameText::Form::Vertical, v.hallName, xi + 5, y4 + 15, 100, size, size));
  // The tail ends at y2 + 25 at its deepest, just above the date column, which starts at y2 + 30.
  f.Add(kFishTail, FrameFill{{{xi, y2}, {xr, y2}, {xr, y2 + 15}, {xi, y2 + 25}}});
  f.Add(kFishTailStroke, WhiteStroke(xi + 1, y2 + 3, xr - 3, y2 + 3));
  f.Add(Numbered(kHallRule, 1), Thin(v, xi + 1, y4, xr - 1, y4));
  f.Add(Numbered(kHallRule, 2), Thin(v, xi + 1, y4 + 5, xr - 1, y4 + 5));
  // The address stands outside the frame, 5 points left of its outer line.
  FrameText address = Column(FrameText::Form::Vertical, v.address, x0 - 5, row(1), 100, size, size);
  address.glyphsBack = 1;
  address.measureSize = size;
  f.Add(kAddress, address);
  return f;
}
