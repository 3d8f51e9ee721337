// The frames of framed chart pages as element lists drawn by the shared
// page-frame renderer: the Su-style page (front or back, upright or turned)
// and the A3 sheet. Geometry and headings are read again for every page.
#include "chart/ChartPageFrames.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "booktext/FormGenerations.h"
#include "chart/ChartShapes.h"
#include "chart/VerticalTree.h"
#include "flows/MemberFlowServices.h"
#include "print/ScopedSelection.h"
#include "flows/FoldFlows.h"
#include "pages/BookFrame.h"
#include "pages/BookFrameSettings.h"
#include "pages/PageNumber.h"
#include "pages/SpreadFrame.h"
#include "platform/NumberParse.h"
#include "print/PageFrame.h"
#include "print/PrintRX.h"
#include "store/ScriptConvert.h"
#include "store/GenealogyData.h"
#include "print/GlyphWalk.h"

namespace {

using namespace frame_element;

// What every Su-style painter reads: the geometry, the headings as typed,
// and the base frame's values (headings in the book's script, the print
// configuration's widths, sizes, switches and fonts).
struct SuFrameInputs {
  ChartPageGeometry g;
  PrintHeadings headings;
  BookFrameValues frame;
  QString pageDigits, fish;
  int bookNameHeight = 0, bookNameStep = 0;  // the A3 sheet's book title and hall name
};

int Chars(const QString& text) { return int(GlyphCount(text)); }

// The chart's pages are the Su-style pages without the header rule, the
// front page's outer rules pen lines, the back page's outer rules first, the
// volume in the book title's face and the address in the date's. As on the
// book's pages the fish tail and the hall name stand where the headings
// need them (a new folder's [SPRINT] places them for none) and the strip's
// texts are set smaller where they must; a volume or date still too long is
// left out whole and named by its own field.
BookFrameStyle ChartFrameStyle() {
  BookFrameStyle s;
  s.headerRule = false;
  s.cutFoldTexts = true;
  s.fitFoldStrip = true;
  s.frontOuterRules = FrameLine::Stroke::Pen;
  s.backOuterRulesFirst = true;
  s.volumeInBookFont = true;
  s.addressInDateFont = true;
  s.lowerTailNumberRaise = 46;
  return s;
}

SuFrameInputs ReadSuInputs(const GenealogyData& tree, const ChartPageGeometry& g, int dpi) {
  SuFrameInputs in;
  in.g = g;
  // Emptied before the load: a heading the genealogy has no row for prints
  // nothing rather than another genealogy's.
  tree.LoadPrintHeadings(&in.headings);
  in.pageDigits = tree.Config().m_strPageNumerals;
  in.fish = tree.Config().m_strFish;
  in.bookNameHeight = WToI(tree.Config().m_strBenameHeight);
  in.bookNameStep = WToI(tree.Config().m_strBenameWordDiffer);
  BookFrameValues& v = in.frame;
  v.geometry.frontMargin = g.frontMargin;
  v.geometry.backMargin = g.backMargin;
  v.geometry.topMargin = g.top;
  v.geometry.frameBottom = g.bottom;
  v.geometry.frameWidth = g.width;
  v.fishTailY = g.fishY;
  v.hallNameY = g.hallY;
  v.addressY = g.addressY;
  v.bookNameOffset = g.bookNameOffset;
  v.addressGlyph = g.headingSize;
  // The foot page number stands by the fold on both sides.
  v.pageNumberLeft = true;
  v.bookTitle = BookHeadingText(tree.Config(), in.headings.bookName);
  v.volume = BookHeadingText(tree.Config(), in.headings.volume);
  v.hallName = BookHeadingText(tree.Config(), in.headings.hallName);
  v.address = BookHeadingText(tree.Config(), in.headings.address);
  v.frontDate = BookHeadingText(tree.Config(), in.headings.frontDate);
  v.backDate = BookHeadingText(tree.Config(), in.headings.backDate);
  // The date steps over the volume as typed.
  v.volumeGlyphs = Chars(in.headings.volume);
  FillBookFrameSettings(v, tree.Config());
  v.dpi = dpi;
  v.style = ChartFrameStyle();
  return in;
}

FrameLine Line(int x1, int y1, int x2, int y2, FrameLine::Stroke stroke, int width) {
  return FrameLine{POINT{x1, y1}, POINT{x2, y2}, stroke, width};
}

// A heading column of glyph size `size` (height 1.5 x size), in its own face,
// at x less `back` glyph widths of that size.
FrameText Column(FrameText::Form form, const QString& text, const QString& face, int x, int y, int size,
                 int back = 0) {
  FrameText t;
  t.form = form;
  t.text = text;
  t.face = face;
  t.x = x;
  t.y = y;
  t.w = size;
  t.h = int(size * 1.5);
  t.glyphsBack = back;
  t.measureSize = back ? size : 0;
  return t;
}

// Where a turned page's fish tail and hall name stand along the band: as on
// the upright pages, the fish tail past the book title's end and the hall
// name ending before the foot rules, here 5 points clear of them (a turned
// glyph's box is a fraction of a point longer than its step).
book_frame::FoldPlaces TurnedBandPlaces(const BookFrameValues& v) {
  BookFrameValues probe = v;
  probe.fishTailY = std::numeric_limits<int>::min();
  probe.hallNameY = std::numeric_limits<int>::max();
  const book_frame::FoldPlaces need = book_frame::FoldPlacesForHeadings(probe);
  book_frame::FoldPlaces at{v.fishTailY, v.hallNameY};
  if (!v.bookTitle.isEmpty()) at.fishTailY = std::max(at.fishTailY, need.fishTailY + 5 + Chars(v.bookTitle));
  if (!v.hallName.isEmpty()) at.hallNameY = std::min(at.hallNameY, need.hallNameY - 5 - Chars(v.hallName));
  return at;
}

// How far a turned page's band text steps a glyph of size s, points: the
// printer's whole dots of 2.25 sizes, unrounded (a PDF page steps the
// same); rounded down to whole points, eight glyphs would run the last one
// into the next text.
double TurnedStep(const BookFrameValues& v, int size) {
  return v.dpi > 0 ? int(size * 1.5 * 1.5) * 72.0 / v.dpi : 0;
}

// How far past the fish tail's place a turned page's volume begins: 50
// points; set smaller, the band's texts stand nearer its edge, where the
// fish tail reaches 55 points, and begin clear of it.
int TurnedVolumeStart(const BookFrameValues& v) { return v.style.foldStripScale < 1 ? 56 : 50; }

// How far past the fish tail's place a turned page's volume runs before the
// date begins: its glyphs reckoned in the book name's size, or its own
// where that is larger.
int TurnedVolumeExtent(const BookFrameValues& v) {
  return int(std::ceil(v.volumeGlyphs * TurnedStep(v, std::max(v.bookNameGlyph, v.volumeGlyph))));
}

// What a turned page's band pieces take with the strip's texts at `scale`
// of their size, the hall name reckoned to end by `foot`: the book title to
// where the fish tail may stand, the volume and the date after it (each
// glyph a fold glyph's step) from 50 points past the fish tail, the lower
// fish tail's 55 points before the hall name.
FoldStripExtents TurnedBandExtents(const BookFrameValues& v, int foot, double scale) {
  const BookFrameValues z = book_frame::WithFoldStripScale(v, scale);
  BookFrameValues probe = z;
  probe.fishTailY = std::numeric_limits<int>::min();
  probe.hallNameY = std::numeric_limits<int>::max();
  const book_frame::FoldPlaces need = TurnedBandPlaces(probe);
  FoldStripExtents e;
  e.titleEnd = std::max(need.fishTailY, book_frame::BookTitleTop(z));
  // Past the smallest size the fish tail cuts the book title, below its
  // first glyph.
  e.titleFirstEnd = z.geometry.topMargin + z.bookNameOffset - 40 +
                    (z.bookTitle.isEmpty() ? 0 : std::ceil(TurnedStep(z, z.bookNameGlyph)));
  e.hallLength = z.hallName.isEmpty() ? 0 : foot - need.hallNameY;
  const double volume = Chars(z.volume) * TurnedStep(z, z.volumeGlyph);
  const double date = Chars(z.frontDate) * TurnedStep(z, z.dateGlyph);
  const int start = TurnedVolumeStart(z);
  e.belowTail = std::max({55.0, start + volume, z.frontDate.isEmpty() ? 0 : start + TurnedVolumeExtent(z) + date});
  e.aboveHall = z.doubleFish ? 55 : 0;
  return e;
}

// The turned page's values with its band fitted for the headings: the
// stored places where they leave every piece room, else the fish tail and
// hall name moved, else the texts set smaller, as the upright pages fit
// their strip.
BookFrameValues TurnedBandFitted(const BookFrameValues& v) {
  const int foot = v.geometry.frameBottom;
  const FoldStripFit fit = book_frame::FitHoldableHeadings(v, [foot](const BookFrameValues& z) {
    return FitFoldStrip({z.fishTailY, z.hallNameY}, foot, 0,
                        [&](double scale) { return TurnedBandExtents(z, foot, scale); });
  });
  BookFrameValues fitted = book_frame::WithFoldStripScale(v, fit.scale);
  fitted.fishTailY = fit.places.fishTailY;
  fitted.hallNameY = fit.places.hallNameY;
  return fitted;
}

}  // namespace

