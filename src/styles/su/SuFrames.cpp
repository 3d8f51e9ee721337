/*
 * Composes the base front and back pages as ordered lists of named elements. Each page starts with
 * its vertical lines and caption, goes on to the horizontal rules, labels and address, and ends
 * with the fold strip from book title to hall name. Nothing is drawn here: positions are worked
 * out from the frame values, and the list order decides what lies over what. The variants look
 * elements up by name and insert before them, so renaming or reordering an element affects them
 * too.
 */
#include "styles/su/SuFrames.h"

#include <algorithm>

namespace su_frame {

// SuDataFrame turns some of these lines into Pen strokes by changing the stroke alone, so they
// keep lineOut.
FrameLine Thick(const SuFrameValues& v, int x1, int y1, int x2, int y2) {
  return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Thick, v.lineOut};
}

FrameLine Thin(const SuFrameValues& v, int x1, int y1, int x2, int y2) {
  return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Pen, v.lineInter};
}

FrameLine WhiteStroke(int x1, int y1, int x2, int y2) { return {{x1, y1}, {x2, y2}, FrameLine::Stroke::White, 10}; }

FrameText FoldText(const QString& text, int x, int y, int size, const QString& face) {
  FrameText t;
  t.form = FrameText::Form::Vertical;
  t.text = text;
  t.x = x;
  t.y = y;
  t.step = 15;
  t.count = 100;
  t.w = size;
  // Half as tall again as wide, cut to a whole number: size 15 gives 22.
  t.h = int(size * 1.5);
  t.face = face;
  return t;
}

int PdfBelowRule(int ruleBottom, int y, int size) {
  // The first division drops the remainder and the 99 rounds the second one up: size 12 gives 2,
  // then (176 + 99) / 100 = 2. With ruleBottom 100 the result is then at least 103.
  const int cellAscent = (size / 5 * 88 + 99) / 100;
  return std::max(y, ruleBottom + 1 + cellAscent);
}

void AddLabelBoxes(PageFrame& f, const SuFrameValues& v, const SuFramePage& page, int innerLeft, int firstY,
                   int step, bool octagons, int glyphStep) {
  const int gw = v.geneWidth, gh = v.geneHeight, gf = v.geneFontWidth;
  const bool filled = !v.plainLabels;
  if (filled) f.Add(QStringLiteral("label colour"), FrameTextColour{QColor(255, 255, 255)});
  for (int k = 0; k < 5; ++k) {
    const int y = firstY + k * step;
    const QString n = QString::number(k + 1);
    const RECT inner{innerLeft, y - gw, innerLeft + 25, y + 95 - gw + gh};
    const RECT outer{innerLeft - 3, y - 3 - gw, innerLeft + 28, y + 98 - gw + gh};
    if (octagons) {
      // The white outer octagon must come before the black inner one, which leaves a 3 point rim;
      // the other way round the white would cover the black.
      f.Add(QStringLiteral("label box ") + n, FrameBox{outer, FrameBox::Form::OctagonWhite, 0, 1});
      f.Add(QStringLiteral("label box fill ") + n, FrameBox{inner, FrameBox::Form::OctagonBlack, 0, 1});
    } else {
      if (filled) f.Add(QStringLiteral("label box fill ") + n, FrameBox{inner, FrameBox::Form::RoundFilled, 100, 1});
      f.Add(QStringLiteral("label box ") + n, FrameBox{outer, FrameBox::Form::RoundOutline, 100, 1});
    }
    const QString label = page.labels[size_t(k)].trimmed();
    // The box is already added by now, so a band without a label still shows an empty box.
    if (v.hideGenerations || label.isEmpty()) continue;
    // The label is centred in the inner box: its height is the glyph step
    // times its length.
    const int chars = int(label.size());
    // The product stays fractional until the end: gf 10 at 96 dpi with 2 characters is 23 * 72 /
    // 96 * 2 = 34.5, cut to 34. With gh 5 the label then starts (100 - 34) / 2 = 33 points below
    // the box's top; a label taller than the box starts above it.
    const int height = glyphStep > 0 ? glyphStep * chars : v.dpi > 0 ? int(gf * 2.3 * 72 / v.dpi * chars) : 0;
    FrameText t;
    t.form = FrameText::Form::Cell;
    t.text = label;
    t.x = innerLeft;
    t.y = y - gw + (gh + 95 - height) / 2;
    t.step = 15;
    t.count = 12;
    t.w = gf;
    t.h = gf;
    t.cellWidth = 25;
    f.Add(QStringLiteral("label ") + n, t);
  }
  // Without this the texts that follow, the address first, would stay white.
  if (filled) f.Add(QStringLiteral("label colour end"), FrameTextColour{QColor(0, 0, 0)});
}

