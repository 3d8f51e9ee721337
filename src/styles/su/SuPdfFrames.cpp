#include "styles/su/SuPdfFrames.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "flows/MemberFlowServices.h"
#include "pages/PageNumber.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "vertical/SuCaptionSize.h"
#include "vertical/SuColumnGeometry.h"
#include "vertical/SuLayoutContext.h"
#include "print/GlyphWalk.h"

namespace {

using namespace book_frame;
using namespace frame_element;
using namespace su_frame;

// On a PDF page every thin line comes out 1 point wide and the fold line 3
// points, whatever the configuration's widths.
FrameLine PdfThin(int x1, int y1, int x2, int y2) { return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Pen, 10}; }
FrameLine PdfThick(int x1, int y1, int x2, int y2) { return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Thick, 20}; }

// The y of a fold-strip text that heads the strip: clear of the inner top
// rule (2 points wide at TOP - 63).
int BelowTopRules(const SuFrameValues& v, int y, int size) { return PdfBelowRule(v.geometry.topMargin - 62, y, size); }

FrameText CaptionColumns(const QString& text, int x, int y, int step, int count, int size) {
  FrameText t;
  t.form = FrameText::Form::ColumnsPhoto;
  t.text = text;
  t.x = x;
  t.y = y;
  t.step = step;
  t.count = count;
  t.w = t.h = size;
  return t;
}

// The caption over the first member column and the head's page number:
// `form` sets the columns `step` apart from `y`.
struct CaptionPlace {
  int y;
  int step;
  FrameText::Form form;
};

void AddPdfCaption(PageFrame& f, const SuFrameValues& v, const SuFramePage& page, int columnRight,
                   CaptionPlace at) {
  if (!page.labelled || page.nothingCarried) return;
  const int size = v.topTextGlyph;
  const int ruleY = SuHeaderRuleY(v.geometry.topMargin);
  FrameText caption = CaptionColumns(page.caption, columnRight + v.topShift - 10, at.y - 55, at.step,
                                     SuCaptionColumnCount(page.caption, v.charsPerColumn),
                                     CaptionSizeWithinMembersStep(
                                         v, page.caption, SuCaptionFittedSize(page.caption, size, at.y - 55, ruleY)));
  caption.form = at.form;
  f.Add(kTopCaption, caption);
  if (!page.secondCaption.isEmpty()) {
    FrameText second =
        CaptionColumns(page.secondCaption, columnRight + v.topShift - 20, at.y - 43, at.step,
                       SuCaptionColumnCount(page.secondCaption, v.charsPerColumn),
                       SuCaptionFittedSize(page.secondCaption, size * 4 / 5, at.y - 43, ruleY));
    second.form = at.form;
    f.Add(kSecondCaption, second);
  }
  AddTopPageNumber(f, v, page, columnRight, size);
}

// The five reverse-video label boxes, 20 points wide, from `left`; the
// data-simple body rules the bands between them.
void AddPdfLabels(PageFrame& f, const SuFrameValues& v, const SuFramePage& page, int left, SuPdfBody body,
                  int ruleLeft, int ruleRight) {
  const int step = v.BandStep();
  for (int k = 0; k < 5; ++k) {
    // The brief lineage's labels stand by its raised bands, as on paper.
    const int y = v.BriefLineage() ? v.BriefLineageLabelY(k) : v.geometry.topMargin + 20 + k * step;
    const int raise = LabelBoxRaise(v.geneWidth);
    // A box ends above its band's foot (the next band's rule, the last
    // band's the frame's inner foot rule): on a page too low for the bands
    // to hold their boxes it is set shorter, its label smaller to fit it,
    // rather than over the next box and past the frame's foot.
    constexpr int kBandFootClear = 2;
    const int bandFoot = v.geometry.topMargin - 15 + (k + 1) * step - kBandFootClear;
    const int top = y - raise;
    const int bottom = v.BriefLineage() ? y + 65 - raise + v.geneHeight
                                        : std::min(y + 65 - raise + v.geneHeight, bandFoot);
    f.Add(Numbered(kLabelBox, k + 1),
          FrameLabelBox{{{left, top}, {left + 20, top}, {left + 20, bottom}, {left, bottom}, {left, top}, {left + 20, top}},
                        FittedPdfLabelGlyph(v.geneFontWidth, 20, 5, bottom - top,
                                            int(page.labels[size_t(k)].trimmed().size())),
                        page.labels[size_t(k)], std::nullopt});
    if (body == SuPdfBody::DataSimple && k < 4) {
      const int ry = v.geometry.topMargin - 15 + (k + 1) * step;
      f.Add(Numbered(kBandRule, k + 1), PdfThin(ruleLeft, ry, ruleRight, ry));
    }
  }
}

