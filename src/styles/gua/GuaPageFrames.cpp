// The ordinary Gua-style page frames: the full frame on paper, its PDF
// form and the simple double box.
#include <algorithm>
#include <cmath>

#include "styles/gua/GuaFrames.h"
#include "print/GlyphWalk.h"
#include "print/PrintRX.h"
#include "pages/LegibleTextSize.h"

using namespace book_frame;
using namespace frame_element;

namespace {

// Where the five generation headings stand over the columns between
// `left` and `right`: column t at left + ((right - left - narrowing) / 5) x t
// + `indent`.
struct HeadingRow {
  int left = 0;
  int right = 0;
  int narrowing = 10;
  int indent = 0;
  int y = 0;
};

void AddHeadings(PageFrame& f, const GuaFramePage& page, const HeadingRow& row, FrameText::Form form, int w,
                 int h) {
  const int column = (row.right - row.left - row.narrowing) / 5;
  for (int t = 0; t < 5; ++t) {
    const QString& text = page.headings[size_t(t)];
    if (text.isEmpty()) continue;
    f.Add(Numbered(kLabel, t + 1), OneLineText(form, text, row.left + column * t + row.indent, row.y, w, h));
  }
}

// The headings stand this far above the top margin: over the full and PDF
// frames' columns, and over the simple frame's.
constexpr int kHeadingsAbove = 50;
constexpr int kSimpleHeadingsAbove = 37;

// The book frame's inner rules stand this far inside its outer edge (and
// the back page's headings end at its fold line, as far inside the strip).
constexpr int kBookInnerRuleInside = 8;

// The printer headings: a fixed-width line at the labels' glyph size
// scaled to 50 / 85.
int PrinterHeadingSize(const GuaFrameInputs& in) { return in.headingGlyph * 50 / 85; }
// That size, or less where the longest heading would not fit its column: 3
// points short of the next heading, or a point short of the inner rule
// (`ruleInside` points inside the row's right end) after the last. A
// full-width glyph of the fixed line is three times its size wide, in
// printer dots (its font 1.5 times the size wide a half-width glyph).
int PrinterHeadingSizeIn(const GuaFrameInputs& in, const GuaFramePage& page, const HeadingRow& row, int ruleInside) {
  const int wanted = PrinterHeadingSize(in);
  qsizetype longest = 0;
  for (int t = 0; t < 5; ++t) longest = std::max(longest, GlyphCount(page.headings[size_t(t)]));
  const int column = (row.right - row.left - row.narrowing) / 5;
  const int lastStart = row.left + 4 * column + row.indent;
  const int room = std::min(column - 3, row.right - ruleInside - 1 - lastStart);
  if (longest == 0 || room <= 0) return wanted;
  const int fitting = int(room * CPrintRX::kPrinterResolution / (3.0 * 72 * double(longest)));
  return std::max(1, std::min(wanted, fitting));
}
void AddPrinterHeadings(PageFrame& f, const GuaFrameInputs& in, const GuaFramePage& page, const HeadingRow& row,
                        int ruleInside) {
  const int size = PrinterHeadingSizeIn(in, page, row, ruleInside);
  AddHeadings(f, page, row, FrameText::Form::LineFixed, size, size);
}

// The date the fold strip shows: none under 隐藏世代.
QString StripDate(const GuaFrameInputs& in, bool front) {
  if (in.hideGenerations) return {};
  return front ? in.frontDate : in.backDate;
}

// A one-line text over a PDF rule whose lower edge is at `ruleBottom`: the
// PDF line sets its baseline 5 points below y and its glyphs reach 0.88 of
// their size above it, so a heading placed close under the rule would sit
// on it; it goes down until its glyphs clear the rule by a point.
int PdfLineBelowRule(int ruleBottom, int y, int pointSize) {
  const int ascent = int(std::ceil(pointSize * 0.88));
  return std::max(y, ruleBottom + 1 + ascent - 5);
}

// Where the PDF headings stand: under the inner top rule, at `size` points.
int PdfHeadingsY(const GuaFrameInputs& in, int size) {
  const int t = in.geometry.topMargin;
  return PdfLineBelowRule(t - 62, t - kHeadingsAbove, size);
}

// The size of the PDF headings: `wanted` points a glyph, less when the
// longest heading would not fit its column (3 points short of the next
// one, or of the inner rule after the last). Reckoned from the back page's
// indent on either side, so that facing pages match.
int PdfHeadingSize(const GuaFramePage& page, const HeadingRow& row, int wanted) {
  int longest = 0;
  for (int t = 0; t < 5; ++t) longest = std::max(longest, int(page.headings[size_t(t)].size()));
  const int room = (row.right - row.left - row.narrowing) / 5 - 18 - 3;
  return longest > 0 ? std::max(1, std::min(wanted, room / longest)) : wanted;
}

// A PDF page's strip measured as this page sets it, at the values' glyph
// sizes: the book name from under the top rules, a glyph a fifth of its
// size down; the volume clear of the fish tail and the date (with a Chinese
// page number) after it; the hall name from 25 points below its place.
FoldColumnMeasure GuaPdfFoldMeasure(const BookFrameValues& v, const QString& date, const GuaFramePage& page) {
  const int t = v.geometry.topMargin;
  FoldColumnMeasure m;
  const int titleY = PdfBelowRule(t - 62, t + v.bookNameOffset - 40, v.bookNameGlyph);
  m.titleTop = titleY - PdfCellAscent(v.bookNameGlyph);
  m.titleAdvance = PdfGlyphWidth(v.bookNameGlyph);
  m.hallBelowPlace = 25 - PdfCellAscent(v.hallGlyph);
  m.hallAdvance = PdfGlyphWidth(v.hallGlyph);
  m.foot = v.geometry.frameBottom - 8;
  m.gap = 2;
  const int dateGlyphs = int(GlyphCount(date)) + 1 + (v.chineseDigits && !v.noPageNumber ? int(page.pageNumber.size()) + 1 : 0);
  // The volume begins clear of the fish tail's 55 points.
  const int volumeBelowTail = 55 + 1 + PdfCellAscent(v.volumeGlyph);
  m.underTail = volumeBelowTail + VolumeLength(v) + dateGlyphs * PdfGlyphWidth(v.dateGlyph);
  return m;
}

// The PDF page's values with its strip fitted for the headings it prints:
// the fish tail and hall name moved (the fish tail rising as far as the
// book name lets it), else the strip's texts set smaller, as the printer
// pages fit theirs; a volume or date no size holds is left out where it is
// drawn.
GuaFrameInputs GuaPdfFoldFitted(const GuaFrameInputs& in, const GuaFramePage& page) {
  BookFrameValues v = in;
  // The strip shows this page's date only.
  v.frontDate = in.hideGenerations ? QString() : (page.front ? in.frontDate : in.backDate);
  v.backDate.clear();
  const FoldStripFit fit = FitHoldableHeadings(v, [&](const BookFrameValues& z) {
    const int titleGlyphs = int(GlyphCount(z.bookTitle)), hallGlyphs = int(GlyphCount(z.hallName));
    const FoldColumnMeasure m = GuaPdfFoldMeasure(z, z.frontDate, page);
    return FitFoldStrip({z.fishTailY, z.hallNameY}, m.foot - m.gap, m.gap, [&](double scale) {
      const BookFrameValues scaled = WithFoldStripScale(z, scale);
      return FoldExtentsOfMeasure(GuaPdfFoldMeasure(scaled, scaled.frontDate, page), titleGlyphs, hallGlyphs);
    });
  });
  GuaFrameInputs fitted = in;
  static_cast<BookFrameValues&>(fitted) = WithFoldStripScale(in, fit.scale);
  fitted.fishTailY = fit.places.fishTailY;
  fitted.hallNameY = fit.places.hallNameY;
  return fitted;
}

}  // namespace

