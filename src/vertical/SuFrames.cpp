#include "vertical/SuFrames.h"

#include <algorithm>
#include <cmath>

#include "print/ColumnGlyphs.h"
#include "print/GlyphWalk.h"
#include "vertical/SuCaptionSize.h"
#include "vertical/SuColumnGeometry.h"

using namespace book_frame;
using namespace frame_element;

namespace su_frame {

int FittedLabelGlyph(int glyph, int boxWidth, int dpi) {
  if (dpi <= 0) return glyph;
  return std::max(1, std::min(glyph, (boxWidth - 2) * dpi / (3 * 72)));
}

int FittedPdfLabelGlyph(int glyph, int boxWidth, int inset, int boxHeight, int chars) {
  // A PDF label's glyph stands a fifth of its size wide and steps 1.2 of
  // that down the box; the column begins a glyph and a half below its top.
  const int across = (boxWidth - inset - 1) * 5;
  const int down = chars > 0 ? int(boxHeight * 5 / (1.2 * (chars + 1.5))) : glyph;
  return std::max(1, std::min({glyph, across, down}));
}

// A label's place (before its raise) stands this far below its band's top
// rule: TOP + 20 under the header rule at TOP - 15, as the brief lineage's
// under its top inner rule.
constexpr int kLabelBelowBandTop = 35;

LabelBoxSpan LabelBoxSpanAt(int bandTop, int geneWidth, int geneHeight, int tall) {
  const int top = bandTop + 20 - LabelBoxRaise(geneWidth);
  return {top, top + tall + geneHeight};
}

bool LabelBoxesOverrunBands(const std::function<LabelBoxSpan(int)>& boxOf, int frameBottom, int outline) {
  return boxOf(0).bottom + outline >= boxOf(1).top - outline || boxOf(4).bottom + outline > frameBottom - 9;
}

int LabelBoxRaise(int geneWidth) {
  // The box keeps 5 points below its band's top rule.
  constexpr int kMostRaise = 25;
  return std::min(geneWidth, kMostRaise);
}

PdfLabelSetting CentredPdfLabel(int glyph, const RECT& box, const QString& label) {
  // A PDF label's glyph stands a fifth of its size wide and high and steps
  // 1.2 of that, rounded up to a point, down its column; a point of the
  // box is left clear on either side and at either end.
  constexpr int kClear = 2;
  const int chars = std::max(1, int(GlyphCount(label.trimmed())));
  const int width = box.right - box.left, height = box.bottom - box.top;
  const auto length = [chars](int size) {
    return (chars - 1) * int(std::ceil(1.2 * size / 5.0)) + size / 5;
  };
  int size = std::max(5, std::min(glyph, (width - 2 * kClear) * 5));
  while (size > 5 && length(size) > height - 2 * kClear) --size;
  PdfLabelSetting s;
  s.size = size;
  s.at = POINT{box.left + (width - size / 5) / 2, box.top + std::max(0, (height - length(size)) / 2)};
  return s;
}

int LabelColumnLength(const QString& label, int glyph, int dpi) {
  // The cell column steps 2.3 sizes (whole dots) per glyph and per space.
  const int steps = CellColumnSteps(label);
  return dpi > 0 ? int(std::ceil(steps * int(2.3 * glyph) * 72.0 / dpi)) : 0;
}

void AddLabelBoxes(PageFrame& f, const SuFrameValues& v, const SuFramePage& page, int innerLeft, int firstY,
                   int step, bool octagons) {
  // The label keeps this much of the inner box clear at either end, off the
  // box's edge and the outline around it.
  constexpr int kLabelMargin = 2;
  const int gw = LabelBoxRaise(v.geneWidth), gh = v.geneHeight, fitted = FittedLabelGlyph(v.geneFontWidth, 25, v.dpi);
  const bool filled = !v.plainLabels;
  if (filled) f.Add(kLabelColour, FrameTextColour{QColor(255, 255, 255)});
  for (int k = 0; k < 5; ++k) {
    const int y = firstY + k * step;
    // The box runs 95 points down (GENE_HEIGHT more) but ends inside its
    // band, its outline clear of the next band's rule: a low page's bands
    // would otherwise take the boxes over one another and the last below
    // the frame's foot.
    const int bandBottom = y - kLabelBelowBandTop + step;
    const int bottom = std::max(y - gw + 1, std::min(y + 95 - gw + gh, bandBottom - 5));
    const RECT inner{innerLeft, y - gw, innerLeft + 25, bottom};
    const RECT outer{innerLeft - 3, y - 3 - gw, innerLeft + 28, bottom + 3};
    if (octagons) {
      f.Add(Numbered(kLabelBox, k + 1), FrameBox{outer, FrameBox::Form::OctagonWhite, 0, 1});
      f.Add(Numbered(kLabelBoxFill, k + 1), FrameBox{inner, FrameBox::Form::OctagonBlack, 0, 1});
    } else {
      if (filled) f.Add(Numbered(kLabelBoxFill, k + 1), FrameBox{inner, FrameBox::Form::RoundFilled, 100, 1});
      f.Add(Numbered(kLabelBox, k + 1), FrameBox{outer, FrameBox::Form::RoundOutline, 100, 1});
    }
    const QString label = page.labels[size_t(k)].trimmed();
    if (v.hideGenerations || label.isEmpty()) continue;
    // A label longer than the box at the configured size (a large
    // GENE_FONT_WIDTH, a generation name after the number) is set smaller
    // until it fits; it is centred in the inner box by its drawn length.
    const int room = inner.bottom - inner.top - 2 * kLabelMargin;
    int gf = fitted;
    while (gf > 1 && LabelColumnLength(label, gf, v.dpi) > room) --gf;
    const int height = LabelColumnLength(label, gf, v.dpi);
    FrameText t;
    t.form = FrameText::Form::Cell;
    t.text = label;
    t.x = innerLeft;
    t.y = std::max(inner.top + kLabelMargin, inner.top + (inner.bottom - inner.top - height) / 2);
    t.step = 15;
    t.count = 12;
    t.w = gf;
    t.h = gf;
    t.cellWidth = 25;
    f.Add(Numbered(kLabel, k + 1), t);
  }
  if (filled) f.Add(kLabelColourEnd, FrameTextColour{QColor(0, 0, 0)});
}

static FrameText CaptionText(const QString& text, int x, int y, int size, const SuFrameValues& v) {
  FrameText t;
  t.form = FrameText::Form::Columns;
  t.text = text;
  t.x = x;
  t.y = y;
  t.step = v.columnStep;
  t.count = SuCaptionColumnCount(text, v.charsPerColumn);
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
  t.y = v.geometry.topMargin - 25;
  t.w = t.h = size / 12;
  f.Add(kTopPageNumber, t);
}

int CaptionSizeWithinMembersStep(const SuFrameValues& v, const QString& caption, int size) {
  // Where the members step by the member spacing, each with a caption of
  // his own beside this one, it keeps within that step as theirs do (the
  // 取消世系 layout sets its members' joined captions so as well).
  if ((v.layoutChoice != 1 && v.layoutChoice != 2 && v.layoutChoice != 6) || v.laidMemberSpacing <= 0) return size;
  return SuCaptionSizeWithinStep(
      caption, size, SuSpacedMemberStep(v.laidMemberSpacing, v.columnStep, SuNameGlyphPoints(v.nameGlyph, v.dpi, v.pdf)));
}

void AddCaption(PageFrame& f, const SuFrameValues& v, const SuFramePage& page, int columnRight, int shiftedX) {
  if (!page.ShowsCaption()) return;
  const int y = v.geometry.topMargin + v.titleHeight;
  const int ruleY = SuHeaderRuleY(v.geometry.topMargin);
  const int size =
      CaptionSizeWithinMembersStep(v, page.caption, SuCaptionFittedSize(page.caption, v.topTextGlyph, y - 55, ruleY));
  const bool split = v.topRank && v.layoutChoice == 0;
  if (split) {
    f.Add(kTopCaption, CaptionText(page.caption, columnRight + v.topShift - 10, y - 55, size, v));
    const int second = SuCaptionFittedSize(page.secondCaption, v.topTextGlyph * 4 / 5, y - 43, ruleY);
    f.Add(kSecondCaption, CaptionText(page.secondCaption, columnRight + v.topShift - 20, y - 43, second, v));
  } else {
    const int x = page.captionMode == 2 ? shiftedX : columnRight + v.topShift - 10;
    f.Add(kTopCaption, CaptionText(page.caption, x, y - 55, size, v));
  }
  AddTopPageNumber(f, v, page, columnRight, v.topTextGlyph);
}

}  // namespace su_frame