// The 资料分支 pages rule their five bands whatever the labels.
void AddBranchBandRules(PageFrame& f, const SuFrameValues& v, SuPdfBody body, int left, int right) {
  if ((body != SuPdfBody::Style && body != SuPdfBody::First) || v.layoutChoice != 2) return;
  for (int k = 1; k <= 4; ++k) {
    const int y = v.geometry.topMargin - 15 + k * v.BandStep();
    f.Add(Numbered(kBandRule, k), PdfThin(left, y, right, y));
  }
}

FrameText PdfFoldText(const QString& text, int x, int y, int size, const QString& face) {
  return FoldText(text, x, y, size, face);
}

// How far the date's first place stands below the volume's: the volume's
// length, and where the date's glyphs are the larger, as much again as its
// first glyph reaches higher above its place than the volume's does, so
// that it starts below the volume's last glyph rather than over it. The
// strip's measure and every face's date reckon with this one length.
int PdfVolumeLength(const SuFrameValues& v) {
  if (v.volume.isEmpty()) return 0;
  const int length = int(GlyphCount(v.volume)) * PdfGlyphWidth(v.volumeGlyph);
  // Both first glyphs reach 0.88 of a glyph above their places.
  const int wider = PdfGlyphWidth(v.dateGlyph) - PdfGlyphWidth(v.volumeGlyph);
  return length + (wider > 0 ? (wider * 88 + 99) / 100 : 0);
}

// How deep a PDF fish tail reaches along the fold line.
constexpr int kPdfTailDepth = 55;

// Where the texts under the upper fish tail must end: 2 points above the
// lower fish tail (55 points up from the hall name's place) or, with none,
// above the hall name's first glyph, set `hallOffset` below its place, or
// with no hall name above its place, where the strip's foot leaves it.
int UnderTailLimit(const SuFrameValues& v, int hallOffset) {
  const int h = v.hallNameY;
  if (v.doubleFish) return h - kPdfTailDepth - 2;
  return (v.hallName.isEmpty() ? h : h + hallOffset - PdfCellAscent(v.hallGlyph)) - 2;
}

// How far a PDF fold column's first glyph stands above its y: 0.88 of a
// glyph, in whole points rounded down, so that a column reckoned by it
// ends less than a point past its reckoned end, inside the gap kept there.
int PdfAscentDown(int size) { return PdfGlyphWidth(size) * 88 / 100; }

// The y limit of a PDF fold text whose glyphs are to end by `end`: the cut
// counts glyphs from y.
int PdfLimitFor(int end, int size) { return end + PdfAscentDown(size); }

// A glyph's step as the cut of a limited fold text counts it: the printer's
// whole dots of 2.25 sizes at the PDF resolution, in whole points, a point
// or so more than the fifth of the size the PDF face steps. Reckoned in
// these, a text the places leave room for is drawn whole.
int PdfCutStep(int size) { return int(size * 1.5 * 1.5) * 72 / CPrintRX::kPdfResolution; }

// A fold text under the fish tail that must end by `end`: the volume or
// date the strip cannot hold even with its pieces moved is left out whole,
// never cut to a part that reads as another, and reported by its own
// heading's `field` (the places are the run's, no setting of theirs would
// make room); a text that would start below its limit starts just above it.
FrameText UnderTailText(const QString& text, int x, int y, int size, const QString& face, int end,
                        const char16_t* field) {
  const int limit = PdfLimitFor(end, size);
  FrameText t = PdfFoldText(text, x, std::min(y, limit - 1), size, face);
  t.limitY = limit;
  t.wholeOrNone = true;
  t.cutBy = QString::fromUtf16(field);
  return t;
}

