// The frames of framed chart pages as element lists drawn by the shared
// page-frame renderer: the Su-style page (front or back, upright or turned)
// and the A3 sheet. Geometry and headings are read again for every page.
#include "chart/ChartPageFrames.h"

#include "chart/ChartShapes.h"
#include "chart/VerticalTree.h"
#include "print/ScopedSelection.h"
#include "flows/FoldFlows.h"
#include "pages/PageNumber.h"
#include "platform/NumberParse.h"
#include "print/PageFrame.h"
#include "print/PrintRX.h"
#include "store/ScriptConvert.h"
#include "store/GenealogyData.h"

namespace {

// What every Su-style painter reads: the geometry, the headings and the
// print configuration's widths, sizes, switches and fonts.
struct SuFrameInputs {
  ChartPageGeometry g;
  PrintHeadings headings;
  int lineOut = 0, lineInter = 0;
  int bookSize = 0, volumeSize = 0, dateSize = 0, hallSize = 0;
  QString pageDigits, fish;
  bool deletePage = false;
  QString bookFont, dateFont, hallFont;
};

QString Heading(const GenealogyData& tree, const QString& text) {
  return tree.Config().m_nFan == 1 ? ToDisplayText(text) : text;
}

SuFrameInputs ReadSuInputs(const GenealogyData& tree, const ChartPageGeometry& g) {
  SuFrameInputs in;
  in.g = g;
  // Emptied before the load: a heading the genealogy has no row for prints
  // nothing rather than another genealogy's.
  tree.LoadPrintHeadings(&in.headings);
  in.lineOut = WToI(tree.Config().m_strLineOut);
  in.lineInter = WToI(tree.Config().m_strLineInter);
  in.bookSize = WToI(tree.Config().m_strBenameWidth);
  in.volumeSize = WToI(tree.Config().m_strJuanWidth);
  in.dateSize = WToI(tree.Config().m_strDateWidth);
  in.hallSize = WToI(tree.Config().m_strTangWidth);
  in.pageDigits = tree.Config().m_strPageNumerals;
  in.fish = tree.Config().m_strFish;
  in.deletePage = tree.Config().m_nPrintDeletePage == 1;
  in.bookFont = tree.Config().m_strBookNameFont;
  in.dateFont = tree.Config().m_strDateFont;
  in.hallFont = tree.Config().m_strHallFont;
  return in;
}

FrameLine Line(int x1, int y1, int x2, int y2, FrameLine::Stroke stroke, int width) {
  return FrameLine{POINT{x1, y1}, POINT{x2, y2}, stroke, width};
}

FrameFill Quad(std::initializer_list<POINT> points) { return FrameFill{points}; }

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

int Chars(const QString& text) { return int(text.size()); }

// The upright front or back page.
PageFrame UprightFrame(CPrintRX& rx, const GenealogyData& tree, const SuFrameInputs& in, bool front,
                       const QString& pageNumber) {
  using S = FrameLine::Stroke;
  const ChartPageGeometry& g = in.g;
  const int T = g.top, B = g.bottom, G = g.fishY, H = g.hallY;
  const int out = in.lineOut, inter = in.lineInter;
  PageFrame f;
  // The band runs from bandLeft to bandRight; its texts stand at textX,
  // less one glyph width on the front (right-aligned to the band's inner rule).
  int bandLeft, bandRight, textX, back;
  if (front) {
    const int xA = g.frontMargin - 25, xB = g.frontMargin + 30, xC = g.frontMargin + g.width + 20;
    bandLeft = xA;
    bandRight = xB;
    textX = xB - 5;
    back = 1;
    f.Add("fold rule", Line(xB, T - 61, xB, B - 10, S::Thick, out));
    f.Add("fold inner rule", Line(xB + 8, T - 63, xB + 8, B - 8, S::Pen, inter));
    f.Add("edge inner rule", Line(xC - 8, T - 63, xC - 8, B - 8, S::Pen, inter));
    f.Add("edge rule", Line(xC, T - 71, xC, B, S::Thick, out));
    f.Add("top rule", Line(xA, T - 71, xC, T - 71, S::Pen, out));
    f.Add("top inner rule", Line(xA, T - 63, xC - 8, T - 63, S::Pen, inter));
    f.Add("bottom rule", Line(xA, B, xC, B, S::Pen, out));
    f.Add("bottom inner rule", Line(xA, B - 8, xC - 8, B - 8, S::Pen, inter));
    f.Add("address", Column(FrameText::Form::Vertical, Heading(tree, in.headings.address), in.dateFont, xC + 5,
                            g.addressY, g.headingSize));
  } else {
    const int x0 = g.backMargin, x2 = g.backMargin + g.width + 45, x1 = x2 - 55;
    bandLeft = x1;
    bandRight = x2;
    textX = x1 + 5;
    back = 0;
    f.Add("edge rule", Line(x0, T - 71, x0, B, S::Thick, out));
    f.Add("edge inner rule", Line(x0 + 8, T - 63, x0 + 8, B - 8, S::Pen, inter));
    f.Add("fold rule", Line(x1, T - 61, x1, B - 10, S::Thick, out));
    f.Add("fold inner rule", Line(x1 - 8, T - 63, x1 - 8, B - 8, S::Pen, inter));
    f.Add("top rule", Line(x0, T - 71, x2, T - 71, S::Thick, out));
    f.Add("bottom rule", Line(x0, B, x2, B, S::Thick, out));
    f.Add("top inner rule", Line(x0 + 8, T - 63, x2, T - 63, S::Pen, inter));
    f.Add("bottom inner rule", Line(x0 + 8, B - 8, x2, B - 8, S::Pen, inter));
    f.Add("address", Column(FrameText::Form::Vertical, Heading(tree, in.headings.address), in.dateFont, x0 - 5,
                            g.addressY, g.headingSize, 1));
  }
  const int xA = bandLeft, xB = bandRight;
  f.Add("book name", Column(FrameText::Form::Vertical, Heading(tree, in.headings.bookName), in.bookFont, textX,
                            T + g.bookNameOffset - 40, in.bookSize, back));
  if (front) {
    f.Add("upper fish tail", Quad({{xA, G}, {xB, G}, {xB, G + 28}, {xA, G + 15}}));
    f.Add("upper fish stroke", Line(xA - 2, G + 3, xB - 1, G + 3, S::White, 10));
    f.Add("upper fish stroke", Line(xA, G + 12, xB - 1, G + 24, S::White, 10));
  } else {
    f.Add("upper fish tail", Quad({{xA, G}, {xB, G}, {xB, G + 15}, {xA, G + 28}}));
    f.Add("upper fish stroke", Line(xA + 1, G + 3, xB + 2, G + 3, S::White, 10));
    f.Add("upper fish stroke", Line(xA + 1, G + 24, xB, G + 12, S::White, 10));
  }
  f.Add("volume", Column(FrameText::Form::Vertical, Heading(tree, in.headings.volume), in.bookFont, textX, G + 25,
                         in.volumeSize, back));
  const int volumeExtent = rx.DeviceToPoints(int(in.volumeSize * 1.5 * 1.5)) * Chars(in.headings.volume);
  const QString date = Heading(tree, front ? in.headings.frontDate : in.headings.backDate);
  const FrameText dateColumn =
      Column(FrameText::Form::Vertical, date, in.dateFont, textX, G + volumeExtent + 25, in.dateSize, back);
  if (in.pageDigits == u"0") {
    if (!pageNumber.isEmpty()) {
      FrameText number;
      number.text = pageNumber;
      number.y = B + 10;
      number.w = number.h = 10;
      if (front) {
        number.form = FrameText::Form::Line;
        number.x = xB;
        number.glyphsBack = Chars(pageNumber);
        number.measureSize = 10;
      } else {
        number.form = FrameText::Form::LineRight;
        number.x = xA;
      }
      f.Add("page number", number);
    }
    f.Add("date", dateColumn);
  } else {
    f.Add("date", dateColumn);
    if (!pageNumber.isEmpty()) {
      FrameText number = Column(FrameText::Form::Upward, pageNumber, in.dateFont, textX,
                                in.fish == u"0" ? H : H - 46, in.dateSize, back);
      number.h = in.dateSize;
      number.bottom = g.width;
      f.Add("page number", number);
    }
  }
  if (in.fish != u"0") {
    if (front) {
      f.Add("lower fish tail", Quad({{xA, H}, {xB, H}, {xB, H - 28}, {xA, H - 15}}));
      f.Add("lower fish stroke", Line(xA - 2, H - 3, xB - 1, H - 3, S::White, 10));
      f.Add("lower fish stroke", Line(xA, H - 12, xB - 1, H - 24, S::White, 10));
    } else {
      f.Add("lower fish tail", Quad({{xA, H}, {xB, H}, {xB, H - 15}, {xA, H - 28}}));
      f.Add("lower fish stroke", Line(xA + 1, H - 3, xB, H - 3, S::White, 10));
      f.Add("lower fish stroke", Line(xA + 1, H - 24, xB, H - 12, S::White, 10));
    }
  }
  f.Add("hall name", Column(FrameText::Form::Vertical, Heading(tree, in.headings.hallName), in.hallFont, textX, H,
                            in.hallSize, back));
  return f;
}

// The page turned a quarter turn: what runs across the upright page runs
// down this one; the band lies at the lower end (front) or the upper end (back).
PageFrame TurnedFrame(CPrintRX& rx, const GenealogyData& tree, const SuFrameInputs& in, bool front) {
  using S = FrameLine::Stroke;
  const ChartPageGeometry& g = in.g;
  const int T = g.top, B = g.bottom, G = g.fishY, H = g.hallY;
  const int out = in.lineOut, inter = in.lineInter;
  const int P = rx.deviceHeight * 72 / (rx.dpiY ? rx.dpiY : 600);
  PageFrame f;
  int bandTop, bandBottom, textY, addressY;
  if (front) {
    const int yF = P - (g.frontMargin + g.width + 20), yC = yF + g.width + 45, yB = yC - 55;
    bandTop = yB;
    bandBottom = yC;
    f.Add("top rule", Line(T - 71, yF, T - 71, yC, S::Thick, out));
    f.Add("top inner rule", Line(T - 63, yF + 8, T - 63, yC, S::Pen, inter));
    f.Add("bottom rule", Line(B, yF, B, yC, S::Thick, out));
    f.Add("bottom inner rule", Line(B - 8, yF + 8, B - 8, yC, S::Pen, inter));
    f.Add("edge rule", Line(T - 71, yF, B, yF, S::Pen, out));
    f.Add("edge inner rule", Line(T - 63, yF + 8, B - 8, yF + 8, S::Pen, inter));
    f.Add("fold rule", Line(T - 61, yB, B - 10, yB, S::Pen, out));
    f.Add("fold inner rule", Line(T - 63, yB - 8, B - 8, yB - 8, S::Pen, inter));
    addressY = yF - 5;
    textY = yB + 2 * rx.DeviceToPoints(in.bookSize) + 5;
  } else {
    const int yF = P - g.backMargin - (g.width + 20), yC = yF + g.width + 45;
    bandTop = yF;
    bandBottom = yF + 55;
    f.Add("top rule", Line(T - 71, yF, T - 71, yC, S::Thick, out));
    f.Add("top inner rule", Line(T - 63, yF, T - 63, yC - 8, S::Pen, inter));
    f.Add("bottom rule", Line(B, yF, B, yC, S::Thick, out));
    f.Add("bottom inner rule", Line(B - 8, yF, B - 8, yC - 8, S::Pen, inter));
    f.Add("edge rule", Line(T - 71, yC, B, yC, S::Pen, out));
    f.Add("edge inner rule", Line(T - 63, yC - 8, B - 8, yC - 8, S::Pen, inter));
    f.Add("fold rule", Line(T - 61, yF + 55, B - 10, yF + 55, S::Pen, out));
    f.Add("fold inner rule", Line(T - 63, yF + 63, B - 8, yF + 63, S::Pen, inter));
    addressY = yC + 2 * rx.DeviceToPoints(g.headingSize) + 5;
    textY = yF + 50;
  }
  const auto sideways = [&](const QString& text, const QString& face, int x, int y, int size) {
    return Column(FrameText::Form::Sideways, Heading(tree, text), face, x, y, size);
  };
  f.Add("address", sideways(in.headings.address, in.dateFont, g.addressY, addressY, g.headingSize));
  f.Add("book name", sideways(in.headings.bookName, in.bookFont, T + g.bookNameOffset - 40, textY, in.bookSize));
  const int y0 = bandTop, y1 = bandBottom;
  if (front) {
    f.Add("upper fish tail", Quad({{G, y0}, {G, y1}, {G + 25, y1}, {G + 55, y0}}));
    f.Add("upper fish stroke", Line(G + 3, y0, G + 3, y1, S::White, 10));
    f.Add("upper fish stroke", Line(G + 52, y0, G + 22, y1, S::White, 10));
  } else {
    f.Add("upper fish tail", Quad({{G, y0}, {G, y1}, {G + 55, y1}, {G + 25, y0}}));
    f.Add("upper fish stroke", Line(G + 3, y0, G + 3, y1, S::White, 10));
    f.Add("upper fish stroke", Line(G + 22, y0, G + 52, y1, S::White, 10));
  }
  f.Add("volume", sideways(in.headings.volume, in.bookFont, G + 50, textY, in.volumeSize));
  // The volume's extent is reckoned in the book-name size on turned pages.
  const int volumeExtent = rx.DeviceToPoints(int(in.bookSize * 1.5 * 1.5)) * Chars(in.headings.volume);
  f.Add("date", sideways(in.headings.frontDate, in.dateFont, G + volumeExtent + 50, textY, in.dateSize));
  if (in.fish != u"0") {
    if (front) {
      f.Add("lower fish tail", Quad({{H, y0}, {H, y1}, {H - 25, y1}, {H - 55, y0}}));
      f.Add("lower fish stroke", Line(H - 3, y0, H - 3, y1, S::White, 10));
      f.Add("lower fish stroke", Line(H - 52, y0, H - 22, y1, S::White, 10));
    } else {
      f.Add("lower fish tail", Quad({{H, y0}, {H, y1}, {H - 55, y1}, {H - 25, y0}}));
      f.Add("lower fish stroke", Line(H - 3, y0, H - 3, y1, S::White, 10));
      f.Add("lower fish stroke", Line(H - 22, y0, H - 52, y1, S::White, 10));
    }
  }
  f.Add("hall name", sideways(in.headings.hallName, in.hallFont, H, textY, in.hallSize));
  return f;
}


// The A3 sheet: a double-ruled border with the centre band in the middle,
// its fish tails, headings and the numbers of both half-pages.
PageFrame SheetFrame(CPrintRX& rx, const GenealogyData& tree, const SuFrameInputs& in, const ChartSheetGeometry& g,
                     const PrintHeadings& h, int suWidth, const QString& right, const QString& left) {
  using S = FrameLine::Stroke;
  const int X = g.left, Y0 = g.top, Y1 = g.bottom, F = g.fold, G = g.fishY, H = g.hallY;
  const int x0 = X, x2 = X + g.width + 20, C = X + (g.width + 4) / 2 + 8;
  const int out = in.lineOut, inter = in.lineInter;
  PageFrame f;
  f.Add("left rule", Line(x0 + 3, Y0 - 68, x0 + 3, Y1 - 3, S::Thick, out));
  f.Add("left inner rule", Line(x0 + 8, Y0 - 63, x0 + 8, Y1 - 8, S::Thick, inter));
  f.Add("right inner rule", Line(x2 - 8, Y0 - 63, x2 - 8, Y1 - 8, S::Thick, inter));
  f.Add("right rule", Line(x2 - 3, Y0 - 68, x2 - 3, Y1 - 3, S::Thick, out));
  const auto foldLines = [&](PageFrame& frame) {
    frame.Add("fold line", Line(C - F, Y0 - 62, C - F, Y1 - 9, S::Pen, inter));
    frame.Add("fold line", Line(C + F, Y0 - 62, C + F, Y1 - 9, S::Pen, inter));
  };
  foldLines(f);
  f.Add("top rule", Line(x0 + 3, Y0 - 68, x2 - 3, Y0 - 68, S::Thick, out));
  f.Add("top inner rule", Line(x0 + 8, Y0 - 63, x2 - 8, Y0 - 63, S::Thick, inter));
  f.Add("bottom rule", Line(x0 + 3, Y1 - 3, x2 - 3, Y1 - 3, S::Thick, out));
  f.Add("bottom inner rule", Line(x0 + 8, Y1 - 8, x2 - 8, Y1 - 8, S::Thick, inter));
  f.Add("upper fish tail", FrameFill{{{C - F, G}, {C + F, G}, {C + F, G + 36}, {C, G + 23}, {C - F, G + 36}, {C - F, G}}});
  f.Add("upper fish stroke", Line(C - F, G + 3, C + F, G + 3, S::White, 25));
  f.Add("upper fish stroke", Line(C - F, G + 33, C, G + 20, S::White, 25));
  f.Add("upper fish stroke", Line(C, G + 20, C + F, G + 33, S::White, 25));
  if (in.fish == u"0") foldLines(f);
  const int E = (g.volumeHeight * 2 * 72 / 600) * Chars(h.volume) + 26;
  FrameText front = Column(FrameText::Form::Vertical, Heading(tree, h.frontDate), in.dateFont, C + F - 5, G + E + 35,
                           in.dateSize, 1);
  front.h = in.dateSize;
  f.Add("front date", front);
  FrameText back = Column(FrameText::Form::Vertical, Heading(tree, h.backDate), in.dateFont, C - F + 5, G + E + 35,
                          in.dateSize);
  back.h = in.dateSize;
  f.Add("back date", back);
  const auto cell = [&](FrameText::Form form, const QString& text, const QString& face, int y, int step, int w,
                        int height) {
    FrameText t;
    t.form = form;
    t.text = text;
    t.face = face;
    t.x = C - F;
    t.y = y;
    t.step = step;
    t.w = w;
    t.h = height;
    t.cellWidth = 2 * F;
    return t;
  };
  const int bookHeight = WToI(tree.Config().m_strBenameHeight), bookStep = WToI(tree.Config().m_strBenameWordDiffer);
  f.Add("volume", cell(FrameText::Form::CellMedium, h.volume, in.hallFont, G + 35, 15, g.volumeWidth, g.volumeHeight));
  f.Add("hall name", cell(FrameText::Form::CellMarked, Heading(tree, h.hallName), in.hallFont, H, bookStep,
                          in.bookSize, bookHeight));
  f.Add("book name", cell(FrameText::Form::CellMarked, Heading(tree, h.bookName), in.bookFont,
                          Y0 + g.bookNameOffset - 5, bookStep, in.bookSize, bookHeight));
  const bool lowerTail = in.fish == u"1";
  if (lowerTail) {
    f.Add("lower fish tail",
          FrameFill{{{C - F, H}, {C + F, H}, {C + F, H - 36}, {C, H - 23}, {C - F, H - 36}, {C - F, H}}});
    f.Add("lower fish stroke", Line(C - F, H - 3, C + F, H - 3, S::White, 25));
    f.Add("lower fish stroke", Line(C - F, H - 33, C, H - 20, S::White, 25));
    f.Add("lower fish stroke", Line(C, H - 20, C + F, H - 33, S::White, 25));
    foldLines(f);
  }
  if (!right.isEmpty()) {
    if (in.pageDigits == u"0") {
      FrameText l;
      l.form = FrameText::Form::LineRight;
      l.text = left;
      l.x = C - F - 5;
      l.glyphsBack = Chars(left);
      l.measureSize = 10;
      l.y = Y1 + 10;
      l.w = l.h = 10;
      f.Add("left page number", l);
      FrameText r = l;
      r.form = FrameText::Form::Line;
      r.text = right;
      r.x = C + F + 5;
      r.glyphsBack = 0;
      r.measureSize = 0;
      f.Add("right page number", r);
    } else {
      const int y = lowerTail ? H - 46 : H;
      FrameText r = Column(FrameText::Form::Upward, right, QString(), C + F - 5, y, in.dateSize, 1);
      r.h = in.dateSize;
      r.bottom = suWidth;
      f.Add("right page number", r);
      FrameText l = Column(FrameText::Form::Upward, left, QString(), C - F + 5, y, in.dateSize);
      l.h = in.dateSize;
      l.bottom = suWidth;
      f.Add("left page number", l);
    }
  }
  (void)rx;
  return f;
}

// Right-to-left sheets carry the generation labels of their rows twice: at
// the sheet's right edge and at the left edge of the band.
void SheetLabels(CPrintRX& rx, const CVerticalTree& chart, const GenealogyData& tree, const ChartPrintOptions& o,
                 const ChartPageState& page) {
  const ChartSheetGeometry& g = page.sheet;
  const int dpi = rx.dpi, C = g.left + (g.width + 4) / 2 + 8;
  const int size = WToI(tree.Config().m_strGeneFontWidth);
  CDC& dc = *rx.GetDC();
  const ScopedSelection<LOGFONT> selected(dc, ChartFont(o.fontFace, chart.Charset(), 700, 1.5 * size, 3 * size));
  const LabelTypesetFonts fonts{o.fontFace, chart.Charset(), o.textDirection, chart.GetBodyWeight(o.fontFace),
                                chart.GetNameWeight(o.fontFace)};
  for (int i = 0; i < o.generations; ++i) {
    const QString number = QString::number(page.startGeneration + i + o.pageGenerations);
    const QString numeral = o.chinese == 1 ? chart.GenerationNumeralText(number) : number + tree.Config().m_strGenerationWord;
    const QString text = Heading(tree, numeral + tree.GetCachedGenerationName(number));
    const int y = i * 3 * o.ySpacing + o.marginTop + 200;
    for (const int x : {(g.left + g.width + 12) * dpi / 72 - 320, (C - g.fold) * dpi / 72 - 320}) {
      if (o.chinese == 1) {
        MeasureGlyphWidth(dc, o.fontFace, chart.Charset(), o.generationFontSize * 72 * 2 / dpi);
        PrintLabelColumns(dc, fonts, x * 72 / dpi, y * 72 / dpi, 65, 12, text, size, size);
      } else {
        dc.TextOut(x, y, text);
      }
    }
  }
}

}  // namespace

