#include "styles/ou/OuTableFrames.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "pages/GlyphWidthPoints.h"
#include "pages/PageNumber.h"
#include "pages/PaperWatch.h"
#include "platform/MarkupData.h"
#include "print/PrintRX.h"
#include "pages/LegibleTextSize.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "styles/ou/OuFrameParts.h"
#include "styles/ou/OuFrames.h"
#include "styles/ou/OuGenerationName.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuStamps.h"

using namespace book_frame;
using namespace frame_element;

namespace {

// A fish tail of the table frame in place of the base frame's, if drawn.
void ReplaceTableTail(PageFrame& f, const FrameElementName& tail, std::vector<POINT> quad, FrameLine stroke1,
                      FrameLine stroke2) {
  if (!f.Replace(tail, FrameFill{std::move(quad)})) return;
  f.Replace(FishTailStroke(tail, 1), stroke1);
  f.Replace(FishTailStroke(tail, 2), stroke2);
}

// How far the table's fish tails reach past the frame's fold side.
constexpr int kTableTailReach = 25;

// The table's fish tails: 55 points deep at the strip's inner side, 25 at
// the fold.
void TableFrameTails(PageFrame& f, const OuFrameValues& v, bool front, FoldPlaces places) {
  const int g = places.fishTailY, h = places.hallNameY;
  if (front) {
    const int x0 = v.geometry.frontMargin - kTableTailReach, x1 = v.geometry.frontMargin + 30;
    ReplaceTableTail(f, kUpperFishTail, {{x0, g}, {x1, g}, {x1, g + 55}, {x0, g + 25}},
                     WhiteStroke(x0 - 2, g + 3, x1 - 1, g + 3), WhiteStroke(x0, g + 22, x1 - 1, g + 51));
    ReplaceTableTail(f, kLowerFishTail, {{x0, h}, {x1, h}, {x1, h - 55}, {x0, h - 25}},
                     WhiteStroke(x0 - 2, h - 3, x1 - 1, h - 3), WhiteStroke(x0, h - 22, x1 - 1, h - 51));
  } else {
    const int b1 = v.geometry.backMargin + v.geometry.frameWidth - 10,
              b2 = v.geometry.backMargin + v.geometry.frameWidth + 20 + kTableTailReach;
    ReplaceTableTail(f, kUpperFishTail, {{b1, g}, {b2, g}, {b2, g + 25}, {b1, g + 55}},
                     WhiteStroke(b1 + 1, g + 3, b2 + 2, g + 3), WhiteStroke(b1 + 1, g + 51, b2, g + 22));
    ReplaceTableTail(f, kLowerFishTail, {{b1, h}, {b2, h}, {b2, h - 25}, {b1, h - 55}},
                     WhiteStroke(b1 + 1, h - 3, b2, h - 3), WhiteStroke(b1 + 1, h - 51, b2, h - 22));
  }
}

FrameText RegisterBlock(const QString& text, int x, int y, int size, int lineGlyphs, int bottom, const QString& face) {
  FrameText t;
  t.form = FrameText::Form::Block;
  t.text = text;
  t.x = x;
  t.y = y;
  t.w = t.h = t.cellWidth = size;
  t.count = lineGlyphs;
  t.bottom = bottom;
  t.face = face;
  return t;
}

FrameLine RegisterRule(int x1, int y1, int x2, int y2, int width) {
  return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Pen, width};
}

}  // namespace

OuFrameValues OuTableFrameValues(const OuFrameValues& v) {
  OuFrameValues t = v;
  t.geometry.frameBottom = v.geometry.frameBottom + 20;  // kBorderBelowFoot
  t.style.headerRule = false;
  t.style.addressInDateFont = true;
  t.style.volumeInBookFont = true;
  // The deeper fish tails: the volume and the date begin 50 points below
  // the upper one's top, or lower for a glyph its slant reaches over, and
  // end above the lower one.
  t.style.volumeBelowTail = ou_frame::TextBelowTail(t, {55, 25, 55}, 50);
  t.style.lowerTailDepth = 55;
  return t;
}