void AddFishTail(PageFrame& f, const QString& name, std::array<POINT, 4> quad, FrameLine stroke1,
                 FrameLine stroke2) {
  f.Add(name, FrameFill{{quad.begin(), quad.end()}});
  f.Add(name + QStringLiteral(" stroke 1"), stroke1);
  f.Add(name + QStringLiteral(" stroke 2"), stroke2);
}

int VolumeLength(const SuFrameValues& v) {
  // The glyph length is cut to whole numbers twice: glyph 10 at 96 dpi gives 22, then 22 * 72 / 96
  // = 16, so a volume of 3 characters takes 48. The date is placed by this length; with no dpi it
  // starts level with the volume.
  const int perGlyph = v.dpi > 0 ? int(v.volumeGlyph * 1.5 * 1.5) * 72 / v.dpi : 0;
  return perGlyph * int(v.volume.size());
}

static FrameText CaptionText(const QString& text, int x, int y, int size, const SuFrameValues& v) {
  FrameText t;
  t.form = FrameText::Form::Columns;
  t.text = text;
  t.x = x;
  t.y = y;
  t.step = v.columnStep;
  t.count = v.charsPerColumn;
  t.w = size;
  t.h = size;
  return t;
}

// The top caption and the head's page number, right of the first member
// column (`columnRight`); `shiftedX` is where the caption of a page opened
// one member spacing to the left stands.
void AddTopPageNumber(PageFrame& f, const SuFrameValues& v, const SuFramePage& page, int columnRight, int size) {
  if (!v.topPageNumber || v.layoutChoice != 0 || page.topPageNumber.isEmpty()) return;
  FrameText t;
  t.form = FrameText::Form::LineHeavy;
  t.text = page.topPageNumber;
  t.x = columnRight - 10;
  t.y = v.top - 25;
  t.w = t.h = size / 12;
  f.Add(QStringLiteral("top page number"), t);
}

void AddCaption(PageFrame& f, const SuFrameValues& v, const SuFramePage& page, int columnRight, int shiftedX) {
  // Leaving here also skips the head's page number, which appears only together with a caption.
  if (!page.ShowsCaption()) return;
  const int size = v.topTextGlyph;
  const int y = v.top + v.titleHeight;
  // In the split form the second caption stands 10 points left of the first and 12 lower, at four
  // fifths of its size (20 gives 16), and captionMode 2 no longer moves anything.
  const bool split = v.topRank && v.layoutChoice == 0;
  if (split) {
    f.Add(QStringLiteral("top caption"), CaptionText(page.caption, columnRight + v.topShift - 10, y - 55, size, v));
    f.Add(QStringLiteral("second caption"),
          CaptionText(page.secondCaption, columnRight + v.topShift - 20, y - 43, size * 4 / 5, v));
  } else {
    const int x = page.captionMode == 2 ? shiftedX : columnRight + v.topShift - 10;
    f.Add(QStringLiteral("top caption"), CaptionText(page.caption, x, y - 55, size, v));
  }
  AddTopPageNumber(f, v, page, columnRight, size);
}

}  // namespace su_frame

namespace {

using namespace su_frame;

FrameText FootPageNumber(const SuFramePage& page, int x, bool rightAligned) {
  FrameText t;
  t.form = rightAligned ? FrameText::Form::LineRight : FrameText::Form::Line;
  t.text = page.pageNumber;
  t.x = x;
  t.w = t.h = 10;
  return t;
}

FrameText FoldPageNumber(const SuFrameValues& v, const SuFramePage& page, int x, int y) {
  FrameText t;
  t.form = FrameText::Form::Upward;
  t.text = page.pageNumber;
  t.x = x;
  t.y = y;
  t.step = 15;
  t.count = 100;
  t.w = t.h = v.dateGlyph;
  t.bottom = v.width;
  t.face = v.dateFont;
  return t;
}

// A fold-strip text of the front page: its right edge 5 points left of the
// fold line, whatever its face's glyph width.
FrameText FrontFoldText(const QString& text, int x1, int y, int size, const QString& face, int limitY) {
  // x is the text's right edge; glyphsBack then sets it back by one glyph measured at `size`. The
  // back page's strip texts run away from their fold line and need no such step.
  FrameText t = FoldText(text, x1 - 5, y, size, face);
  t.glyphsBack = 1;
  t.measureSize = size;
  t.limitY = limitY;
  return t;
}

}  // namespace