// With Chinese page digits the number follows the date after a blank.
QString DateWithNumber(const SuFrameValues& v, const QString& date, const SuFramePage& page) {
  if (!v.chineseDigits || v.noPageNumber) return date;
  return date + u' ' + page.pageNumber;
}

// The date column under the tail, its page number kept where the date is
// left out: a page that shows no number while the book counts it sends a
// reader's marks to a page he cannot find.
FrameText DateUnderTail(const SuFrameValues& v, const QString& date, const SuFramePage& page, int x, int y, int end,
                        const char16_t* field) {
  FrameText t = UnderTailText(DateWithNumber(v, date, page), x, y, v.dateGlyph, v.dateFont, end, field);
  if (v.chineseDigits && !v.noPageNumber) t.keptWhenLeftOut = page.pageNumber;
  return t;
}

// The date column a page sets under its volume: the face's date, with a
// Chinese page number after it; the frame-only pages set that number alone
// in its place, or the date unless the generations are hidden.
QString DateColumn(const SuFrameValues& v, const SuFramePage& page, bool front, bool frameOnly) {
  const QString date = front ? v.frontDate : v.backDate;
  if (!frameOnly) return DateWithNumber(v, date, page);
  if (v.chineseDigits && !v.noPageNumber) return page.pageNumber;
  return v.hideGenerations ? QString() : date;
}

}  // namespace

namespace {

// The room a PDF page's fold strip leaves its texts across: the 30 points
// from the frame's edge to the fold line, less the 5 they keep from that
// line (a front page sets them back from it by their width, a back page's
// start 5 points past it).
constexpr int kPdfFoldTextRoom = 30 - 5;

// How a PDF page's fold strip sets its pieces for the headings it prints.
FoldColumnMeasure SuPdfFoldMeasure(const SuFrameValues& v, const QString& date) {
  FoldColumnMeasure m;
  const int titleY = BelowTopRules(v, v.geometry.topMargin + v.bookNameOffset - 40, v.bookNameGlyph);
  m.titleTop = titleY - PdfCellAscent(v.bookNameGlyph);
  m.titleAdvance = PdfGlyphWidth(v.bookNameGlyph);
  // The hall name's first glyph reaches its cell's ascent above h + 30.
  m.hallBelowPlace = 30 - PdfCellAscent(v.hallGlyph);
  m.hallAdvance = PdfGlyphWidth(v.hallGlyph);
  m.foot = v.geometry.frameBottom - 8;
  m.gap = 2;
  // The volume from 65 points below the fish tail, the date after it; they
  // end above the lower fish tail's 55 points where there is one, else
  // above the hall name's first glyph.
  const int volumeEnd = 65 - PdfAscentDown(v.volumeGlyph) + int(GlyphCount(v.volume)) * PdfCutStep(v.volumeGlyph);
  // A blank (before a Chinese page number) steps down a glyph's height.
  const int blanks = int(date.count(u' '));
  const int blankStep = std::max(PdfCutStep(v.dateGlyph), int(v.dateGlyph * 1.5) / 5);
  const int dateEnd = 65 + PdfVolumeLength(v) - PdfAscentDown(v.dateGlyph) +
                      (int(GlyphCount(date)) - blanks) * PdfCutStep(v.dateGlyph) + blanks * blankStep;
  // With no volume or date the upper fish tail itself, 55 points deep,
  // still stands above the piece below it.
  const int underTexts =
      std::max({kPdfTailDepth, v.volume.isEmpty() ? 0 : volumeEnd, date.isEmpty() ? 0 : dateEnd});
  // The measure keeps the fish tail and the hall name's place underTail +
  // gap + hallBelowPlace apart: reckoned from the top of the piece below
  // the texts, the lower fish tail 55 points above that place, else the
  // hall name's first glyph hallBelowPlace below it (a large glyph's cell
  // reaching above it), else, with no hall name, the foot at that place.
  const int belowPlaceToPiece =
      v.doubleFish ? kPdfTailDepth : v.hallName.isEmpty() ? 0 : -m.hallBelowPlace;
  m.underTail = underTexts + belowPlaceToPiece - m.hallBelowPlace;
  m.tailRises = true;
  return m;
}

}  // namespace