PageFrame GuaPrinterFrame(const GuaFrameInputs& in, const GuaFramePage& page) {
  BookFrameValues v = in;
  // No rule under the headings; the volume in the book title's face, the
  // address in the date's.
  v.style = BookFrameStyle{};
  v.style.headerRule = false;
  v.style.volumeInBookFont = true;
  v.style.addressInDateFont = true;
  // The volume, in that larger face, begins where the upper fish tail's
  // long side ends, clear of its point.
  v.style.volumeBelowTail = 28;
  // The fish tail and hall name stand, and the strip's texts are set
  // smaller, for the headings the page prints; a volume or date the strip
  // still cannot hold is left out whole and named by its own field.
  v.style.fitFoldStrip = true;
  v.frontDate = StripDate(in, true);
  v.backDate = StripDate(in, false);
  PageFrame f = page.front ? BookFrontFrame(v, page.pageNumber) : BookBackFrame(v, page.pageNumber);
  f.InsertBefore(kAddress, kTextColour, FrameTextColour{QColor(0, 0, 0)});
  const int t = in.geometry.topMargin, b = in.geometry.frameBottom;
  PageFrame headings;
  if (page.front) {
    const int strip = in.geometry.frontMargin + 30, right = in.geometry.frontMargin + in.geometry.frameWidth + 20;
    AddPrinterHeadings(headings, in, page, {strip, right, 10, 15, t - kHeadingsAbove}, kBookInnerRuleInside);
  } else {
    const int left = in.geometry.backMargin, strip = in.geometry.backMargin + in.geometry.frameWidth + 20 - 30;
    // The back page's fold line stops a point short at either end.
    f.Replace(kFoldLine, Thick(v, strip, t - 60, strip, b - 11));
    // Ten points and one glyph of its own size left of the frame.
    if (FrameText* address = f.Get<FrameText>(kAddress)) address->x = left - kGuaPrinterBackAddressOut;
    AddPrinterHeadings(headings, in, page, {left, strip, 10, 18, t - kHeadingsAbove}, kBookInnerRuleInside);
  }
  f.InsertBefore(kUpperFishTail, headings);
  return f;
}