void MakeTableFrame(PageFrame& f, const OuFrameValues& t, const OuFramePage& page, FoldPlaces places) {
  const int top = t.geometry.topMargin, bt = t.geometry.frameBottom;
  f.Remove(kTopBandRule);
  f.Remove(kNameBandRule);
  // The column rules stand 60 and 130 points beyond the inner fold rule on
  // a front page and from the left border on a back page: unmirrored.
  const int base = page.front ? t.geometry.frontMargin + 30 : t.geometry.backMargin;
  PageFrame columns;
  for (int k = 1; k <= 2; ++k) {
    const int x = base + (k == 1 ? 68 : 138);
    columns.Add(Numbered(kColumnRule, k), Thin(t, x, top - 63, x, bt - 8));
  }
  f.InsertBefore(page.front ? kInnerRightLine : kFoldLine, columns);
  TableFrameTails(f, t, page.front, places);
  f.Remove(kFoldPageNumber);
}

namespace {

// The base frame's values fitted for the page's headings, both sides'
// dates reckoned: a page number in Chinese digits follows the date in its
// column rather than going up the strip, so the date need not stop above
// it, and the strip is fitted for the two together.
BookFrameValues TableStrip(const OuFrameValues& t, const QString& pageNumber) {
  BookFrameValues b = t;
  if (t.chineseDigits && !t.noPageNumber) {
    b.frontDate = QStringLiteral("%1 %2").arg(t.frontDate, pageNumber);
    b.backDate = QStringLiteral("%1 %2").arg(t.backDate, pageNumber);
  }
  if (t.chineseDigits) b.noPageNumber = true;
  return ou_frame::FittedStrip(b, t, {55, 25, 55}, 50, pageNumber);
}

// A date the strip cannot hold is left out; the page number after it in
// its column stays.
void KeepNumberOfDate(PageFrame& f, const OuFrameValues& t, const QString& pageNumber) {
  if (!t.chineseDigits || t.noPageNumber) return;
  if (FrameText* date = f.Get<FrameText>(frame_element::kDate)) date->keptWhenLeftOut = pageNumber;
}

}  // namespace

PageFrame OuTableFrontFrame(const OuFrameValues& v, const OuFramePage& page) {
  const OuFrameValues t = OuTableFrameValues(v);
  const BookFrameValues strip = TableStrip(t, page.pageNumber);
  PageFrame f = BookFrontFrame(strip, page.pageNumber);
  KeepNumberOfDate(f, t, page.pageNumber);
  MakeTableFrame(f, t, {true, page.pageNumber, page.generationDate, page.otherSideDate},
                 {strip.fishTailY, strip.hallNameY});
  return f;
}

PageFrame OuTableBackFrame(const OuFrameValues& v, const OuFramePage& page) {
  const OuFrameValues t = OuTableFrameValues(v);
  const BookFrameValues strip = TableStrip(t, page.pageNumber);
  PageFrame f = BookBackFrame(strip, page.pageNumber);
  KeepNumberOfDate(f, t, page.pageNumber);
  MakeTableFrame(f, t, {false, page.pageNumber, page.generationDate, page.otherSideDate},
                 {strip.fishTailY, strip.hallNameY});
  return f;
}

namespace {

// The register's first page opens with a header band of two rows: the
// address from 45 points above the top margin down to the band's first
// rule 10 above it, the generation heading from 5 above it down to the
// second rule 30 under it.
constexpr int kHeaderAddressAboveTop = 45;
constexpr int kHeaderFirstRuleAboveTop = 10;
constexpr int kHeaderHeadingAboveTop = 5;
constexpr int kHeaderSecondRuleBelowTop = 30;

// The register's and the table frame's border stand this far under the
// frame's foot (HIGHT), their page number this far under the border.
constexpr int kBorderBelowFoot = 20;
constexpr int kNumberBelowBorder = 10;
// The register's inner rules stand this far inside its border.
constexpr int kInnerRuleInsideBorder = 5;
// The register's date block ends this far above the top margin.
constexpr int kRegisterDateAboveTop = 60;
// How far the header band's address stands right of the inner left rule,
// and its glyphs and the heading's above the band's rules.
constexpr int kRegisterTextClearOfRule = 3;
// The height of the header's two bands: the address's, from the frame's
// inner top rule to the first band rule, and the heading's, under it.
constexpr int kRegisterBand = 40;

}  // namespace