TurnedPageSpan TurnedSpan(const CPrintRX& rx, const ChartPageGeometry& g, bool front) {
  const int P = rx.deviceHeight * 72 / (rx.dpiY ? rx.dpiY : 600);
  const int yF = front ? P - (g.frontMargin + g.width + 20) : P - g.backMargin - (g.width + 20);
  return {yF, yF + g.width + 45};
}

QRectF TurnedFrameBody(const CPrintRX& rx, const ChartPageGeometry& g, bool front) {
  const auto [yF, yC] = TurnedSpan(rx, g, front);
  // Between the inner rules: the band's inner rule on one end, the inner
  // edge rule on the other.
  const double top = front ? yF + 8 : yF + 63, bottom = front ? yC - 55 - 8 : yC - 8;
  return QRectF(QPointF(g.top - 63, top), QPointF(g.bottom - 8, bottom));
}

namespace {

// The page turned a quarter turn: what runs across the upright page runs
// down this one; the band lies at the lower end (front) or the upper end (back).
PageFrame TurnedFrame(CPrintRX& rx, const SuFrameInputs& in, bool front) {
  using S = FrameLine::Stroke;
  const ChartPageGeometry& g = in.g;
  const BookFrameValues v = TurnedBandFitted(in.frame);
  const int T = g.top, B = g.bottom;
  const int G = v.fishTailY, H = v.hallNameY;
  const int out = v.lineOut, inter = v.lineInter;
  const auto [yF, yC] = TurnedSpan(rx, g, front);
  PageFrame f;
  int bandTop, bandBottom, textY, addressY;
  if (front) {
    const int yB = yC - 55;
    bandTop = yB;
    bandBottom = yC;
    f.Add(kTopOuterRule, Line(T - 71, yF, T - 71, yC, S::Thick, out));
    f.Add(kTopInnerRule, Line(T - 63, yF + 8, T - 63, yC, S::Pen, inter));
    f.Add(kBottomOuterRule, Line(B, yF, B, yC, S::Thick, out));
    f.Add(kBottomInnerRule, Line(B - 8, yF + 8, B - 8, yC, S::Pen, inter));
    f.Add(kOuterRightLine, Line(T - 71, yF, B, yF, S::Pen, out));
    f.Add(kInnerRightLine, Line(T - 63, yF + 8, B - 8, yF + 8, S::Pen, inter));
    f.Add(kFoldLine, Line(T - 61, yB, B - 10, yB, S::Pen, out));
    f.Add(kInnerFoldLine, Line(T - 63, yB - 8, B - 8, yB - 8, S::Pen, inter));
    addressY = yF - 5;
    textY = yB + 2 * rx.DeviceToPoints(v.bookNameGlyph) + 5;
  } else {
    bandTop = yF;
    bandBottom = yF + 55;
    f.Add(kTopOuterRule, Line(T - 71, yF, T - 71, yC, S::Thick, out));
    f.Add(kTopInnerRule, Line(T - 63, yF, T - 63, yC - 8, S::Pen, inter));
    f.Add(kBottomOuterRule, Line(B, yF, B, yC, S::Thick, out));
    f.Add(kBottomInnerRule, Line(B - 8, yF, B - 8, yC - 8, S::Pen, inter));
    f.Add(kOuterLeftLine, Line(T - 71, yC, B, yC, S::Pen, out));
    f.Add(kInnerLeftLine, Line(T - 63, yC - 8, B - 8, yC - 8, S::Pen, inter));
    f.Add(kFoldLine, Line(T - 61, yF + 55, B - 10, yF + 55, S::Pen, out));
    f.Add(kInnerFoldLine, Line(T - 63, yF + 63, B - 8, yF + 63, S::Pen, inter));
    addressY = yC + 2 * rx.DeviceToPoints(g.headingSize) + 5;
    textY = yF + 50;
  }
  const auto sideways = [](const QString& text, const QString& face, int x, int y, int size) {
    return Column(FrameText::Form::Sideways, text, face, x, y, size);
  };
  const auto white = [](int x1, int y1, int x2, int y2) { return book_frame::WhiteStroke(x1, y1, x2, y2); };
  f.Add(kAddress, sideways(v.address, v.dateFont, g.addressY, addressY, g.headingSize));
  f.Add(kBookTitle, sideways(v.bookTitle, v.bookNameFont, T + g.bookNameOffset - 40, textY, v.bookNameGlyph));
  const int y0 = bandTop, y1 = bandBottom;
  if (front) {
    book_frame::AddFishTail(f, kUpperFishTail, {POINT{G, y0}, {G, y1}, {G + 25, y1}, {G + 55, y0}},
                            white(G + 3, y0, G + 3, y1), white(G + 52, y0, G + 22, y1));
  } else {
    book_frame::AddFishTail(f, kUpperFishTail, {POINT{G, y0}, {G, y1}, {G + 55, y1}, {G + 25, y0}},
                            white(G + 3, y0, G + 3, y1), white(G + 22, y0, G + 52, y1));
  }
  // As on the upright pages, the volume and the date end before the lower
  // fish tail (or the hall name); what the fitted band still cannot hold is
  // left out whole there and named by its own field.
  const int underTailLimit = v.doubleFish ? H - 55 : H;
  const auto cutAt = [](FrameText t, int limit, const char16_t* field, bool whole) {
    t.limitY = limit;
    t.wholeOrNone = whole;
    t.cutBy = QString::fromUtf16(field);
    // One column however long, cut where its limit says.
    t.count = std::max(t.count, Chars(t.text));
    return t;
  };
  const int volumeX = G + TurnedVolumeStart(v);
  f.Add(kVolume, cutAt(sideways(v.volume, v.bookNameFont, volumeX, textY, v.volumeGlyph), underTailLimit,
                       book_frame::kVolumeField, true));
  // The volume's extent is reckoned in the book-name size on turned pages
  // (a volume left out leaves its room to the date); a date pushed past the
  // limit starts just before it, so it is left out.
  const bool volumeFits = book_frame::FoldTextFits(v, v.volume, volumeX, v.volumeGlyph, underTailLimit);
  const int dateX = std::min(volumeFits ? volumeX + TurnedVolumeExtent(v) : volumeX, underTailLimit - 1);
  f.Add(kDate, cutAt(sideways(v.frontDate, v.dateFont, dateX, textY, v.dateGlyph), underTailLimit,
                     book_frame::kFrontDateField, true));
  if (v.doubleFish) {
    if (front) {
      book_frame::AddFishTail(f, kLowerFishTail, {POINT{H, y0}, {H, y1}, {H - 25, y1}, {H - 55, y0}},
                              white(H - 3, y0, H - 3, y1), white(H - 52, y0, H - 22, y1));
    } else {
      book_frame::AddFishTail(f, kLowerFishTail, {POINT{H, y0}, {H, y1}, {H - 55, y1}, {H - 25, y0}},
                              white(H - 3, y0, H - 3, y1), white(H - 22, y0, H - 52, y1));
    }
  }
  f.Add(kHallName, cutAt(sideways(v.hallName, v.hallFont, H, textY, v.hallGlyph), B - 8, book_frame::kHallTextField,
                         false));
  // Past the smallest size the book title stops at the fish tail, cut at a
  // whole glyph and named.
  if (FrameText* title = f.Get<FrameText>(kBookTitle)) *title = cutAt(*title, G, book_frame::kBookNameField, false);
  return f;
}

// The A3 sheet: the spread sheet of the books, in the chart's values.
PageFrame SheetFrame(const SuFrameInputs& in, const ChartSheetGeometry& g, int suWidth, const QString& right,
                     const QString& left) {
  spread_frame::SheetValues v;
  v.frame = in.frame;
  v.frame.geometry.frontMargin = g.left;
  v.frame.geometry.frameWidth = g.width;
  v.frame.geometry.topMargin = g.top;
  v.frame.geometry.frameBottom = g.bottom;
  v.frame.bookNameOffset = g.bookNameOffset;
  // The stored places were set for the headings of their day (a new
  // folder's printing-house 普通设置 for none): the fish tail goes down below
  // the book title and the hall name up until it ends above the frame's
  // foot, as the printing-house form places them for its own sheets.
  const spread_frame::SheetHeadingPlaces need = spread_frame::PlaceSheetHeadings(
      in.frame.bookTitle, in.frame.hallName, in.bookNameStep, in.bookNameHeight, g.bottom, g.top + g.bookNameOffset - 5);
  v.frame.fishTailY = in.frame.bookTitle.isEmpty() ? g.fishY : std::max(g.fishY, need.fishTail);
  v.frame.hallNameY = in.frame.hallName.isEmpty() ? g.hallY : std::min(g.hallY, need.hallName);
  v.foldHalf = g.fold;
  v.volumeWidth = g.volumeWidth;
  v.volumeHeight = g.volumeHeight;
  v.bookNameStep = in.bookNameStep;
  v.bookNameHeight = in.bookNameHeight;
  v.volumeTyped = in.headings.volume;
  v.fish = in.fish;
  v.foldFlowWidth = suWidth;
  // Then, as the A3 books' sheets, moved further or set smaller for the
  // texts under the fish tail: the dates whole where the strip holds them.
  const bool pdf = in.frame.dpi == CPrintRX::kPdfResolution;
  const spread_frame::SheetFoldFace face{
      36, 35, pdf ? spread_frame::FoldTextSetting::PdfFromBaseline : spread_frame::FoldTextSetting::PrinterSheetColumn};
  return spread_frame::SheetFrame(spread_frame::WithSheetFoldFitted(v, face, right, left), right, left);
}

// A fold whose headings still cannot all stand between the fish tail and
// the hall name (a title or hall name too long for the sheet) is reported
// after the print, by the field that places the hall name, as the books'
// frames report a fold text they cut.
void ReportCrowdedSheetFold(CPrintRX& rx, const PageFrame& sheet, bool lowerTail) {
  const FrameText* hall = sheet.Get<FrameText>(kHallName);
  const FrameFill* tail = sheet.Get<FrameFill>(kUpperFishTail);
  if (!hall || !tail || hall->text.isEmpty() || tail->points.empty()) return;
  const int tailTop = tail->points.front().y;
  const int hallTop = hall->y - (lowerTail ? 36 : 0);
  const QString field = QString::fromUtf16(book_frame::kHallNameField);
  if (hallTop < tailTop + 36 && !rx.cutTexts.contains(field)) rx.cutTexts << field;
}

}  // namespace