using namespace su_frame;

namespace {

// The base frame of a Su page: its volume and the date after it begin
// where the upper fish tail's long side ends, so that the volume's first
// glyph stands clear of the tail's point.
BookFrameValues SuBase(const SuFrameValues& v) {
  BookFrameValues b = v;
  b.style.volumeBelowTail = 28;
  b.style.fitFoldStrip = true;
  b.style.foldStripFitted = v.foldStripFitted;
  return b;
}

// The book's base frame with the Su page's caption, hung on the first
// member column `columnRight`, drawn after the verticals, and its label
// boxes (the inner boxes' left edge at `labelsLeft`) after the rules.
PageFrame WithCaptionAndLabels(PageFrame f, const SuFrameValues& v, const SuFramePage& page, int columnRight,
                               int shiftedX, int labelsLeft) {
  PageFrame caption;
  AddCaption(caption, v, page, columnRight, shiftedX);
  f.InsertBefore(kTopOuterRule, caption);
  if (page.labelled) {
    PageFrame labels;
    AddLabelBoxes(labels, v, page, labelsLeft, v.geometry.topMargin + 20, v.BandStep());
    f.InsertBefore(kAddress, labels);
  }
  return f;
}

}  // namespace

SuFrameValues SuFoldStripFitted(const SuFrameValues& v, const QString& pageNumber) {
  SuFrameValues fitted = v;
  const BookFrameValues base = WithBookFoldStripFit(SuBase(v), pageNumber);
  static_cast<BookFrameValues&>(fitted) = base;
  fitted.style = v.style;
  fitted.style.foldStripScale = base.style.foldStripScale;
  fitted.foldStripFitted = true;
  return fitted;
}

PageFrame SuFrontFrame(const SuFrameValues& v, const SuFramePage& page) {
  const int outerRightLine = v.geometry.frontMargin + v.geometry.frameWidth + 20;
  return WithCaptionAndLabels(BookFrontFrame(SuBase(v), page.pageNumber), v, page, v.FrontTextRight(),
                              v.geometry.frontMargin + v.geometry.frameWidth + 2 - v.memberSpacing + v.topShift,
                              outerRightLine - 40);
}

PageFrame SuBackFrame(const SuFrameValues& v, const SuFramePage& page) {
  const int foldLine = v.geometry.backMargin + v.geometry.frameWidth - 10;
  return WithCaptionAndLabels(BookBackFrame(SuBase(v), page.pageNumber), v, page, v.BackTextRight(),
                              v.geometry.backMargin + v.geometry.frameWidth - 18 - v.memberSpacing + v.topShift - 10,
                              foldLine + 30 - 70);
}