PageFrame SuFrontFrame(const SuFrameValues& v, const SuFramePage& page) {
  PageFrame f;
  const int top = v.top, hight = v.hight;
  // The strip runs from x0 to the fold line x1 and is 55 points wide. With left 50 and width 400,
  // x0 is 25, x1 is 80 and the outer right line x2 is 470.
  const int x0 = v.left - 25, x1 = v.left + 30, x2 = v.left + v.width + 20;
  // Stops 2 points inside the inner rules, while the outer right line reaches the outer ones, so
  // the horizontals run on unbroken into the strip.
  f.Add(QStringLiteral("fold line"), Thick(v, x1, top - 61, x1, hight - 10));
  f.Add(QStringLiteral("inner fold line"), Thin(v, x1 + 8, top - 63, x1 + 8, hight - 8));
  f.Add(QStringLiteral("inner right line"), Thin(v, x2 - 8, top - 63, x2 - 8, hight - 8));
  f.Add(QStringLiteral("outer right line"), Thick(v, x2, top - 71, x2, hight));
  // The caption's place ahead of the top outer rule matters: AddAddressColumn inserts its strip
  // rule before the caption, or before that rule when there is none.
  AddCaption(f, v, page, v.FrontTextRight(), v.left + v.width + 2 - v.memberSpacing + v.topShift);
  f.Add(QStringLiteral("top outer rule"), Thick(v, x0, top - 71, x2, top - 71));
  f.Add(QStringLiteral("top inner rule"), Thin(v, x0, top - 63, x2 - 8, top - 63));
  f.Add(QStringLiteral("header rule"), Thin(v, x1 + 8, top - 15, x2 - 8, top - 15));
  f.Add(QStringLiteral("bottom outer rule"), Thick(v, x0, hight, x2, hight));
  f.Add(QStringLiteral("bottom inner rule"), Thin(v, x0, hight - 8, x2 - 8, hight - 8));
  // The outer boxes end at x2 - 12, 4 points short of the inner right line.
  if (page.labelled) AddLabelBoxes(f, v, page, x2 - 40, top + 20, v.BandStep());
  f.Add(QStringLiteral("address"), FoldText(v.address, x2 + 5, v.addressY, v.addressGlyph, QString()));

  const int g = v.fishTailY, h = v.hallNameY;
  // Each strip text is limited by the piece below it: the title by the upper fish tail, volume and
  // date by the hall name's start, the hall name by the bottom inner rule.
  f.Add(QStringLiteral("book title"),
        FrontFoldText(v.bookTitle, x1, top + v.bookNameOffset - 40, v.bookNameGlyph, v.bookNameFont, g));
  // The lower edge slopes from 28 points deep at the fold line to 15 at the outer side, and the
  // second white stroke follows it just inside. The lower tail is the same shape turned upwards
  // from h.
  AddFishTail(f, QStringLiteral("upper fish tail"), {POINT{x0, g}, {x1, g}, {x1, g + 28}, {x0, g + 15}},
              WhiteStroke(x0 - 2, g + 3, x1 - 1, g + 3), WhiteStroke(x0, g + 12, x1 - 1, g + 24));
  f.Add(QStringLiteral("volume"), FrontFoldText(v.volume, x1, g + 25, v.volumeGlyph, v.dateFont, h));
  FrameText date = FrontFoldText(v.frontDate, x1, g + VolumeLength(v) + 25, v.dateGlyph, v.dateFont, h);
  if (!v.chineseDigits) {
    if (!v.noPageNumber) {
      FrameText foot = FootPageNumber(page, v.pageNumberLeft ? x1 : x2, !v.pageNumberLeft);
      foot.y = hight + 10;
      // Set back one glyph for each character, so a number of two digits moves two glyph widths at
      // size 10.
      foot.glyphsBack = int(page.pageNumber.size());
      foot.measureSize = 10;
      f.Add(QStringLiteral("foot page number"), foot);
    }
    f.Add(QStringLiteral("date"), date);
  } else {
    f.Add(QStringLiteral("date"), date);
    if (!v.noPageNumber) {
      // The lower tail reaches up to h - 28, so with two tails the number starts 8 points above
      // it.
      FrameText fold = FoldPageNumber(v, page, x1 - 5, v.doubleFish ? h - 36 : h);
      fold.glyphsBack = 1;
      fold.measureSize = v.dateGlyph;
      f.Add(QStringLiteral("fold page number"), fold);
    }
  }
  if (v.doubleFish)
    AddFishTail(f, QStringLiteral("lower fish tail"), {POINT{x0, h}, {x1, h}, {x1, h - 28}, {x0, h - 15}},
                WhiteStroke(x0 - 2, h - 3, x1 - 1, h - 3), WhiteStroke(x0, h - 12, x1 - 1, h - 24));
  f.Add(QStringLiteral("hall name"), FrontFoldText(v.hallName, x1, h, v.hallGlyph, v.hallFont, hight - 8));
  return f;
}