void DrawSheetLabels(CDC& dc, const CVerticalTree& chart, const GenealogyData& tree, const ChartPrintOptions& o,
                     const ChartPageState& page) {
  const ChartSheetGeometry& g = page.sheet;
  const int dpi = dc.unitsPerInch(), C = g.left + (g.width + 4) / 2 + 8;
  const int size = WToI(tree.Config().m_strGeneFontWidth);
  const ScopedSelection<LOGFONT> selected(dc, ChartFont(o.fontFace, chart.Charset(), 700, 1.5 * size, 3 * size));
  const LabelTypesetFonts fonts{o.fontFace, chart.Charset(), o.textDirection, chart.GetBodyWeight(o.fontFace),
                                chart.GetNameWeight(o.fontFace)};
  for (int i = 0; i < o.generations; ++i) {
    const QString number = QString::number(GenerationPlus(page.startGeneration, 0LL + i + o.pageGenerations));
    const QString numeral = o.chinese == 1 ? chart.GenerationNumeralText(number) : number + tree.Config().m_strGenerationWord;
    const QString text = BookHeadingText(tree.Config(), numeral + tree.GetCachedGenerationName(number));
    const int y = i * 3 * o.ySpacing + o.marginTop + 200;
    for (int x : {(g.left + g.width + 12) * dpi / 72 - 320, (C - g.fold) * dpi / 72 - 320}) {
      if (o.chinese == 1) {
        // 文字方向 turns the label's glyphs a quarter, each lying a glyph
        // left of its point: set a glyph further right, the label stands
        // where an upright one does, clear of the boxes left of it.
        if (o.textDirection == 1) x += dc.GetTextExtent(QStringLiteral("世")).width();
        MeasureGlyphWidth(dc, o.fontFace, chart.Charset(), o.generationFontSize * 72 * 2 / dpi);
        PrintLabelColumns(dc, fonts, x * 72 / dpi, y * 72 / dpi, 65, 12, text, size, size);
      } else {
        dc.TextOut(x, y, text);
      }
    }
  }
}

