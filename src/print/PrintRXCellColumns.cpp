#include "print/ColumnGlyphs.h"
#include "print/MarkupReader.h"
#include "print/PrintRX.h"
#include "print/ScopedSelection.h"

// The cell columns: one short column centred in a narrow cell of a page
// frame. One walk; each member is a row of data: its font, its steps, its
// placement and whether it turns brackets.

namespace {

// What a member's measures are made of: the glyph sizes, the step argument
// and the surface's name-font size.
struct CellInputs {
  int w = 0;
  int h = 0;
  int step = 0;
  int n = 0;
};
using Measure = int (*)(const CellInputs&);

}  // namespace

struct CPrintRX::CellStyle {
  const char16_t* face;  // a fixed face, or null for the main face
  Measure fontWidth;
  Measure fontHeight;
  int weight;
  Measure charStep;   // y move after a character
  Measure spaceStep;  // y move after a space
  bool turnsBrackets = false;
};

namespace {

using Style = CPrintRX::CellStyle;

int Trunc(double v) { return static_cast<int>(v); }

// Factors apply from the size outward: 1.5 x 1.68 x h is (h x 1.5) x 1.68.
const Style kCell{nullptr, [](const CellInputs& i) { return Trunc(1.5 * i.w); },
                  [](const CellInputs& i) { return Trunc(2.25 * i.h); }, 700,
                  [](const CellInputs& i) { return Trunc(2.3 * i.h); },
                  [](const CellInputs& i) { return Trunc(2.3 * i.h); }};
const Style kNameSize{nullptr, [](const CellInputs& i) { return i.n; },
                      [](const CellInputs& i) { return 2 * i.n; }, 3000,
                      [](const CellInputs& i) { return 2 * i.n; },
                      [](const CellInputs& i) { return i.n; }};
const Style kStep{nullptr, kCell.fontWidth, kCell.fontHeight, 700,
                  [](const CellInputs& i) { return Trunc(2.3 * i.step); },
                  [](const CellInputs& i) { return 2 * i.h; }};
const Style kFixedHeiti{u"黑体", kCell.fontWidth, kCell.fontHeight, 1500,
                        [](const CellInputs& i) { return Trunc(2 * i.h * 1.5); },
                        [](const CellInputs& i) { return Trunc(i.h * 2.3 / 2); }};
const Style kSpace2{nullptr, kCell.fontWidth, kCell.fontHeight, 700, kCell.charStep,
                    kStep.spaceStep};
const Style kPdfCell{nullptr, [](const CellInputs& i) { return Trunc(2.25 * i.w); },
                     kCell.fontHeight, 700, [](const CellInputs& i) { return Trunc(2.05 * i.h); },
                     kStep.spaceStep};
const Style kMedium{nullptr, kPdfCell.fontWidth, kCell.fontHeight, 500,
                    [](const CellInputs& i) { return 2 * i.h; }, kStep.spaceStep};
// The medium cells with glyphs no taller than their step, each set two
// ninths smaller every way: a volume of several glyphs keeps them apart.
const Style kMediumApart{nullptr, [](const CellInputs& i) { return 2 * i.w; }, [](const CellInputs& i) { return 2 * i.h; },
                         500, kMedium.charStep, kStep.spaceStep};
const Style kCompact{nullptr, [](const CellInputs& i) { return Trunc(i.w * 1.5 * 1.5); },
                     [](const CellInputs& i) { return Trunc(i.h * 1.5 * 1.5 * 1.2); }, 500,
                     [](const CellInputs& i) { return Trunc(i.h * 1.5 * 1.68); },
                     [](const CellInputs& i) { return Trunc(i.h * 1.5 * 1.68); }};
const Style kBlackCell{nullptr, kPdfCell.fontWidth, kCell.fontHeight, 1000,
                   [](const CellInputs& i) { return Trunc(2.25 * i.h); },
                   [](const CellInputs& i) { return Trunc(2.25 * i.h); }};
const Style kMarked{nullptr, kPdfCell.fontWidth, kCell.fontHeight, 3000, kStep.charStep,
                    kStep.charStep, true};
const Style kLight{nullptr, [](const CellInputs& i) { return i.w; },
                   [](const CellInputs& i) { return Trunc(2.5 * i.h); }, 300,
                   [](const CellInputs& i) { return Trunc(2.1 * i.h); }, kStep.spaceStep};
const Style kAligned{nullptr, kCell.fontWidth, kCell.fontHeight, 700, kCell.charStep,
                     kStep.spaceStep};
const Style kWide{nullptr, kPdfCell.fontWidth, kCell.fontHeight, 700,
                  [](const CellInputs& i) { return Trunc(2.5 * i.h); }, kStep.spaceStep};

}  // namespace