PageFrame GuaPdfFrame(const GuaFrameInputs& stored, const GuaFramePage& page) {
  const GuaFrameInputs in = GuaPdfFoldFitted(stored, page);
  PageFrame f;
  const bool front = page.front;
  const int t = in.geometry.topMargin, b = in.geometry.frameBottom;
  const int xl = front ? in.geometry.frontMargin : in.geometry.backMargin;
  const int xr = xl + in.geometry.frameWidth + 20;
  const int xs = front ? xl + 30 : xr - 30;
  // The outer and inner frames open on the fold strip's side.
  if (front) {
    f.Add(kOuterFrame, FramePolyline{{{xl, t - 71}, {xr, t - 71}, {xr, b}, {xl, b}}, 20});
    f.Add(kInnerFrame, FramePolyline{{{xl, t - 63}, {xr - 8, t - 63}, {xr - 8, b - 8}, {xl, b - 8}}, 10});
  } else {
    f.Add(kOuterFrame, FramePolyline{{{xr, t - 71}, {xl, t - 71}, {xl, b}, {xr, b}}, 20});
    f.Add(kInnerFrame, FramePolyline{{{xr, t - 63}, {xl + 8, t - 63}, {xl + 8, b - 8}, {xr, b - 8}}, 10});
  }
  // The thick rules in the width of the outer frame they lie on: at the
  // configuration's printer width a PDF rule would come out wider than the
  // frame under it.
  const auto thick = [](int x1, int y1, int x2, int y2) {
    return FrameLine{{x1, y1}, {x2, y2}, FrameLine::Stroke::Thick, 20};
  };
  f.Add(kFoldLine, thick(xs, t - 63, xs, b - 8));
  const int inner = front ? xs + 8 : xs - 8;
  f.Add(kInnerFoldLine, Thin(in, inner, t - 63, inner, b - 8));
  const int thinLeft = front ? xl : xl + 8, thinRight = front ? xr - 8 : xr;
  f.Add(kTopOuterRule, thick(xl, t - 71, xr, t - 71));
  f.Add(kTopInnerRule, Thin(in, thinLeft, t - 63, thinRight, t - 63));
  f.Add(kBottomOuterRule, thick(xl, b, xr, b));
  f.Add(kBottomInnerRule, Thin(in, thinLeft, b - 8, thinRight, b - 8));

  // The address outside the frame, in the face in force; on a back page at
  // least 5 points clear of the outer line whatever its size.
  const int addressX = front ? xr + 5 : std::min(xl - kGuaPdfBackAddressOut, xl - 5 - PdfGlyphWidth(in.addressGlyph));
  f.Add(kAddress, FoldText(in.address, addressX, in.addressY, in.addressGlyph, QString()));

  // The strip's texts of a front page end 5 points before the fold line,
  // measured as a PDF page sets them.
  const auto stripX = [&](int size) { return front ? xs - 5 - PdfGlyphWidth(size) : xs + 5; };
  const int titleY = PdfBelowRule(t - 62, t + in.bookNameOffset - 40, in.bookNameGlyph);
  f.Add(kBookTitle, FoldText(in.bookTitle, stripX(in.bookNameGlyph), titleY, in.bookNameGlyph, in.bookNameFont));

  const HeadingRow row =
      front ? HeadingRow{xs, xr, 10, 15, 0} : HeadingRow{xl, xs, 10, 18, 0};
  const int size = PdfHeadingSize(page, row, 2 * in.bodyGlyph);
  AddHeadings(f, page, {row.left, row.right, row.narrowing, row.indent, PdfHeadingsY(in, size)},
              FrameText::Form::Line, size, 2 * size);

  const int g = in.fishTailY, h = in.hallNameY;
  if (front)
    AddPdfFishTail(f, kUpperFishTail, {POINT{xl, g}, {xs, g}, {xs, g + 55}, {xl, g + 25}},
                   WhiteStroke(xl - 1, g + 3, xs - 1, g + 3), WhiteStroke(xl - 1, g + 20, xs - 1, g + 50));
  else
    AddPdfFishTail(f, kUpperFishTail, {POINT{xs, g}, {xr, g}, {xr, g + 25}, {xs, g + 55}},
                   WhiteStroke(xs + 1, g + 3, xr, g + 3), WhiteStroke(xs + 1, g + 51, xr, g + 22));
  // A PDF column's first glyph stands above its y: set at F + 50 the volume
  // would sit in the fish tail (down to F + 55), so it goes down until it
  // clears it, and the date follows it.
  const int volumeY = PdfBelowRule(g + 55, g + 50, in.volumeGlyph);
  // The texts under the fish tail end above the lower fish tail or the hall
  // name's first glyph; where the headings leave them too little room even
  // with the fish tail and hall name moved, they are left out whole there
  // and the run names the heading to shorten.
  const int underTailLimit = (in.doubleFish ? h - 55 : h + 25 - PdfCellAscent(in.hallGlyph)) - 2;
  const auto cutWhole = [underTailLimit](FrameText& t, const char16_t* field) {
    t.limitY = underTailLimit;
    t.wholeOrNone = true;
    t.cutBy = QString::fromUtf16(field);
  };
  FrameText volume = FoldText(in.volume, stripX(in.volumeGlyph), volumeY, in.volumeGlyph, in.bookNameFont);
  cutWhole(volume, kVolumeField);
  f.Add(kVolume, volume);
  const char16_t* dateField = front ? kFrontDateField : kBackDateField;

  const QString date = in.hideGenerations ? QString() : u' ' + (front ? in.frontDate : in.backDate);
  // A volume left out leaves its room to the date.
  const bool volumeFits = FoldTextFits(in, in.volume, volumeY, in.volumeGlyph, underTailLimit);
  const int dateY = std::min(volumeFits ? volumeY + VolumeLength(in) : volumeY, underTailLimit - 1);
  if (!in.chineseDigits) {
    if (!in.noPageNumber) {
      const bool right = front != in.pageNumberLeft;
      const int x = front ? (in.pageNumberLeft ? xl + 20 : xr) : (in.pageNumberLeft ? xr - 20 : xl);
      f.Add(kFootPageNumber, FootPageNumber(page.pageNumber, x, b + 10, right));
    }
    FrameText dateText = FoldText(date, front ? xl + 10 : xs + 5, dateY, in.dateGlyph, in.dateFont);
    cutWhole(dateText, dateField);
    f.Add(kDate, dateText);
  } else {
    const QString text = in.noPageNumber ? date : date + u' ' + page.pageNumber;
    FrameText dateText = FoldText(text, front ? xl + 25 - PdfGlyphWidth(in.dateGlyph) : xs + 5, dateY,
                                  in.dateGlyph, in.dateFont);
    cutWhole(dateText, dateField);
    // A date the strip cannot hold is left out; the page number stays.
    if (!in.noPageNumber) dateText.keptWhenLeftOut = page.pageNumber;
    f.Add(kDate, dateText);
  }
  if (in.doubleFish) {
    if (front)
      AddPdfFishTail(f, kLowerFishTail, {POINT{xl, h}, {xs, h}, {xs, h - 55}, {xl, h - 25}},
                     WhiteStroke(xl - 2, h - 3, xs - 1, h - 3), WhiteStroke(xl - 2, h - 20, xs - 1, h - 50));
    else
      AddPdfFishTail(f, kLowerFishTail, {POINT{xs, h}, {xr, h}, {xr, h - 25}, {xs, h - 55}},
                     WhiteStroke(xs + 1, h - 3, xr, h - 3), WhiteStroke(xs + 1, h - 51, xr, h - 22));
  }
  f.Add(kHallName, FoldText(in.hallName, front ? xl + 25 - PdfGlyphWidth(in.hallGlyph) : xs + 5, h + 25,
                            in.hallGlyph, in.hallFont));
  return f;
}