void DrawChartPageFrame(CPrintRX& rx, const CVerticalTree& chart, const GenealogyData& tree,
                        const ChartPrintOptions& options, ChartPageState& page, ChartPrintLog& log) {
  if (options.a3 == 1) {
    page.sheet = ChartSheetGeometry::Read();
    const SuFrameInputs in = ReadSuInputs(tree, page.su, rx.dpi);
    // Each sheet carries two pages, the lower number on the right half.
    page.numbering.CountPage();
    const int k = page.numbering.PageIndex(), base = page.numbering.StartPageNumber();
    const auto number = [&](int n) { return PageNumberText(n, PageDigitsOf(in.pageDigits)); };
    const bool numbered = !in.frame.noPageNumber;
    const QString right = numbered ? number(PrintedPageNumber(2 * k - 1, base)) : QString();
    const QString left = numbered ? number(PrintedPageNumber(2 * k, base)) : QString();
    const PageFrame sheet = SheetFrame(in, page.sheet, page.su.width, right, left);
    DrawPageFrame(rx, sheet, MemberFlowServices());
    ReportCrowdedSheetFold(rx, sheet, in.fish == u"1");
    log.frames.push_back(
        BookFrameLogEntry::Drawn(page.page, QStringLiteral("PaintSheetFrame"), right.isEmpty() ? QString() : right + u'|' + left));
    if (options.rightToLeft == 1) DrawSheetLabels(*rx.GetDC(), chart, tree, options, page);
    return;
  }
  page.su = ChartPageGeometry::ReadSu(rx.dpi);
  const SuFrameInputs in = ReadSuInputs(tree, page.su, rx.dpi);
  const bool front = page.frontSide == 1;
  if (options.frameHorizontal == 1) {
    // Turned pages carry no page number and leave the numbering alone.
    DrawPageFrame(rx, TurnedFrame(rx, in, front), MemberFlowServices());
    log.frames.push_back(BookFrameLogEntry::Drawn(
        page.page, front ? QStringLiteral("PaintFrontHorizontalFrame") : QStringLiteral("PaintBackHorizontalFrame")));
    return;
  }
  page.numbering.CountPage();
  const QString text = in.frame.noPageNumber
                           ? QString()
                           : PageNumberText(page.numbering.PrintedPageNumber(), PageDigitsOf(in.pageDigits));
  DrawPageFrame(rx, front ? BookFrontFrame(in.frame, text) : BookBackFrame(in.frame, text), MemberFlowServices());
  log.frames.push_back(
      BookFrameLogEntry::Drawn(page.page, front ? QStringLiteral("PaintFrontFrame") : QStringLiteral("PaintBackFrame"), text));
}
