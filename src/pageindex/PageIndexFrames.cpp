#include "pageindex/PageIndexFrames.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "pages/BookFrameSettings.h"
#include "pages/PageNumber.h"
#include "pageindex/PageIndexLayout.h"
#include "print/GlyphWalk.h"
#include "pages/LegibleTextSize.h"
#include "store/PrintConfig.h"

using namespace frame_element;
using namespace book_frame;

namespace {

// The base frames as the index pages draw them: no header rule, the fish
// tail and hall name placed and the strip's texts set smaller for the
// headings (a volume or date the strip still cannot hold left out whole
// and named by its own field), the volume in the book name's face, the
// address in the date's.
BookFrameValues IndexFrameStyle(BookFrameValues v, bool brief) {
  v.style.headerRule = false;
  v.style.fitFoldStrip = true;
  v.style.volumeInBookFont = true;
  // The volume, in that larger face, begins where the upper fish tail's
  // long side ends, clear of its point.
  v.style.volumeBelowTail = 28;
  v.style.addressInDateFont = !brief;
  if (brief) v.chineseDigits = true;
  return v;
}

PageFrame StandardFrame(const BookFrameValues& base, bool front, bool brief, const QString& page) {
  const BookFrameValues v = IndexFrameStyle(base, brief);
  PageFrame f = front ? BookFrontFrame(v, page) : BookBackFrame(v, page);
  // The fold line stops 10 points short of the outer rules at both ends.
  if (FrameLine* fold = f.Get<FrameLine>(kFoldLine)) fold->to.y = v.geometry.frameBottom - 11;
  return f;
}

FrameText PdfFoldText(const QString& text, int x, int y, int size, const QString& face) {
  return FoldText(text, x, y, size, face);
}

// The PDF strip's lower fish tail reaches 55 points up from the hall
// name's place; the hall name is set 30 points below that place.
constexpr int kPdfTailDepth = 55;
constexpr int kPdfHallBelowPlace = 30;

// Where the PDF strip's texts under the upper fish tail must end: above
// the lower fish tail, or above the hall name's first glyph.
int PdfUnderTailLimit(const BookFrameValues& v, int hallPlace) {
  return v.doubleFish ? hallPlace - kPdfTailDepth : hallPlace + kPdfHallBelowPlace - PdfCellAscent(v.hallGlyph);
}

// Where the PDF strip's book name begins: down until its first glyph
// clears the inner top rule.
int PdfTitleY(const BookFrameValues& v) {
  const int T = v.geometry.topMargin;
  return PdfBelowRule(T - 62, T + v.bookNameOffset - 40, v.bookNameGlyph);
}

// The PDF strip measured at its glyph sizes: the fish tail below the book
// name, the hall name ending above the inner foot rule, the volume and the
// longer date (with a page number in Chinese digits) between them.
FoldColumnMeasure PdfFoldMeasure(const BookFrameValues& v, const QString& page) {
  FoldColumnMeasure m;
  m.titleTop = PdfTitleY(v);
  m.titleAdvance = FoldGlyphAdvance(v, v.bookNameGlyph);
  m.hallBelowPlace = kPdfHallBelowPlace;
  m.hallAdvance = FoldGlyphAdvance(v, v.hallGlyph);
  // The inner foot rule lies at frameBottom - 8.
  m.foot = v.geometry.frameBottom - 10;
  const int dateGlyphs = int(std::max(GlyphCount(v.frontDate), GlyphCount(v.backDate))) +
                         (v.chineseDigits && !v.noPageNumber ? int(GlyphCount(page)) + 1 : 0);
  const int underTexts = 65 + VolumeLength(v) + dateGlyphs * FoldGlyphAdvance(v, v.dateGlyph);
  // The texts end above the limit: the measure reckons from the hall
  // name's first glyph.
  m.underTail = underTexts + (v.hallNameY - PdfUnderTailLimit(v, v.hallNameY)) - kPdfHallBelowPlace;
  return m;
}

// The PDF strip fitted for the headings the page prints: the stored places
// where they leave every piece room, else the fish tail and hall name
// moved, else the strip's texts set smaller, as the book's pages fit
// theirs; the values hold the places and the glyph sizes.
BookFrameValues PdfFoldFitted(const BookFrameValues& v, const QString& page) {
  const FoldStripFit fit = FitHoldableHeadings(v, [&](const BookFrameValues& z) {
    const int titleGlyphs = int(GlyphCount(z.bookTitle)), hallGlyphs = int(GlyphCount(z.hallName));
    const FoldColumnMeasure m = PdfFoldMeasure(z, page);
    return FitFoldStrip({z.fishTailY, z.hallNameY}, m.foot - m.gap, m.gap, [&](double scale) {
      const BookFrameValues scaled = WithFoldStripScale(z, scale);
      const FoldColumnMeasure at = PdfFoldMeasure(scaled, page);
      FoldStripExtents e = FoldExtentsOfMeasure(at, titleGlyphs, hallGlyphs);
      // Past the smallest size the fish tail cuts the book name, below its
      // first glyph.
      e.titleFirstEnd = at.titleTop + (titleGlyphs > 0 ? FoldGlyphAdvance(scaled, scaled.bookNameGlyph) : 0);
      return e;
    });
  });
  BookFrameValues fitted = WithFoldStripScale(v, fit.scale);
  fitted.fishTailY = fit.places.fishTailY;
  fitted.hallNameY = fit.places.hallNameY;
  return fitted;
}

// The PDF frame: two open polylines, a fold strip 30 points wide with tall
// fish tails, the page number after the date when it is in Chinese digits.
// The strip is fitted for the headings; what it still cannot hold is cut
// and named by its heading's field: the book name and hall name at a whole
// glyph, the volume and date left out whole.
PageFrame PdfFrame(const BookFrameValues& stored, bool front, const QString& page) {
  PageFrame f;
  const BookFrameValues v = PdfFoldFitted(stored, page);
  const BookGeometry& g = v.geometry;
  const int L = g.frontMargin, R = g.backMargin, W = g.frameWidth, T = g.topMargin, H = g.frameBottom;
  const int titleY = PdfTitleY(v);
  const int G = v.fishTailY, K = v.hallNameY;
  const int underTailLimit = PdfUnderTailLimit(v, K);
  const int volumeY = G + 65;
  const auto cutAt = [](FrameText t, int limit, const char16_t* field, bool whole) {
    t.limitY = limit;
    t.wholeOrNone = whole;
    t.cutBy = QString::fromUtf16(field);
    // One column however long, cut where its limit says.
    t.count = std::max(t.count, int(GlyphCount(t.text)));
    return t;
  };
  const int fold = front ? L + 30 : R + W - 10;
  const int inner = front ? L + 38 : R + W - 18;
  if (front) {
    f.Add(kOuterFrame, FramePolyline{{{L, T - 71}, {L + W + 20, T - 71}, {L + W + 20, H}, {L, H}}, 20});
    f.Add(kInnerFrame, FramePolyline{{{L, T - 63}, {L + W + 12, T - 63}, {L + W + 12, H - 8}, {L, H - 8}}, 10});
  } else {
    f.Add(kOuterFrame, FramePolyline{{{R + W + 20, T - 71}, {R, T - 71}, {R, H}, {R + W + 20, H}}, 20});
    f.Add(kInnerFrame,
          FramePolyline{{{R + W + 20, T - 63}, {R + 8, T - 63}, {R + 8, H - 8}, {R + W + 20, H - 8}}, 10});
  }
  f.Add(kFoldLine, FrameLine{{fold, T - 63}, {fold, H - 8}, FrameLine::Stroke::Thick, 20});
  f.Add(kInnerFoldLine, Thin(v, inner, T - 63, inner, H - 8));
  // The address keeps 5 points from the outer rule on either side.
  const int addressX = front ? L + W + 25 : R - 5 - PdfGlyphWidth(v.addressGlyph);
  f.Add(kAddress, PdfFoldText(v.address, addressX, AddressY(v, true), v.addressGlyph, QString()));

  // Front texts end 5 points short of the fold line; back texts start 5
  // points past it.
  const auto x = [&](int size) { return front ? L + 25 - PdfGlyphWidth(size) : R + W - 5; };
  f.Add(kBookTitle, cutAt(PdfFoldText(v.bookTitle, x(v.bookNameGlyph), titleY, v.bookNameGlyph, v.bookNameFont), G,
                         kBookNameField, false));
  if (front)
    AddPdfFishTail(f, kUpperFishTail, {POINT{L, G}, {L + 30, G}, {L + 30, G + 55}, {L, G + 25}},
                   WhiteStroke(L - 2, G + 3, L + 29, G + 3), WhiteStroke(L, G + 22, L + 29, G + 51));
  else
    AddPdfFishTail(f, kUpperFishTail,
                   {POINT{R + W - 10, G}, {R + W + 20, G}, {R + W + 20, G + 25}, {R + W - 10, G + 55}},
                   WhiteStroke(R + W - 9, G + 3, R + W + 22, G + 3), WhiteStroke(R + W - 9, G + 51, R + W + 20, G + 22));
  f.Add(kVolume, cutAt(PdfFoldText(v.volume, x(v.volumeGlyph), volumeY, v.volumeGlyph, v.bookNameFont),
                      underTailLimit, kVolumeField, true));

  QString date = front ? v.frontDate : v.backDate;
  if (!v.chineseDigits) {
    if (!v.noPageNumber) {
      const bool right = front ? !v.pageNumberLeft : v.pageNumberLeft;
      const int footX = front ? (v.pageNumberLeft ? L + 20 : L + W + 20) : (v.pageNumberLeft ? R + W : R);
      f.Add(kFootPageNumber, FootPageNumber(page, footX, H + 10, right));
    }
  } else if (!v.noPageNumber) {
    date = date + u' ' + page;
  }
  // Where the volume reaches the piece below, the date starts just above
  // it and is cut whole (and reported) rather than set over that piece.
  // A volume left out leaves its room to the date.
  const int dateY = std::min(FoldTextFits(v, v.volume, volumeY, v.volumeGlyph, underTailLimit) ? volumeY + VolumeLength(v)
                                                                                             : volumeY,
                             underTailLimit - 1);
  FrameText dateText = cutAt(PdfFoldText(date, x(v.dateGlyph), dateY, v.dateGlyph, v.dateFont), underTailLimit,
                             front ? kFrontDateField : kBackDateField, true);
  // A date the strip cannot hold is left out; the page number after it stays.
  if (v.chineseDigits && !v.noPageNumber) dateText.keptWhenLeftOut = page;
  f.Add(kDate, dateText);

  if (v.doubleFish) {
    if (front)
      AddPdfFishTail(f, kLowerFishTail, {POINT{L, K}, {L + 30, K}, {L + 30, K - 55}, {L, K - 25}},
                     WhiteStroke(L - 2, K - 3, L + 29, K - 3), WhiteStroke(L, K - 22, L + 29, K - 51));
    else
      AddPdfFishTail(f, kLowerFishTail,
                     {POINT{R + W - 10, K}, {R + W + 20, K}, {R + W + 20, K - 25}, {R + W - 10, K - 55}},
                     WhiteStroke(R + W - 9, K - 3, R + W + 20, K - 3),
                     WhiteStroke(R + W - 9, K - 51, R + W + 20, K - 22));
  }
  f.Add(kHallName, cutAt(PdfFoldText(v.hallName, x(v.hallGlyph), K + kPdfHallBelowPlace, v.hallGlyph, v.hallFont),
                         H - 8, kHallTextField, false));
  return f;
}

// A black band across a boxed fold strip, notched at `notch` towards `tip`.
FrameFill Band(int c, int edge, int deep, int notchX, int notchY) {
  return FrameFill{{{c + 5, edge}, {c + 50, edge}, {c + 50, deep}, {notchX, notchY}, {c + 5, deep}, {c + 5, edge}}};
}

// The boxed frame of 家谱页码输出: a double frame of thick strokes and, with
// one fish tail, a fold strip of boxes: title, two middle boxes and the
// hall box, with notched black bands.
PageFrame BoxedFrame(const BookFrameValues& v, bool front, const QString& page) {
  PageFrame f;
  const BookGeometry& g = v.geometry;
  const int L = g.frontMargin, R = g.backMargin, W = g.frameWidth, T = g.topMargin, H = g.frameBottom;
  const int G = v.fishTailY, K = v.hallNameY;
  const int B = v.bookNameOffset;
  const int x0 = front ? L + 30 : R, x1 = front ? L + W + 20 : R + W - 10;
  const auto inner = [&](int x1_, int y1, int x2_, int y2) {
    return FrameLine{{x1_, y1}, {x2_, y2}, FrameLine::Stroke::Thick, v.lineInter};
  };
  f.Add(kOuterLeftLine, Thick(v, x0, T - 68, x0, H));
  f.Add(kOuterRightLine, Thick(v, x1, T - 68, x1, H));
  f.Add(kInnerLeftLine, inner(x0 + 5, T - 63, x0 + 5, H - 5));
  f.Add(kInnerRightLine, inner(x1 - 5, T - 63, x1 - 5, H - 5));
  f.Add(kTopOuterRule, Thick(v, x0, T - 68, x1, T - 68));
  f.Add(kBottomOuterRule, Thick(v, x0, H, x1, H));
  f.Add(kTopInnerRule, inner(x0 + 5, T - 63, x1 - 5, T - 63));
  f.Add(kBottomInnerRule, inner(x0 + 5, H - 5, x1 - 5, H - 5));

  if (!v.doubleFish) {
    const int c = front ? L - 25 : R + W - 10;
    const int m = c + 27;
    const int b = T + B - 63;
    const int h = H - 5 - K;
    f.Add(kIndexFoldBox, FrameBox{{c, T - 68, c + 55, H}, FrameBox::Form::Outline, 100, v.lineOut});
    f.Add(kIndexTitleBox, FrameBox{{c + 5, T - 63, c + 50, b}, FrameBox::Form::Outline, 100, v.lineInter});
    f.Add(kIndexTitleBandTop, Band(c, T - 63, T - 33, m, T - 43));
    f.Add(kIndexTitleBandBottom, Band(c, b, b - 30, m, b - 20));
    f.Add(kIndexHallBox, FrameBox{{c + 5, H - 5, c + 50, h}, FrameBox::Form::Outline, 100, v.lineInter});
    f.Add(kIndexHallBandTop, Band(c, h, h + 30, m, h + 20));
    f.Add(FishTailStroke(kIndexHallBandTop, 1), EraseStroke(c + 5, h + 5, c + 50, h + 5));
    f.Add(FishTailStroke(kIndexHallBandTop, 2), EraseStroke(c + 5, h + 25, m, h + 15));
    f.Add(FishTailStroke(kIndexHallBandTop, 3), EraseStroke(m, h + 15, c + 50, h + 25));
    f.Add(kIndexHallBandBottom, Band(c, H - 5, H - 35, m, H - 25));
    f.Add(FishTailStroke(kIndexHallBandBottom, 1), EraseStroke(c + 5, H - 10, c + 50, H - 10));
    f.Add(FishTailStroke(kIndexHallBandBottom, 2), EraseStroke(c + 5, H - 30, m, H - 20));
    f.Add(FishTailStroke(kIndexHallBandBottom, 3), EraseStroke(m, H - 20, c + 50, H - 30));
    f.Add(Numbered(kIndexMiddleBox, 1),
          FrameBox{{c + 5, T + B - 58, c + 50, T + B - 58 + G}, FrameBox::Form::Outline, 100, v.lineInter});
    f.Add(Numbered(kIndexMiddleBox, 2),
          FrameBox{{c + 5, T + B - 53 + G, c + 50, H - 10 - K}, FrameBox::Form::Outline, 100, v.lineInter});
    // The volume and the hall name take the book name's offset in the strip.
    const auto inStrip = [&](const QString& text, int y, int size, const QString& face) {
      return CentredText(text, c + 5, y, size, face, 45, v.bookNameGlyph, true);
    };
    f.Add(kBookTitle, inStrip(v.bookTitle, T - 33, v.bookNameGlyph, v.bookNameFont));
    f.Add(kVolume, inStrip(v.volume, T + B - 53, v.volumeGlyph, v.bookNameFont));
    f.Add(kDate, CentredText(v.frontDate, c + 5, T + B - 53 + G, v.dateGlyph, v.dateFont, 45, v.dateGlyph, true));
    f.Add(kHallName, inStrip(v.hallName, H - 5 - K + 35, v.hallGlyph, v.hallFont));
  }
  const int n = int(page.size());
  if (front)
    f.Add(kFootPageNumber, v.pageNumberLeft ? FootPageNumber(page, L + 30, H + 10, false, n)
                                            : FootPageNumber(page, L + W + 20, H + 10, true, n));
  else
    f.Add(kFootPageNumber, v.pageNumberLeft ? FootPageNumber(page, R + W - 10, H + 10, true)
                                            : FootPageNumber(page, R, H + 10, false));
  return f;
}

// The horizontal frame's outer rules stand this far outside the margin
// (left) and the frame's foot, its inner rules 5 points inside them; the
// page number is set this far under the foot.
constexpr int kHorizontalOuterRule = 10;
constexpr int kHorizontalFootOuterRule = 20;
constexpr int kHorizontalPageNumberBelow = 30;

// The horizontal frame of 横排页码输出: a date line over a plain double
// frame, the page number in Arabic digits under it.
PageFrame HorizontalFrame(const BookFrameValues& v, bool front, const QString& page) {
  PageFrame f;
  const int X = v.geometry.Margin(front), W = v.geometry.frameWidth, T = v.geometry.topMargin,
            H = v.geometry.frameBottom;
  FrameText date;
  date.form = FrameText::Form::Block;
  date.text = v.frontDate;
  date.x = X - 5;
  date.y = T - 60;
  date.raiseByGlyphHeight = v.dateGlyph;
  // A small top margin leaves less room above: set smaller, on the sheet.
  date.raiseSmallest = SmallestLegibleHalfUnits(v.dpi);
  date.w = date.h = date.cellWidth = v.dateGlyph;
  date.count = 100;
  date.bottom = H;
  date.face = v.dateFont;
  f.Add(kDate, date);
  const int n = int(page.size());
  const int numberY = H + kHorizontalPageNumberBelow;
  f.Add(kFootPageNumber, front ? FootPageNumber(page, X + W + 20, numberY, true, n)
                               : FootPageNumber(page, X - 5, numberY, false));
  const auto pen = [](int width, int x1, int y1, int x2, int y2) {
    return FrameLine{{x1, y1}, {x2, y2}, FrameLine::Stroke::Pen, width};
  };
  const int left = X - kHorizontalOuterRule, foot = H + kHorizontalFootOuterRule;
  f.Add(kOuterLeftLine, pen(v.lineOut, left, T - 55, left, foot));
  f.Add(kOuterRightLine, pen(v.lineOut, X + W + 20, T - 55, X + W + 20, foot));
  f.Add(kInnerLeftLine, pen(v.lineInter, left + 5, T - 50, left + 5, foot - 5));
  f.Add(kInnerRightLine, pen(v.lineInter, X + W + 15, T - 50, X + W + 15, foot - 5));
  f.Add(kTopOuterRule, pen(v.lineOut, left, T - 55, X + W + 20, T - 55));
  f.Add(kBottomOuterRule, pen(v.lineOut, left, foot, X + W + 20, foot));
  f.Add(kTopInnerRule, pen(v.lineInter, left + 5, T - 50, X + W + 15, T - 50));
  f.Add(kBottomInnerRule, pen(v.lineInter, left + 5, foot - 5, X + W + 15, foot - 5));
  return f;
}

}  // namespace