void CPrintRX::CellColumn(const CellStyle& style, int x, int y, int step, const QString& text,
                          int w, int h, int cellWidth, CellPlacement place) {
  const CellInputs in{w, h, step, nameFontSize};
  const QString face = style.face ? QString::fromUtf16(style.face) : mainFontName;
  const LOGFONT column = MakeFaceFont(face, style.fontHeight(in), style.fontWidth(in), style.weight);
  // A turned bracket takes the cell an upright glyph of the column takes:
  // its em as wide as the upright glyph, its advance as long as that glyph's
  // em, in the column's face and weight (a bracket of the plain glyph size,
  // set half a step up, sat on the glyph above it).
  const LOGFONT bracket =
      MakeFaceFont(face, 2 * style.fontWidth(in), style.fontHeight(in) / 2, style.weight, 2700);

  printerDC.SetBkMode(CDC::kTransparent);  // stays so after the call
  const ScopedSelection selected(printerDC, column);
  const int cx = printerDC.GetTextExtent(QStringLiteral("孙")).width();
  const int X = ToDevice(x);
  const int W = ToDevice(cellWidth);
  const int margin = ToDevice(2);
  const int gap = (W - 2 * cx) / 3;  // a pair of columns: three equal gaps
  int x0 = X + (W - cx) / 2;
  switch (place) {
    case CellPlacement::Centred:
      break;
    case CellPlacement::RightOfX:
      x0 = X + margin;
      break;
    case CellPlacement::LeftOfX:
      x0 = X - cx - margin;
      break;
    case CellPlacement::PairFirst:
      x0 = X + gap;
      break;
    case CellPlacement::PairSecond:
      x0 = X + cx + 2 * gap;
      break;
  }
  int Y = ToDevice(y);
  // No mark is read: an escaped data character is its plain character here.
  for (const MarkupToken& token : ReadMarkup(text, {})) {
    if (!token.isGlyph()) continue;
    if (token.text == u" ") {
      Y += style.spaceStep(in);
      continue;
    }
    // A cell sets full-width glyphs upright, one to a cell: a letter, digit
    // or sign typed single-byte is set in its full-width form, so that a
    // heading's 2024 or XH is printed as typed rather than lost.
    // A square bracket in its vertical form: upright it runs onto the
    // glyph under it.
    const QString glyph = ColumnBracketGlyph(face, token.fullWidth ? token.text : FullWidthForm(token.text));
    if (glyph.isEmpty()) continue;
    if (style.turnsBrackets && IsBracket(glyph)) {
      // Turned a quarter clockwise its cell runs from its anchor leftwards
      // and down: anchored at the upright cell's top right.
      const ScopedSelection turned(printerDC, bracket);
      printerDC.TextOut(x0 + cx, Y, glyph);
    } else {
      printerDC.TextOut(x0, Y, glyph);
    }
    Y += style.charStep(in);
  }
}

void CPrintRX::DrawCellColumn(int x, int y, int step, int, QString text, int w, int h,
                              int cellWidth) {
  CellColumn(kCell, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnNameSize(int x, int y, int step, int, QString text, int w, int h,
                                      int cellWidth) {
  CellColumn(kNameSize, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnStep(int x, int y, int step, int, QString text, int w, int h,
                                  int cellWidth) {
  CellColumn(kStep, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnHei(int x, int y, int step, int, QString text, int w, int h,
                                 int cellWidth) {
  CellColumn(kFixedHeiti, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnSpace2(int x, int y, int step, int, QString text, int w, int h,
                                    int cellWidth) {
  CellColumn(kSpace2, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnPdf(int x, int y, int step, int count, QString text, int w, int h,
                                 int cellWidth, const FlowServices& flows) {
  if (IsPdf() && flows.pdfColumn) {
    // The single column is set whole: no limit stops it.
    bool stopped = false;
    QString remainder;
    flows.pdfColumn(*this, x + 10, y, step, count, text, w, h, &stopped, &remainder, nullptr,
                    -(1 << 20));
    return;
  }
  CellColumn(kPdfCell, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnMedium(int x, int y, int step, int, QString text, int w, int h,
                                    int cellWidth) {
  CellColumn(kMedium, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnMediumApart(int x, int y, int step, int, QString text, int w, int h,
                                         int cellWidth) {
  CellColumn(kMediumApart, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnCompact(int x, int y, int step, int, QString text, int w, int h,
                                     int cellWidth) {
  CellColumn(kCompact, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnBlack(int x, int y, int step, int, QString text, int w, int h,
                                   int cellWidth) {
  CellColumn(kBlackCell, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnMarked(int x, int y, int step, int, QString text, int w, int h,
                                    int cellWidth) {
  CellColumn(kMarked, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnLight(int x, int y, int step, int count, QString text, int w, int h,
                                   int cellWidth) {
  if (IsPdf()) {
    PdfVerticalText(x, y, step, count, text, w, h);
    return;
  }
  CellColumn(kLight, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnAligned(int x, int y, int step, int, QString text, int w, int h,
                                     int cellWidth, int align) {
  // An align other than 1 or 2 centres the column in the cell.
  const CellPlacement place = align == 1   ? CellPlacement::RightOfX
                              : align == 2 ? CellPlacement::LeftOfX
                                           : CellPlacement::Centred;
  CellColumn(kAligned, x, y, step, text, w, h, cellWidth, place);
}

void CPrintRX::DrawCellColumnSpace2B(int x, int y, int step, int count, QString text, int w,
                                     int h, int cellWidth) {
  DrawCellColumnSpace2(x, y, step, count, std::move(text), w, h, cellWidth);
}

void CPrintRX::DrawCellColumnWide(int x, int y, int step, int, QString text, int w, int h,
                                  int cellWidth) {
  CellColumn(kWide, x, y, step, text, w, h, cellWidth);
}

void CPrintRX::DrawCellColumnPair(int x, int y, int step, int, QString text, int w, int h,
                                  int cellWidth, int align) {
  // The font and steps of the aligned member; an align other than 1 or 2
  // centres the column in the cell.
  const CellPlacement place = align == 1   ? CellPlacement::PairFirst
                              : align == 2 ? CellPlacement::PairSecond
                                           : CellPlacement::Centred;
  CellColumn(kAligned, x, y, step, text, w, h, cellWidth, place);
}

void CPrintRX::DrawCellColumnPairB(int x, int y, int step, int count, QString text, int w, int h,
                                   int cellWidth, int align) {
  DrawCellColumnPair(x, y, step, count, std::move(text), w, h, cellWidth, align);
}