PageFrame SuBackFrame(const SuFrameValues& v, const SuFramePage& page) {
  PageFrame f;
  const int t = v.top, b = v.hight;
  // The front page mirrored, with the fold on the right. With right 50 and width 400, xr is 470
  // and the fold line xi is 440; the strip runs on to xr + 25 = 495, again 55 points wide.
  const int x0 = v.right, xr = x0 + v.width + 20, xi = xr - 30;
  f.Add(QStringLiteral("outer left line"), Thick(v, x0, t - 71, x0, b));
  f.Add(QStringLiteral("inner left line"), Thin(v, x0 + 8, t - 63, x0 + 8, b - 8));
  f.Add(QStringLiteral("fold line"), Thick(v, xi, t - 61, xi, b - 10));
  f.Add(QStringLiteral("inner fold line"), Thin(v, xi - 8, t - 63, xi - 8, b - 8));
  AddCaption(f, v, page, v.BackTextRight(), x0 + v.width - 18 - v.memberSpacing + v.topShift - 10);
  f.Add(QStringLiteral("top outer rule"), Thick(v, x0, t - 71, xr + 25, t - 71));
  f.Add(QStringLiteral("top inner rule"), Thin(v, x0 + 8, t - 63, xr + 25, t - 63));
  f.Add(QStringLiteral("header rule"), Thin(v, x0 + 8, t - 15, xi - 8, t - 15));
  f.Add(QStringLiteral("bottom outer rule"), Thick(v, x0, b, xr + 25, b));
  f.Add(QStringLiteral("bottom inner rule"), Thin(v, x0 + 8, b - 8, xr + 25, b - 8));
  if (page.labelled) AddLabelBoxes(f, v, page, xr - 70, t + 20, v.BandStep());
  FrameText address = FoldText(v.address, x0 - 5, v.addressY, v.addressGlyph, QString());
  // The address stands outside the frame on the left, so it is set back a glyph to end 5 points
  // short of the outer line.
  address.glyphsBack = 1;
  address.measureSize = v.addressGlyph;
  f.Add(QStringLiteral("address"), address);

  const int fy = v.fishTailY, h = v.hallNameY;
  FrameText title = FoldText(v.bookTitle, xi + 5, t + v.bookNameOffset - 40, v.bookNameGlyph, v.bookNameFont);
  title.limitY = fy;
  f.Add(QStringLiteral("book title"), title);
  AddFishTail(f, QStringLiteral("upper fish tail"), {POINT{xi, fy}, {xr + 25, fy}, {xr + 25, fy + 15}, {xi, fy + 28}},
              WhiteStroke(xi + 1, fy + 3, xr + 27, fy + 3), WhiteStroke(xi + 1, fy + 24, xr + 25, fy + 12));
  FrameText volume = FoldText(v.volume, xi + 5, fy + 25, v.volumeGlyph, v.dateFont);
  volume.limitY = h;
  f.Add(QStringLiteral("volume"), volume);
  FrameText date = FoldText(v.backDate, xi + 5, fy + VolumeLength(v) + 25, v.dateGlyph, v.dateFont);
  date.limitY = h;
  if (!v.chineseDigits) {
    if (!v.noPageNumber) {
      // pageNumberLeft really means the fold side: the number goes to the fold line on both pages,
      // which is the right-hand one here, and otherwise to the outer edge.
      FrameText foot = FootPageNumber(page, v.pageNumberLeft ? xi : x0, v.pageNumberLeft);
      foot.y = b + 10;
      f.Add(QStringLiteral("foot page number"), foot);
    }
    f.Add(QStringLiteral("date"), date);
  } else {
    f.Add(QStringLiteral("date"), date);
    if (!v.noPageNumber)
      f.Add(QStringLiteral("fold page number"), FoldPageNumber(v, page, xi + 5, v.doubleFish ? h - 36 : h));
  }
  if (v.doubleFish)
    AddFishTail(f, QStringLiteral("lower fish tail"), {POINT{xi, h}, {xr + 25, h}, {xr + 25, h - 15}, {xi, h - 28}},
                WhiteStroke(xi + 1, h - 3, xr + 25, h - 3), WhiteStroke(xi + 1, h - 24, xr + 25, h - 12));
  FrameText hall = FoldText(v.hallName, xi + 5, h, v.hallGlyph, v.hallFont);
  hall.limitY = b - 8;
  f.Add(QStringLiteral("hall name"), hall);
  return f;
}