PageIndexFrameInputs PageIndexFrameInputsOf(const PageIndexLayout& l, const PrintConfig& config, int outputMode,
                                            bool pdf, bool briefLineage, int dpi) {
  PageIndexFrameInputs in;
  BookFrameValues& v = in.book;
  v.geometry = l.geometry;
  v.fishTailY = l.fishTailY;
  v.hallNameY = l.hallNameY;
  v.addressY = l.addressY;
  v.bookNameOffset = l.bookNameY;
  v.addressGlyph = l.addressSize;
  v.pageNumberLeft = l.leftPageNumber == 1;
  v.bookTitle = BookHeadingText(config, l.bookNameText);
  v.volume = BookHeadingText(config, l.volumeText);
  v.hallName = BookHeadingText(config, l.hallText);
  v.address = BookHeadingText(config, l.addressText);
  v.frontDate = BookHeadingText(config, l.frontDateText);
  v.backDate = BookHeadingText(config, l.backDateText);
  FillBookFrameSettings(v, config);
  v.dpi = dpi;
  in.startPage = l.startPage;
  in.frontSide = l.frontSide;
  in.outputMode = outputMode;
  in.pdf = pdf;
  in.briefLineage = briefLineage;
  return in;
}

BookFrameReach PageIndexFrameReach(const PageIndexFrameInputs& in) {
  if (in.pdf) return {};
  // The horizontal frame has no fold strip: its rules stand left of the
  // margin on both faces, its page number further under the foot.
  if (in.outputMode == 2)
    return {.leftOfMargin = kHorizontalOuterRule, .belowFoot = kHorizontalPageNumberBelow + kFootPageNumberCell};
  if (in.outputMode == 1 && in.book.doubleFish) return {};
  return {.foldReach = kFoldStripPastFrame};
}