FoldPlaces SuPdfFoldPlaces(const SuFrameValues& v, const QString& date) {
  return FoldPlacesForMeasure({v.fishTailY, v.hallNameY}, SuPdfFoldMeasure(v, date), int(GlyphCount(v.bookTitle)),
                              int(GlyphCount(v.hallName)));
}

SuFrameValues SuPdfFoldFitted(const SuFrameValues& v, const SuFramePage& page, bool front, bool frameOnly) {
  const FoldStripFit fit = FitHoldableHeadings(v, [&](const BookFrameValues& z) {
    const int titleGlyphs = int(GlyphCount(z.bookTitle)), hallGlyphs = int(GlyphCount(z.hallName));
    SuFrameValues w = v;
    static_cast<BookFrameValues&>(w) = z;
    const FoldColumnMeasure m = SuPdfFoldMeasure(w, DateColumn(w, page, front, frameOnly));
    return FitFoldStrip({z.fishTailY, z.hallNameY}, m.foot - m.gap, m.gap, [&](double scale) {
      SuFrameValues scaled = w;
      static_cast<BookFrameValues&>(scaled) = WithFoldStripScale(z, scale);
      FoldStripExtents e = FoldExtentsOfMeasure(SuPdfFoldMeasure(scaled, DateColumn(scaled, page, front, frameOnly)),
                                                titleGlyphs, hallGlyphs);
      e.pastEdge = WidestFoldGlyph(scaled) - kPdfFoldTextRoom;
      return e;
    });
  });
  SuFrameValues fitted = v;
  static_cast<BookFrameValues&>(fitted) = WithFoldStripScale(v, fit.scale);
  fitted.fishTailY = fit.places.fishTailY;
  fitted.hallNameY = fit.places.hallNameY;
  return fitted;
}

SuPdfChoice SuPdfChoiceOf(const SuFrameValues& v, const SuPageHead& head) {
  SuPdfChoice c;
  const int choice = v.layoutChoice;
  const bool lineage = !v.cancelLineage;
  c.labelled = head.full;
  if (choice == 6 || choice == 2) {
    const bool first = head.firstOfRun && (head.front || choice == 2);
    c.body = first ? SuPdfBody::First : SuPdfBody::Style;
  } else if (choice == 4 && lineage) {
    c.body = SuPdfBody::DataSimple;
    c.labelled = true;
  } else {
    // The pages with generation labels carry them on every page.
    if (lineage) c.labelled = true;
  }
  return c;
}