PageFrame OuHorizontalRegisterFrame(const OuFrameValues& v, const OuRegisterPage& page) {
  const int m = page.front ? v.geometry.frontMargin : v.geometry.backMargin, m2 = m + v.geometry.frameWidth + 20;
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom, bt = b + kBorderBelowFoot;
  PageFrame f;
  f.Add(kOuterLeftLine, RegisterRule(m - 10, t - 55, m - 10, bt, v.lineOut));
  f.Add(kInnerLeftLine, RegisterRule(m - 5, t - 50, m - 5, bt - 5, v.lineInter));
  f.Add(kInnerRightLine, RegisterRule(m2 - 5, t - 50, m2 - 5, bt - 5, v.lineInter));
  f.Add(kOuterRightLine, RegisterRule(m2, t - 55, m2, bt, v.lineOut));
  f.Add(kTopOuterRule, RegisterRule(m - 10, t - 55, m2, t - 55, v.lineOut));
  f.Add(kBottomOuterRule, RegisterRule(m - 10, bt, m2, bt, v.lineOut));
  f.Add(kTopInnerRule, RegisterRule(m - 5, t - 50, m2 - 5, t - 50, v.lineInter));
  f.Add(kBottomInnerRule, RegisterRule(m - 5, bt - kInnerRuleInsideBorder, m2 - 5, bt - kInnerRuleInsideBorder, v.lineInter));
  // The date's last line ends 60 points above the top margin, whatever the
  // date face makes of its glyph height.
  FrameText date = RegisterBlock(page.frontDate, m - 5, t - kRegisterDateAboveTop, v.dateGlyph, 100, b, v.dateFont);
  date.raiseByGlyphHeight = v.dateGlyph;
  // A small top margin leaves less room above: set smaller, on the sheet.
  date.raiseSmallest = SmallestLegibleHalfUnits(v.dpi);
  f.Add(kDate, date);
  if (page.firstPage) {
    f.Add(Numbered(kHeaderBandRule, 1), RegisterRule(m - 5, t - kHeaderFirstRuleAboveTop, m2 - 5,
                                                     t - kHeaderFirstRuleAboveTop, v.lineInter));
    f.Add(Numbered(kHeaderBandRule, 2), RegisterRule(m - 5, t + kHeaderSecondRuleBelowTop, m2 - 5,
                                                     t + kHeaderSecondRuleBelowTop, v.lineInter));
    const int glyph = v.dpi > 0 ? v.addressGlyph * 2 * 72 / v.dpi : 0;
    const int off = ((m2 - m) - glyph * int(page.heading.size())) / 2;
    // The address starts 3 points clear of the inner left rule at M - 5,
    // as a row's text ends clear of its right rule: from the rule itself
    // its first glyph, whose ink a smaller size brings nearer its cell's
    // edge, stood on the rule.
    FrameText address = RegisterBlock(v.address, m - 5 + kRegisterTextClearOfRule, t - kHeaderAddressAboveTop, v.addressGlyph,
                                      page.lineGlyphs, b, v.dateFont);
    FrameText heading = RegisterBlock(page.heading, m + off - 5, t - kHeaderHeadingAboveTop, v.addressGlyph, page.lineGlyphs, b,
                                      v.dateFont);
    // Each stands in its band, 5 points under the rule above it: glyphs
    // taller than the band leaves them ran across the rule under it, and
    // are set smaller, to the smallest legible size at the least.
    for (FrameText* text : {&address, &heading}) {
      text->roomHeight = kRegisterBand - 5 - kRegisterTextClearOfRule;
      text->roomSmallest = SmallestLegibleHalfUnits(v.dpi);
    }
    f.Add(kAddress, address);
    f.Add(kRegisterHeading, heading);
  }
  if (!v.noPageNumber) {
    FrameText number;
    number.text = page.pageNumber;
    number.y = bt + kNumberBelowBorder;
    number.w = number.h = 10;
    if (page.front) {
      number.form = FrameText::Form::LineRight;
      number.x = m2;
      number.glyphsBack = int(page.pageNumber.size());
      number.measureSize = 10;
    } else {
      number.form = FrameText::Form::Line;
      number.x = m - 5;
    }
    f.Add(kFootPageNumber, number);
  }
  return f;
}

QString OuRegisterHeading(const GenealogyData& tree, const PrintConfig& config, int generation) {
  const QString name = tree.GetCachedGenerationName(QString::number(generation));
  return QStringLiteral("第%1代").arg(CBookText(tree, config).FormatGenerationLabel(generation)) +
         BracketedGenerationName(name);
}

