#include "styles/ou/OuFamilyFrames.h"

#include <algorithm>

#include "pages/BookFrame.h"
#include "pages/FoldPlaces.h"
#include "pages/SpreadFrame.h"
#include "print/GlyphWalk.h"
#include "styles/ou/OuFrameParts.h"
#include "styles/ou/OuFrames.h"

using namespace book_frame;
using namespace frame_element;
using spread_frame::FoldFlowColumnEnd;

namespace {

// The PDF family strip's pieces, points: both fish tails reach 55 points
// along the strip rule; the volume begins 50 below the upper tail's top and
// the text in the date's place 65 below it after the volume's length; a
// closing page's number going up the strip ends 60 above the hall name's
// place when a lower tail stands there; the hall name's first glyph has its
// baseline 25 below its place. Pieces keep 2 points apart, and the hall
// name ends 2 points above the inner foot rule.
constexpr int kTailDepth = 55;
constexpr int kVolumeBelowTail = 50;
constexpr int kDateBelowVolume = 65;
constexpr int kNumberAboveHall = 60;
constexpr int kHallBaseline = 25;
constexpr int kStripGap = 2;
// A share below a quarter would leave a text too small to read.
constexpr int kSmallestPercent = 25;

// How far below its y a PDF fold column of `text` ends once lowered by its
// first glyph's ascent (LowerForPdf); 0 for no text.
double LoweredColumnEnd(int size, const QString& text) {
  return text.isEmpty() ? 0 : PdfCellAscent(size) + FoldFlowColumnEnd(true, size, text);
}

OuFrameValues StripAtScale(const OuFrameValues& v, double scale) {
  OuFrameValues s = v;
  s.bookNameGlyph = ScaledStripGlyph(v.bookNameGlyph, scale);
  s.volumeGlyph = ScaledStripGlyph(v.volumeGlyph, scale);
  s.dateGlyph = ScaledStripGlyph(v.dateGlyph, scale);
  s.hallGlyph = ScaledStripGlyph(v.hallGlyph, scale);
  return s;
}

// What may stand in the date's place: a page number in Chinese digits, or
// either side's date (a closing page's range text holds at least that).
QStringList DatePlaceTexts(const OuFrameValues& v, bool closingTexts, const QString& pageNumber) {
  if (!closingTexts && v.chineseDigits && !v.noPageNumber) return {pageNumber};
  if (!closingTexts && v.hideGenerations) return {};
  return {v.frontDate, v.backDate};
}

// The page number a closing page sets going up the strip; none otherwise.
QString UpwardNumber(const OuFrameValues& v, bool closingTexts, const QString& pageNumber) {
  return closingTexts && v.chineseDigits && !v.noPageNumber ? pageNumber : QString();
}

// The y of the book name's first glyph as the PDF frame sets it: lowered by
// its ascent, and clear of the top rules.
int PdfTitleY(const OuFrameValues& v) {
  const int t = v.geometry.topMargin;
  return PdfBelowRule(t - 62, t + v.bookNameOffset - 40 + PdfCellAscent(v.bookNameGlyph), v.bookNameGlyph);
}

// How far down the book name reaches as the fish tail below it is reckoned
// to leave it whole: its glyphs as drawn, and the cut at the fish tail
// (which counts each glyph a whole-point fold advance, more than a PDF
// column steps, from the lowered first glyph) keeping every one of them.
// Reckoned by its drawn glyphs alone, a long name whose tail was placed
// just below its last glyph lost that glyph to the cut.
double PdfTitleEnd(const OuFrameValues& v, const QString& title) {
  if (title.isEmpty()) return PdfTitleY(v);
  const double drawn = PdfTitleY(v) + FoldFlowColumnEnd(true, v.bookNameGlyph, title);
  const int kept =
      PdfTitleY(v) - PdfCellAscent(v.bookNameGlyph) + int(GlyphCount(title)) * FoldGlyphAdvance(v, v.bookNameGlyph);
  return std::max(drawn, double(kept));
}

FoldStripExtents PdfFamilyExtents(const OuFrameValues& v, const QStringList& dates, const QString& number) {
  FoldStripExtents e;
  e.titleEnd = PdfTitleEnd(v, v.bookTitle);
  // Past the smallest share the book name is cut at the fish tail, which
  // stands no higher than its first glyph's end.
  e.titleFirstEnd = PdfTitleEnd(v, FirstGlyphs(v.bookTitle, 1));
  e.belowTail = kTailDepth;
  if (!v.volume.isEmpty())
    e.belowTail = std::max(e.belowTail, kVolumeBelowTail + LoweredColumnEnd(v.volumeGlyph, v.volume));
  const int dateTop = VolumeLength(v) + kDateBelowVolume;
  for (const QString& date : dates)
    if (!date.isEmpty()) e.belowTail = std::max(e.belowTail, dateTop + LoweredColumnEnd(v.dateGlyph, date));
  e.aboveHall = v.doubleFish ? kTailDepth : 0;
  if (!number.isEmpty()) {
    const int raise = v.doubleFish ? kNumberAboveHall : 0;
    e.aboveHall = std::max(e.aboveHall, double(raise - UpwardNumberTop(0, v.dateGlyph, number)));
  }
  e.hallLength = v.hallName.isEmpty() ? 0 : kHallBaseline + FoldFlowColumnEnd(true, v.hallGlyph, v.hallName);
  return e;
}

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

// A volume or date under the fish tail that the strip cannot hold even set
// smaller is left out whole, never cut to a part that reads as another,
// and reported by its own heading's field: the strip's places are the
// run's, no setting of theirs would make room.
void HeldUnderTail(FrameText& t, const char16_t* field) {
  t.wholeOrNone = true;
  t.cutBy = QString::fromUtf16(field);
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
  // The strip is fitted for the dates the closing texts hold at least, as
  // those texts are (OuRangeTexts), so that they stand by its fish tails.
  OuFamilyPage dated = page;
  dated.generationDate = page.front ? v.frontDate : v.backDate;
  dated.otherSideDate = page.front ? v.backDate : v.frontDate;
  PageFrame f = page.front ? OuClassicFrontFrame(paper, dated) : OuClassicBackFrame(paper, dated);
  for (const FrameElementName& name : {kVolume, kDate, kFootPageNumber, kFoldPageNumber}) f.Remove(name);
  if (FrameText* address = f.Get<FrameText>(kAddress)) address->face = v.dateFont;
  return f;
}

PageFrame PdfFamilyFrame(const OuFrameValues& stored, const OuFamilyPage& page) {
  const bool front = page.front;
  const OuPdfFamilyStrip strip = OuPdfFamilyStripOf(stored, page.closingTexts, page.pageNumber);
  const OuFrameValues& v = strip.values;
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom, g = v.fishTailY, h = v.hallNameY;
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
                        : FoldText(v.address, margin - PdfFamilyBackAddressOut(PdfGlyphWidth(v.addressGlyph)),
                                   v.addressY, v.addressGlyph, QString()));
  FrameText title =
      FamilyStripText(v.bookTitle, front, stripRule, t + v.bookNameOffset - 40, v.bookNameGlyph, v.bookNameFont);
  // The fish tail stands where the strip's fit puts it, whatever 鱼尾位置
  // says: what the tail still cuts is the book name's to shorten.
  title.limitY = g;
  title.cutBy = QString::fromUtf16(kBookNameField);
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
    FrameText volume = FamilyStripText(v.volume, front, stripRule, strip.volumeY, v.volumeGlyph, v.bookNameFont);
    HeldUnderTail(volume, kVolumeField);
    f.Add(kVolume, volume);
    const QString date = v.hideGenerations ? QString() : front ? v.frontDate : v.backDate;
    const int dateY = strip.dateY;
    if (!v.chineseDigits) {
      if (!v.noPageNumber) {
        if (front)
          f.Add(kFootPageNumber, v.pageNumberLeft ? FootPageNumber(page.pageNumber, margin + 20, b + 10, false, 0)
                                                  : FootPageNumber(page.pageNumber, far, b + 10, true, 0));
        else
          f.Add(kFootPageNumber, v.pageNumberLeft ? FootPageNumber(page.pageNumber, far - 20, b + 10, true, 0)
                                                  : FootPageNumber(page.pageNumber, margin, b + 10, false, 0));
      }
      // A front page sets the date against the page edge, but a glyph too
      // wide for that keeps 5 points from the strip rule as the other texts do.
      f.Add(kDate, front ? FoldText(date, std::min(margin + 10, stripRule - 5 - PdfGlyphWidth(v.dateGlyph)), dateY,
                                    v.dateGlyph, v.dateFont)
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
  f.Add(kHallName, FamilyStripText(v.hallName, front, front ? margin + 30 : stripRule, h + kHallBaseline,
                                   v.hallGlyph, v.hallFont));
  if (FrameText* text = f.Get<FrameText>(kDate)) HeldUnderTail(*text, front ? kFrontDateField : kBackDateField);
  for (const FrameElementName& name : {kVolume, kDate, kFoldPageNumber})
    if (FrameText* text = f.Get<FrameText>(name)) KeepAboveLowerTail(*text, strip);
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

OuPdfFamilyStrip OuPdfFamilyStripOf(const OuFrameValues& v, bool closingTexts, const QString& pageNumber) {
  const QStringList dates = DatePlaceTexts(v, closingTexts, pageNumber);
  const QString number = UpwardNumber(v, closingTexts, pageNumber);
  const FoldStripFit fit =
      FitFoldStrip(FoldPlacesForHeadings(v), v.geometry.frameBottom - 10, kStripGap,
                   [&](double scale) { return PdfFamilyExtents(StripAtScale(v, scale), dates, number); });
  OuPdfFamilyStrip strip;
  strip.values = StripAtScale(v, fit.scale);
  strip.values.fishTailY = fit.places.fishTailY;
  strip.values.hallNameY = fit.places.hallNameY;
  const OuFrameValues& s = strip.values;
  const int h = s.hallNameY;
  strip.volumeY = s.fishTailY + kVolumeBelowTail;
  strip.dateY = s.fishTailY + VolumeLength(s) + kDateBelowVolume;
  strip.upwardNumberY = s.doubleFish ? h - kNumberAboveHall : h;
  strip.underTailEnd = h - (s.doubleFish ? kTailDepth : 0) - kStripGap;
  if (!number.isEmpty())
    strip.underTailEnd =
        std::min(strip.underTailEnd, UpwardNumberTop(strip.upwardNumberY, s.dateGlyph, number) - kStripGap);
  return strip;
}

void KeepAboveLowerTail(FrameText& t, const OuPdfFamilyStrip& strip) {
  const int room = strip.underTailEnd - t.y;
  if (t.text.isEmpty() || LoweredColumnEnd(t.w, t.text) <= room) return;
  const int size = t.w;
  const auto setSize = [&t, size](int w) {
    if (t.measureSize == size) t.measureSize = w;
    t.w = w;
    t.h = int(w * 1.5);
  };
  for (int percent = 98; percent >= kSmallestPercent; percent -= 2) {
    const int w = ScaledStripGlyph(size, percent / 100.0);
    if (LoweredColumnEnd(w, t.text) <= room) {
      setSize(w);
      return;
    }
  }
  // Cut at the last whole glyph that ends above the limit: the cut counts
  // whole points a glyph, more than the PDF steps, and from the glyph's
  // baseline, which stands up to a point lower than its ascent reckons.
  setSize(ScaledStripGlyph(size, kSmallestPercent / 100.0));
  t.limitY = strip.underTailEnd - 1;
  // With no room at all nothing is set, and that is reported: a limit above
  // its start would let the text stand whole.
  if (t.limitY <= t.y) {
    t.text.clear();
    t.cutBefore = true;
  }
}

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

int PdfFamilyBackAddressOut(int glyphWidth) {
  return std::max(kPdfFamilyBackAddressOut, kAddressBesideFrame + glyphWidth);
}