PageFrame SuPdfFrontFrame(const SuFrameValues& v, const SuFramePage& page, SuPdfBody body) {
  PageFrame f;
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom;
  const int xl = v.geometry.frontMargin, x1 = v.geometry.frontMargin + 30,
            x2 = v.geometry.frontMargin + v.geometry.frameWidth + 20;
  const bool first = body == SuPdfBody::First;
  const int bandRight = first ? x2 - 58 : x2 - 8;
  f.Add(kOuterFrame, FramePolyline{{{xl, t - 71}, {x2, t - 71}, {x2, b}, {xl, b}}, 20});
  f.Add(kInnerFrame, FramePolyline{{{xl, t - 63}, {x2 - 8, t - 63}, {x2 - 8, b - 8}, {xl, b - 8}}, 10});
  if (!v.BriefLineage()) f.Add(kHeaderRule, PdfThin(x1 + 8, t - 15, bandRight, t - 15));
  f.Add(kFoldLine, PdfThick(x1, t - 63, x1, b - 8));
  f.Add(kInnerFoldLine, PdfThin(x1 + 8, t - 63, x1 + 8, b - 8));
  if (first) f.Add(kAddressStripRule, PdfThin(x2 - 58, t - 63, x2 - 58, b - 8));
  // The photo form sets the caption's columns 12 points apart in a PDF.
  const bool raised = body == SuPdfBody::DataSimple || body == SuPdfBody::Style;
  if (!v.BriefLineage())
    AddPdfCaption(f, v, page, v.FrontTextRight(),
                  {raised ? v.geometry.topMargin + v.titleHeight : v.geometry.topMargin,
                   body == SuPdfBody::Base ? 10 : v.columnStep, FrameText::Form::ColumnsPhoto});
  AddBranchBandRules(f, v, body, x1 + 8, bandRight);
  if (page.labelled)
    AddPdfLabels(f, v, page, x2 - 40 - (first ? SuColumnGeometry::kBranchAddressStrip : 0), body, x1 + 8, x2 - 8);
  if (body == SuPdfBody::Base || body == SuPdfBody::DataSimple)
    f.Add(kAddress, FoldText(v.address, x2 + 5, v.addressY, v.addressGlyph, QString()));

  const int g = v.fishTailY, h = v.hallNameY;
  auto foldX = [x1](int size) { return x1 - 5 - PdfGlyphWidth(size); };
  const int titleY = BelowTopRules(v, t + v.bookNameOffset - 40, v.bookNameGlyph);
  f.Add(kBookTitle, PdfFoldText(v.bookTitle, foldX(v.bookNameGlyph), titleY, v.bookNameGlyph, v.bookNameFont));
  if (first) {
    // The first page carries the address in the strip left of the labels.
    f.Add(kAddress, PdfFoldText(v.address, x2 - 58 + (50 - PdfGlyphWidth(v.bookNameGlyph)) / 2, titleY,
                                                 v.bookNameGlyph, v.bookNameFont));
  }
  AddPdfFishTail(f, kUpperFishTail, {POINT{xl, g}, {x1, g}, {x1, g + 55}, {xl, g + 25}},
                 PdfThin(xl - 2, g + 3, x1 - 1, g + 3), PdfThin(xl, g + 22, x1 - 1, g + 51));
  const int limit = UnderTailLimit(v, 30);
  f.Add(kVolume, UnderTailText(v.volume, foldX(v.volumeGlyph), g + 65, v.volumeGlyph, v.dateFont, limit, kVolumeField));
  // Every body sets the date 5 points clear of the fold line, as the other
  // fold-strip texts: right against it, the 3-point line covers half a glyph.
  const int dateX = foldX(v.dateGlyph);
  const int dateY = g + PdfVolumeLength(v) + 65;
  if (!v.chineseDigits && !v.noPageNumber) {
    const int n = int(page.pageNumber.size());
    const int right = body == SuPdfBody::Base ? x2 - 20 - 2 * n : x2;
    f.Add(kFootPageNumber, v.pageNumberLeft
                               ? FootPageNumber(page.pageNumber, v.geometry.frontMargin + 20, b + 10, false)
                               : FootPageNumber(page.pageNumber, right, b + 10, true));
  }
  f.Add(kDate, DateUnderTail(v, v.frontDate, page, dateX, dateY, limit, kFrontDateField));
  if (v.doubleFish)
    AddPdfFishTail(f, kLowerFishTail, {POINT{xl, h}, {x1, h}, {x1, h - 55}, {xl, h - 25}},
                   PdfThin(xl - 2, h - 3, x1 - 1, h - 3), PdfThin(xl, h - 22, x1 - 1, h - 51));
  f.Add(kHallName, PdfFoldText(v.hallName, foldX(v.hallGlyph), h + 30, v.hallGlyph, v.hallFont));
  return f;
}