PageFrame GuaSimpleFrame(const GuaFrameInputs& in, const GuaFramePage& page) {
  PageFrame f;
  const bool front = page.front;
  const int t = in.geometry.topMargin, xl = front ? in.geometry.frontMargin : in.geometry.backMargin;
  const int xr = xl + in.geometry.frameWidth + 20, yb = in.geometry.frameBottom + kGuaSimpleFootRule;
  if (in.memberPages) {
    // The front date as typed, on both sides, ending on the frame's top.
    FrameText date;
    date.form = FrameText::Form::Block;
    date.text = in.frontDateTyped;
    date.x = xl - 5;
    date.y = t - 60;
    date.raiseByGlyphHeight = in.dateGlyph;
    // A small top margin leaves less room above: set smaller, on the sheet.
    date.raiseSmallest = SmallestLegibleHalfUnits(in.dpi);
    date.w = date.h = date.cellWidth = in.dateGlyph;
    date.bottom = in.geometry.frameBottom;
    date.count = 100;
    date.face = in.dateFont;
    f.Add(kDate, date);
  } else {
    // Over the box, clear of its outer rule; the hall name as typed ending
    // 20 points before the box's right end.
    const int size = in.topTextGlyph / 5;
    const int y = gua_frame::HeavyLineAbove(in, t - 80, gua_frame::RuleTop(t - 55, in.lineOut), size);
    f.Add(kAddress, OneLineText(FrameText::Form::LineHeavy, in.address, xl + 10, y, size, size));
    f.Add(kHallName, gua_frame::HeavyLineEndingAt(in, in.hallNameTyped, xr, 20, y, size));
  }
  const QString number = QString::number(page.printedPage);
  f.Add(kFootPageNumber, front ? FootPageNumber(number, xr, yb + 10, true, int(number.size()))
                               : FootPageNumber(number, xl - 5, yb + 10, false));

  const auto pen = [](int width, int x1, int y1, int x2, int y2) {
    return FrameLine{{x1, y1}, {x2, y2}, FrameLine::Stroke::Pen, width};
  };
  const int out = in.lineOut, thin = in.lineInter;
  f.Add(kOuterLeftLine, pen(out, xl - kGuaSimpleRuleLeft, t - 55, xl - kGuaSimpleRuleLeft, yb));
  f.Add(kOuterRightLine, pen(out, xr, t - 55, xr, yb));
  f.Add(kInnerLeftLine, pen(thin, xl - 5, t - 50, xl - 5, yb - 5));
  f.Add(kInnerRightLine, pen(thin, xr - 5, t - 50, xr - 5, yb - 5));
  f.Add(kTopOuterRule, pen(out, xl - kGuaSimpleRuleLeft, t - 55, xr, t - 55));
  f.Add(kBottomOuterRule, pen(out, xl - kGuaSimpleRuleLeft, yb, xr, yb));
  f.Add(kTopInnerRule, pen(thin, xl - 5, t - 50, xr - 5, t - 50));
  f.Add(kBottomInnerRule, pen(thin, xl - 5, yb - 5, xr - 5, yb - 5));

  if (front) AddPrinterHeadings(f, in, page, {xl, xr, 10, 5, t - kSimpleHeadingsAbove}, 5);
  else AddPrinterHeadings(f, in, page, {xl, xr, 0, 8, t - kSimpleHeadingsAbove}, 5);
  return f;
}

int GuaHeadingsFoot(const GuaFrameInputs& in, GuaFrameBody body) {
  // 隐藏世代 sets none.
  if (in.hideGenerations) return 0;
  const int t = in.geometry.topMargin;
  // A paper line's font is 1.5 x 2.5 x its size printer dots high, hung
  // from its y.
  const auto paperFoot = [&in](int y) {
    return y + int(std::ceil(int(PrinterHeadingSize(in) * 1.5 * 2.5) * 72.0 / CPrintRX::kPrinterResolution));
  };
  switch (body) {
    case GuaFrameBody::Printer: return paperFoot(t - kHeadingsAbove);
    case GuaFrameBody::Simple: return paperFoot(t - kSimpleHeadingsAbove);
    case GuaFrameBody::Pdf: {
      // At most twice the name size; the line's baseline 5 points below
      // its y, its glyphs reaching 0.12 of the size under it.
      const int size = 2 * in.bodyGlyph;
      return PdfHeadingsY(in, size) + 5 + int(std::ceil(size * 0.12));
    }
    default: return 0;
  }
}