bool PageIndexFrameHasAddress(const PageIndexFrameInputs& in) { return in.pdf || in.outputMode == 0; }

int PageIndexPrintedPage(const PageIndexFrameInputs& in, int pageCounter) {
  // A run begun on a back page numbers its first page as the one before.
  return PrintedPageNumber(in.frontSide ? pageCounter : pageCounter - 1, in.startPage);
}

PageIndexFrame PageIndexFrameFor(const PageIndexFrameInputs& in, const CBookText& text, int pageCounter) {
  const bool front = pageCounter % 2 == 1;
  const int printed = PageIndexPrintedPage(in, pageCounter);
  const QString page = text.FormatNumber(printed);
  PageIndexFrame out;
  out.kind = front ? QStringLiteral("front") : QStringLiteral("back");
  if (in.pdf) {
    out.pageText = page;
    out.frame = PdfFrame(in.book, front, page);
    out.kind += QStringLiteral("-pdf");
  } else if (in.outputMode == 1) {
    out.pageText = page;
    out.frame = BoxedFrame(in.book, front, page);
    out.kind += QStringLiteral("-boxed");
  } else if (in.outputMode == 2) {
    // Arabic digits from the counter alone, whichever side the run began.
    out.pageText = QString::number(PrintedPageNumber(pageCounter, in.startPage));
    out.frame = HorizontalFrame(in.book, front, out.pageText);
    out.kind += QStringLiteral("-horizontal");
  } else if (in.briefLineage) {
    out.pageText = CBookText::DigitByDigitChinese(printed);
    out.frame = StandardFrame(in.book, front, true, out.pageText);
    out.kind += QStringLiteral("-brief");
  } else {
    out.pageText = page;
    out.frame = StandardFrame(in.book, front, false, page);
  }
  // The log names the number the page shows: none under 不打印页码.
  if (!out.frame.Has(kFootPageNumber) && !out.frame.Has(kFoldPageNumber) && !out.frame.Has(kTopPageNumber))
    out.pageText.clear();
  return out;
}