PageFrame SuPdfBackFrame(const SuFrameValues& v, const SuFramePage& page, SuPdfBody body) {
  PageFrame f;
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom;
  const int x0 = v.geometry.backMargin, xr = x0 + v.geometry.frameWidth + 20, xi = xr - 30;
  const bool first = body == SuPdfBody::First;
  const int bandRight = first ? xi - 58 : xi - 8;
  f.Add(kOuterFrame, FramePolyline{{{xr, t - 71}, {x0, t - 71}, {x0, b}, {xr, b}}, 20});
  f.Add(kInnerFrame, FramePolyline{{{xr, t - 63}, {x0 + 8, t - 63}, {x0 + 8, b - 8}, {xr, b - 8}}, 10});
  if (!v.BriefLineage()) f.Add(kHeaderRule, PdfThin(x0 + 8, t - 15, bandRight, t - 15));
  f.Add(kFoldLine, PdfThick(xi, t - 63, xi, b - 8));
  f.Add(kInnerFoldLine, PdfThin(xi - 8, t - 63, xi - 8, b - 8));
  if (!v.BriefLineage())
    AddPdfCaption(
        f, v, page, v.BackTextRight(),
        {v.geometry.topMargin + v.titleHeight, body == SuPdfBody::Base ? 10 : v.columnStep, FrameText::Form::Columns});
  AddBranchBandRules(f, v, body, x0 + 8, bandRight);
  if (page.labelled)
    AddPdfLabels(f, v, page, xr - 70 - (first ? SuColumnGeometry::kBranchAddressStrip : 0), body, x0 + 8, xi - 8);
  // Outside the frame, 5 points clear of its 4-point outer line.
  if (body == SuPdfBody::Base || body == SuPdfBody::DataSimple)
    f.Add(kAddress, FoldText(v.address, x0 - PdfGlyphWidth(v.addressGlyph) - 5, v.addressY, v.addressGlyph,
                                              QString()));

  const int g = v.fishTailY, h = v.hallNameY;
  const int titleY = BelowTopRules(v, t + v.bookNameOffset - 40, v.bookNameGlyph);
  f.Add(kBookTitle, PdfFoldText(v.bookTitle, xi + 5, titleY, v.bookNameGlyph, v.bookNameFont));
  if (first)
    f.Add(kAddress, PdfFoldText(v.address, xi - 58 + (50 - PdfGlyphWidth(v.bookNameGlyph)) / 2, titleY,
                                                 v.bookNameGlyph, v.bookNameFont));
  AddPdfFishTail(f, kUpperFishTail, {POINT{xi, g}, {xr, g}, {xr, g + 25}, {xi, g + 55}},
                 PdfThin(xi + 1, g + 3, xr + 2, g + 3), PdfThin(xi + 1, g + 51, xr, g + 22));
  const int limit = UnderTailLimit(v, 30);
  f.Add(kVolume, UnderTailText(v.volume, xi + 5, g + 65, v.volumeGlyph, v.dateFont, limit, kVolumeField));
  if (!v.chineseDigits && !v.noPageNumber) {
    const int n = int(page.pageNumber.size());
    const bool base = body == SuPdfBody::Base;
    f.Add(kFootPageNumber,
          v.pageNumberLeft ? FootPageNumber(page.pageNumber, base ? xr - 20 - 2 * n : xr - 20, b + 10, true)
                            : FootPageNumber(page.pageNumber, base ? x0 + 20 : x0, b + 10, false));
  }
  f.Add(kDate, DateUnderTail(v, v.backDate, page, xi + 5, g + PdfVolumeLength(v) + 65, limit, kBackDateField));
  if (v.doubleFish)
    AddPdfFishTail(f, kLowerFishTail, {POINT{xi, h}, {xr, h}, {xr, h - 25}, {xi, h - 55}},
                   PdfThin(xi + 1, h - 3, xr, h - 3), PdfThin(xi + 1, h - 51, xr, h - 22));
  f.Add(kHallName, PdfFoldText(v.hallName, xi + 5, h + 30, v.hallGlyph, v.hallFont));
  return f;
}

PageFrame SuFrameOnlyFrontFrame(const SuFrameValues& v, const SuFramePage& page) {
  SuFramePage bare = page;
  bare.labelled = false;
  bare.captionMode = 0;
  PageFrame f = SuFrontFrame(v, bare);
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom;
  const int x0 = v.geometry.frontMargin - 25, x1 = v.geometry.frontMargin + 30,
            x2 = v.geometry.frontMargin + v.geometry.frameWidth + 20;
  f.Replace(kFoldLine, Thick(v, x1, t - 61, x1, b - 11));
  f.InsertBefore(kBottomOuterRule, kDataHeaderRule,
                 Thin(v, x1 + 8, t + 60, x2 - 8, t + 60));
  f.InsertBefore(kAddress, kTextColour, FrameTextColour{QColor(0, 0, 0)});
  const int g = v.fishTailY, h = v.hallNameY;
  f.Replace(FishTailStroke(kUpperFishTail, 1), WhiteStroke(x0 - 1, g + 3, x1 - 1, g + 3));
  f.Replace(FishTailStroke(kUpperFishTail, 2), WhiteStroke(x0 - 1, g + 12, x1 - 1, g + 25));
  if (f.Has(kLowerFishTail))
    f.Replace(FishTailStroke(kLowerFishTail, 2), WhiteStroke(x0 - 2, h - 12, x1 - 1, h - 25));
  return f;
}