void DrawChartPageFrame(CPrintRX& rx, const CVerticalTree& chart, const GenealogyData& tree,
                        const ChartPrintOptions& options, ChartPageState& page, ChartPrintLog& log) {
  // Page numbers going up the band use the upward fold flow.
  SetFrameUpwardFlow(&FlowVerticalTextFoldUpward);
  if (options.a3 == 1) {
    page.sheet = ChartSheetGeometry::Read();
    const SuFrameInputs in = ReadSuInputs(tree, page.su);
    // Each sheet carries two pages, the lower number on the right half.
    ++page.frameCounter;
    const int k = page.frameCounter, base = page.sheet.pageBase;
    const auto number = [&](int n) { return PageNumberText(n, PageDigitsOf(in.pageDigits)); };
    const QString right = in.deletePage ? QString() : number(PrintedPageNumber(2 * k - 1, base));
    const QString left = in.deletePage ? QString() : number(PrintedPageNumber(2 * k, base));
    DrawPageFrame(rx, SheetFrame(rx, tree, in, page.sheet, in.headings, page.su.width, right, left));
    log.frames.push_back({page.page, QStringLiteral("PaintSheetFrame"), right.isEmpty() ? QString() : right + u'|' + left});
    if (options.rightToLeft == 1) SheetLabels(rx, chart, tree, options, page);
    return;
  }
  page.su = ChartPageGeometry::ReadSu(rx.dpi);
  const SuFrameInputs in = ReadSuInputs(tree, page.su);
  const bool front = page.frontSide == 1;
  if (options.frameHorizontal == 1) {
    // Turned pages carry no page number and leave the counter alone.
    DrawPageFrame(rx, TurnedFrame(rx, tree, in, front));
    log.frames.push_back({page.page, front ? QStringLiteral("PaintFrontHorizontalFrame")
                                           : QStringLiteral("PaintBackHorizontalFrame"), QString()});
    return;
  }
  ++page.frameCounter;
  const int number = PrintedPageNumber(page.frameCounter, page.su.pageBase);
  const QString text = in.deletePage ? QString() : PageNumberText(number, PageDigitsOf(in.pageDigits));
  DrawPageFrame(rx, UprightFrame(rx, tree, in, front, text));
  log.frames.push_back(
      {page.page, front ? QStringLiteral("PaintFrontFrame") : QStringLiteral("PaintBackFrame"), text});
}