namespace {

const QString kTableFront = QStringLiteral("DrawTableFrameFront");
const QString kTableBack = QStringLiteral("DrawTableFrameBack");
const QString kRegister = QStringLiteral("DrawHorizontalRegisterFrame");

OuDecorationSide TableFrameSide(const QString& routine, bool front) {
  return {routine, [routine, front](OuPageRun& run, int) {
            const OuFramePage page{front, run.PageNumberText(),
                                   front ? run.frameValues.frontDate : run.frameValues.backDate,
                                   front ? run.frameValues.backDate : run.frameValues.frontDate};
            PageFrame frame =
                front ? OuTableFrontFrame(run.frameValues, page) : OuTableBackFrame(run.frameValues, page);
            // A PDF page sets the strip's texts a glyph higher than paper
            // does (from their baselines): lowered, the title stays under
            // the frame's top rules, the volume and the hall name clear of
            // the fish tails, as on the other frames.
            if (run.frameValues.pdf) {
              ou_frame::LowerForPdf(frame, {kBookTitle, kVolume, kDate, kHallName});
              ou_frame::TitleBelowTopRules(frame, run.frameValues);
            }
            const PaperWatch::FrameTexts frameTexts(run.rx);
            DrawPageFrame(run.rx, frame, run.flows);
            run.LogFrame(routine, run.frameValues.noPageNumber ? QString() : page.pageNumber);
          }};
}

void DrawRegister(OuPageRun& run) {
  OuRegisterPage page;
  page.front = run.FrontPage();
  page.firstPage = run.sequence.PageIndex() == 1;
  page.pageNumber = PageNumberText(run.sequence.PrintedPageNumber(), PageDigits::Decimal);
  if (page.firstPage) page.heading = OuRegisterHeading(run.tree, run.config, run.values.startGeneration);
  // As typed, and never print markup: the register's block reads a "T" as a
  // line break.
  page.frontDate = EscapeMarkupData(run.values.frontDate);
  page.lineGlyphs = run.values.columnChars;
  const PaperWatch::FrameTexts frameTexts(run.rx);
  DrawPageFrame(run.rx, OuHorizontalRegisterFrame(run.frameValues, page), run.flows);
  run.LogFrame(kRegister, run.frameValues.noPageNumber ? QString() : page.pageNumber);
}

}  // namespace

OuDecoration OuTableFramePair() { return {TableFrameSide(kTableFront, true), TableFrameSide(kTableBack, false)}; }

OuDecoration OuHorizontalRegisterPair() {
  const OuDecorationSide side{kRegister, [](OuPageRun& run, int) { DrawRegister(run); }};
  return {side, side};
}

int OuTableStyleOf(int style, bool tableLayoutTicked) {
  if (style >= 11 && style <= 13) return style;
  return tableLayoutTicked ? 3 : 4;
}

FrameSideReach OuTableFrameReach(int tableStyle, bool outerBorder, bool front) {
  if (tableStyle == 13) return front ? FrameSideReach{kTableTailReach, 0} : FrameSideReach{0, kTableTailReach};
  constexpr int kOuterBorder = 10, kInnerRule = 5;
  return {tableStyle != 3 || outerBorder ? kOuterBorder : kInnerRule, 0};
}

int OuTableFrameBelowFoot(int tableStyle, bool pdf) {
  switch (tableStyle) {
    case 3: return OuStampNumberBelowFoot(OuStampKind::Table, pdf);
    case 11:
    case 12:
    case 13:
      // The register's number, and the table frame's (the book frame's foot
      // number under its border): 10 points under the border, in 10-point
      // digits.
      return kBorderBelowFoot + kNumberBelowBorder + (pdf ? OuPdfLineBelowY(10) : kFootPageNumberCell);
    default: return OuStampNumberBelowFoot(OuStampKind::Table2, pdf);
  }
}

int OuTableFrameAboveTop(int tableStyle, bool dated, int dateGlyph, bool pdf) {
  // The register's date block ends 60 points above the top margin, raised
  // by its glyphs' height: two device units of the surface a size unit.
  if ((tableStyle == 11 || tableStyle == 12) && dated)
    return kRegisterDateAboveTop +
           FullWidthGlyphPoints(dateGlyph, pdf ? CPrintRX::kPdfResolution : CPrintRX::kPrinterResolution);
  return 0;
}

int OuRegisterFootRuleBelowFoot() { return kBorderBelowFoot - kInnerRuleInsideBorder; }

OuDecoration OuTableFrameOfStyle(int style) {
  return style == 11 || style == 12 ? OuHorizontalRegisterPair() : OuTableFramePair();
}