PageFrame SuFrameOnlyBackFrame(const SuFrameValues& v, const SuFramePage& page) {
  SuFramePage bare = page;
  bare.labelled = false;
  bare.captionMode = 0;
  PageFrame f = SuBackFrame(v, bare);
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom;
  const int x0 = v.geometry.backMargin, x2 = x0 + v.geometry.frameWidth + 20, x1 = x2 - 30;
  f.Replace(kOuterLeftLine, FrameLine{{x0, t - 71}, {x0, b}, FrameLine::Stroke::Pen, v.lineOut});
  f.Replace(kFoldLine, Thick(v, x1, t - 61, x1, b - 11));
  f.InsertBefore(kBottomOuterRule, kDataHeaderRule,
                 Thin(v, x0 + 8, t + 60, x1 - 8, t + 60));
  f.InsertBefore(kAddress, kTextColour, FrameTextColour{QColor(0, 0, 0)});
  const int g = v.fishTailY, h = v.hallNameY;
  f.Replace(FishTailStroke(kUpperFishTail, 1), WhiteStroke(x1 + 1, g + 3, x2 + 25, g + 3));
  f.Replace(FishTailStroke(kUpperFishTail, 2), WhiteStroke(x1 + 1, g + 25, x2 + 25, g + 12));
  if (f.Has(kLowerFishTail))
    f.Replace(FishTailStroke(kLowerFishTail, 2), WhiteStroke(x1 + 1, h - 25, x2 + 25, h - 12));
  return f;
}

PageFrame SuPdfFrameOnlyFrontFrame(const SuFrameValues& v, const SuFramePage& page) {
  SuFramePage bare = page;
  bare.labelled = false;
  PageFrame f = SuPdfFrontFrame(v, bare, SuPdfBody::Base);
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom;
  const int x0 = v.geometry.frontMargin, x1 = v.geometry.frontMargin + 30,
            x2 = v.geometry.frontMargin + v.geometry.frameWidth + 20;
  f.InsertBefore(kFoldLine, kDataHeaderRule, PdfThin(x1 + 8, t + 60, x2 - 8, t + 60));
  if (FrameText* address = f.Get<FrameText>(kAddress)) address->face = v.bookNameFont;
  const int g = v.fishTailY, h = v.hallNameY;
  f.Replace(FishTailStroke(kUpperFishTail, 1), PdfThin(x0 - 1, g + 3, x1 - 1, g + 3));
  f.Replace(FishTailStroke(kUpperFishTail, 2), PdfThin(x0 - 1, g + 20, x1 - 1, g + 50));
  f.Replace(FishTailStroke(kLowerFishTail, 2), PdfThin(x0 - 2, h - 20, x1 - 1, h - 50));
  const QString date = v.hideGenerations ? QString() : v.frontDate;
  // The hall name stands 25 points below its place on these pages.
  const int limit = UnderTailLimit(v, 25);
  if (FrameText* volume = f.Get<FrameText>(kVolume)) volume->limitY = PdfLimitFor(limit, v.volumeGlyph);
  const int dateY = g + PdfVolumeLength(v) + 65;
  f.Remove(kFootPageNumber);
  if (!v.chineseDigits) {
    if (!v.noPageNumber)
      f.InsertBefore(kDate, kFootPageNumber,
                     v.pageNumberLeft ? FootPageNumber(page.pageNumber, x0 + 20, b + 10, false)
                                      : FootPageNumber(page.pageNumber, x2, b + 10, true));
    // 10 points in from the frame's edge, but no nearer the fold line than
    // the strip's other texts: a wider date stood across it.
    const int dateX = std::min(x0 + 10, x1 - 5 - PdfGlyphWidth(v.dateGlyph));
    f.Replace(kDate, UnderTailText(date, dateX, dateY, v.dateGlyph, v.dateFont, limit, kFrontDateField));
  } else {
    f.Replace(kDate, UnderTailText(v.noPageNumber ? date : page.pageNumber, x1 - 5 - PdfGlyphWidth(v.dateGlyph),
                                   dateY, v.dateGlyph, v.dateFont, limit, kFrontDateField));
  }
  f.Replace(kHallName,
            PdfFoldText(v.hallName, x0 + 25 - PdfGlyphWidth(v.hallGlyph), h + 25, v.hallGlyph, v.hallFont));
  return f;
}

PageFrame SuPdfFrameOnlyBackFrame(const SuFrameValues& v, const SuFramePage& page) {
  SuFramePage bare = page;
  bare.labelled = false;
  PageFrame f = SuPdfBackFrame(v, bare, SuPdfBody::Base);
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom;
  const int x0 = v.geometry.backMargin, x2 = x0 + v.geometry.frameWidth + 20, x1 = x2 - 30;
  f.InsertBefore(kFoldLine, kDataHeaderRule, PdfThin(x0 + 8, t + 60, x1 - 8, t + 60));
  const int g = v.fishTailY, h = v.hallNameY;
  f.Replace(FishTailStroke(kUpperFishTail, 1), PdfThin(x1 + 1, g + 3, x2, g + 3));
  const QString date = v.hideGenerations ? QString() : v.backDate;
  // The hall name stands 25 points below its place on these pages.
  const int limit = UnderTailLimit(v, 25);
  if (FrameText* volume = f.Get<FrameText>(kVolume)) volume->limitY = PdfLimitFor(limit, v.volumeGlyph);
  const int dateY = g + PdfVolumeLength(v) + 65;
  f.Remove(kFootPageNumber);
  if (!v.chineseDigits) {
    if (!v.noPageNumber)
      f.InsertBefore(kDate, kFootPageNumber,
                     v.pageNumberLeft ? FootPageNumber(page.pageNumber, x2 - 20, b + 10, true)
                                      : FootPageNumber(page.pageNumber, x0, b + 10, false));
    f.Replace(kDate, UnderTailText(date, x1 + 5, dateY, v.dateGlyph, v.dateFont, limit, kBackDateField));
  } else {
    f.Replace(kDate,
              UnderTailText(v.noPageNumber ? date : page.pageNumber, x1 + 5, dateY, v.dateGlyph, v.dateFont, limit, kBackDateField));
  }
  f.Replace(kHallName, PdfFoldText(v.hallName, x1 + 5, h + 25, v.hallGlyph, v.hallFont));
  return f;
}

QString SuPdfProgressText(const QString& pageNumber) { return PdfPageProgressText(pageNumber); }

void SuPdfPageRenderer::operator()(CPrintRX& rx, const SuPageHead& head) const {
  SuFrameValues v = values_;
  v.layoutChoice = head.layoutChoice;
  v.dpi = rx.dpi;
  // The page's texts do not depend on the fold places; its date column does
  // place them.
  SuFramePage page = SuFramePageOf(*tree_, v, head, SuFrameKind::Main);
  v = SuPdfFoldFitted(v, page, head.front, head.frameOnly);
  const CBookText words(*tree_, tree_->Config());
  // The PDF labels are set as composed, blanks included.
  for (int k = 0; k < 5; ++k) page.labels[size_t(k)] = words.FormatGenerationLabel(head.blockStart + k);
  if (head.frameOnly) {
    DrawPageFrame(rx, head.front ? SuPdfFrameOnlyFrontFrame(v, page) : SuPdfFrameOnlyBackFrame(v, page), MemberFlowServices());
  } else {
    const SuPdfChoice choice = SuPdfChoiceOf(v, head);
    page.labelled = choice.labelled;
    DrawPageFrame(rx, head.front ? SuPdfFrontFrame(v, page, choice.body) : SuPdfBackFrame(v, page, choice.body), MemberFlowServices());
  }
  if (progress) progress(SuPdfProgressText(page.pageNumber), page.pageNumber);
}
