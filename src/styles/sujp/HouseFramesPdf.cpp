// The PDF twins of the sheet frames: the same lists with fixed header widths
// and the PDF page's forms. Every piece of furniture stays on the PDF page.
#include <algorithm>

#include "booktext/BookText.h"
#include "booktext/FormGenerations.h"
#include "pages/BookFrame.h"
#include "pages/SpreadFrame.h"
#include "styles/sujp/HouseFrames.h"
#include "styles/sujp/HousePdfHeader.h"
#include "pages/PageNumber.h"
#include "vertical/SuFrames.h"

using namespace frame_element;
using namespace house_frame;

namespace {

FrameLine HousePdfPen(const HouseFrameValues& v, int x1, int y1, int x2, int y2) {
  return spread_frame::StrokeLine(FrameLine::Stroke::Pen, v.lineInter, x1, y1, x2, y2);
}

void SetLineX(PageFrame& f, const FrameElementName& name, int x) {
  if (FrameLine* l = f.Get<FrameLine>(name)) l->from.x = l->to.x = x;
}

void SetLineEnd(PageFrame& f, const FrameElementName& name, int x) {
  if (FrameLine* l = f.Get<FrameLine>(name)) l->to.x = x;
}

// A closed rectangle as one polyline through six points, so that the first
// corner closes.
FramePolyline ClosedRect(int x1, int y1, int x2, int y2, int width) {
  return FramePolyline{{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}, {x2, y1}}, width};
}

// The PDF fish tail: deeper, its strokes in the PDF colour white.
void ReplacePdfFishTail(PageFrame& f, const HouseSheet& g, int y) {
  const int l = g.xc - g.f, r = g.xc + g.f, c = g.xc;
  f.Replace(kLowerFishTail, FrameFill{{{l, y}, {r, y}, {r, y + 55}, {c, y + 25}, {l, y + 55}}});
  const auto white = [](int x1, int y1, int x2, int y2) {
    return spread_frame::StrokeLine(FrameLine::Stroke::Pen, 25, x1, y1, x2, y2);
  };
  f.Replace(FishTailStroke(kLowerFishTail, 1), white(c - 30, y + 3, c + 30, y + 3));
  f.Replace(FishTailStroke(kLowerFishTail, 2), white(c - 30, y + 52, c, y + 22));
  f.Replace(FishTailStroke(kLowerFishTail, 3), white(c, y + 22, c + 30, y + 52));
  f.InsertBefore(FishTailStroke(kLowerFishTail, 1), kPdfFishTailColour, FramePdfColour{true});
  f.InsertBefore(kTextColour, kPdfFishTailColourEnd, FramePdfColour{false});
}

FrameText PdfVertical(const QString& text, const QString& face, int x, int y, int w) {
  FrameText t;
  t.form = FrameText::Form::Vertical;
  t.text = text;
  t.face = face;
  t.x = x;
  t.y = y;
  t.w = w;
  t.h = int(w * 1.5);
  return t;
}

// A fold heading in one vertical column centred on the fold, `top` the top
// of its first glyph as on the printer frame: a PDF column sets its first
// glyph on `y`, which would lift the book name over the frame's top rules
// and sink the volume into the fish tail.
FrameText PdfFoldHeading(const QString& text, const QString& face, const HouseSheet& g, int top, int w) {
  const int em = w / 5;
  return PdfVertical(text, face, g.xc - em / 2, top + em, w);
}

}  // namespace

PageFrame HouseFirstFramePdf(const HouseFrameValues& v, int generation) {
  const HouseSheet g = HouseSheetOf(v);
  PageFrame f = HouseFirstFrame(v, generation);
  // Border: two closed rectangles.
  f.Replace(kOuterLeftLine, ClosedRect(g.xl + 3, g.yt - 68, g.xr - 3, g.yb - 3, 20));
  f.Find(kOuterLeftLine)->name = kOuterFrame;
  f.Replace(kInnerLeftLine, ClosedRect(g.xl + 8, g.yt - 63, g.xr - 8, g.yb - 8, 10));
  f.Find(kInnerLeftLine)->name = kInnerFrame;
  for (const FrameElementName& side : {kInnerRightLine, kOuterRightLine, kTopOuterRule, kTopInnerRule, kBottomOuterRule,
                              kBottomInnerRule})
    f.Remove(side);
  // Header lines at the fixed header width.
  SetLineX(f, kBranchColumnLine, g.xr - 68);
  const int ruleX = HousePdfGenerationRuleX(v.geometry);
  const FrameLine generationLine = HousePdfPen(v, ruleX, g.yt - 10, ruleX, g.yb - 9);
  if (!f.Replace(kGenerationColumnLine, generationLine))
    f.InsertBefore(kTopStripLeft, kGenerationColumnLine, generationLine);
  SetLineEnd(f, kTopStripRight, g.xr - 68);
  for (int k = 1; k <= 4; ++k) SetLineEnd(f, Numbered(kBandRuleRight, k), ruleX);
  // The branch name whole, in one light column.
  f.Remove(kBranchNameRight);
  f.Remove(kBranchNameLeft);
  if (FrameText* b = f.Get<FrameText>(kBranchName)) {
    b->form = FrameText::Form::CellLight;
    b->text = v.Converted(BranchNameWhole(v.branchName));
    // A PDF column sets its glyphs from x: centred between the branch
    // column's rule and the inner frame 60 points right of it, never on
    // that rule.
    b->x = g.xr - 68 + std::max(2, (60 - v.branchFontSize / 5) / 2);
    // A PDF column hangs its first glyph above y: it starts clear of the
    // inner top rule rather than on the border.
    b->y = book_frame::PdfBelowRule(g.yt - 62, b->y, v.branchFontSize);
    b->h = int(v.branchFontSize * 2.5);
    b->cellWidth = 68;
  }
  // Outlined label boxes with their labels inside.
  RemoveLabelColumn(f);
  if (!v.hideGenerations) {
    const int xb = g.xr - 113;
    for (int k = 0; k < 5; ++k) {
      const int top = HouseLabelBoxTop(v, g, k);
      const int bottom = HouseLabelBoxBottom(v, g, k);
      const int right = xb + v.columnSpacing;
      const QString label = (v.numeralNian ? v.numeralNian(GenerationPlus(generation, k)) : QString()) + QStringLiteral("世");
      // The label as large as its box allows, centred in it.
      const su_frame::PdfLabelSetting fit = su_frame::CentredPdfLabel(v.geneFontWidth, RECT{xb, top, right, bottom}, label);
      f.InsertBefore(kLowerFishTail, Numbered(kLabelBox, k + 1),
                     FrameLabelBox{{{xb, top}, {right, top}, {right, bottom}, {xb, bottom}, {xb, top}, {right, top}},
                                   fit.size, label, fit.at});
    }
  }
  ReplacePdfFishTail(f, g, v.fishPos);
  f.Remove(kFoldLinesAgain);
  f.Remove(kUpperFishTail);
  for (int k = 1; k <= 3; ++k) f.Remove(FishTailStroke(kUpperFishTail, k));
  f.Remove(kUpperFoldLinesAgain);
  // The fold text alone, lower down.
  f.Remove(kLineageText);
  f.Replace(kFoldText, HouseFoldFlow(v, v.Converted(v.foldText), v.dateFont, g.xc + g.f - 25,
                                     v.fishPos + HousePdfFoldTextBelowTail(v)));
  f.Replace(kVolume, PdfFoldHeading(v.volumeText, v.hallFont, g, v.fishPos + 45, v.tangWidth));
  f.Replace(kHallName, PdfFoldHeading(v.hallName, v.hallFont, g, v.hallPos, v.tangWidth));
  f.Replace(kBookTitle, PdfFoldHeading(v.bookName, v.bookNameFont, g, g.yt + v.bookNamePos - 5, v.bookNameWidth));
  // One page number, in numerals, right-aligned under the frame's right edge.
  f.Remove(kRightPageNumber);
  f.Remove(kLeftPageNumber);
  if (!v.deletePage) {
    const int n = PrintedPageNumber(v.pageCounter, v.firstPageNumber);
    const auto& routine = v.romanPageCheck ? v.numeralNian : v.numeralZero;
    f.Add(kRightPageNumber, OneLineText(FrameText::Form::LineRight, routine ? routine(n) : QString::number(n), g.xr,
                                        g.yb + 5, 10, 10));
  }
  return f;
}

PageFrame HouseGenerationFramePdf(const HouseFrameValues& v, int generation) {
  const HouseSheet g = HouseSheetOf(v);
  PageFrame f = HouseGenerationFrame(v, generation);
  const FrameLine generationLine = HousePdfPen(v, g.xr - 68, g.yt - 10, g.xr - 68, g.yb - 9);
  if (!f.Replace(kGenerationColumnLine, generationLine))
    f.InsertBefore(kTopOuterRule, kGenerationColumnLine, generationLine);
  for (int k = 1; k <= 4; ++k) SetLineEnd(f, Numbered(kBandRuleRight, k), g.xr - 68);
  // Every box filled, the labels white, whatever the outline switch says.
  RemoveLabelColumn(f);
  PageFrame column;
  column.Add(kLabelColour, FrameTextColour{Qt::white});
  HouseFrameValues filled = v;
  filled.printGene = false;
  AddLabelColumn(column, filled, g, g.xr - 53, true, kLabelBoxFill, kLabelBox, kLabel,
                 {QString(), QString(), QString(), QString(), QString()}, v.geneFontWidth, 65, 100, 25);
  for (int k = 0; k < 5; ++k)
    if (FrameText* t = column.Get<FrameText>(Numbered(kLabel, k + 1))) {
      t->text = (v.numeralNian ? v.numeralNian(GenerationPlus(generation, k)) : QString()) + QStringLiteral("世");
      const int top = g.yt + k * g.bandH + 20 - v.geneWidth;
      t->y = top + CentredLabelOffset(v.geneHeight + 100, v.geneFontWidth, int(t->text.size()), v.dpi);
    }
  f.InsertBefore(kLowerFishTail, column);
  // On a PDF page the labels' white is the colour of every stroke after
  // them: black again before the fish tail, whose inlaid strokes are white
  // in the PDF colour and the fold lines over them black.
  f.InsertBefore(kLowerFishTail, kLabelColourEnd, FrameTextColour{Qt::black});
  f.InsertBefore(FishTailStroke(kLowerFishTail, 1), kPdfFishTailColour, FramePdfColour{true});
  // One fish tail, the fold lines always drawn again over it.
  f.Remove(kUpperFishTail);
  for (int k = 1; k <= 3; ++k) f.Remove(FishTailStroke(kUpperFishTail, k));
  f.Remove(kUpperFoldLinesAgain);
  f.Remove(kFoldLinesAgain);
  PageFrame again;
  again.Add(kFoldLinesAgain, HousePdfPen(v, g.xc - g.f, g.yt - 62, g.xc - g.f, g.yb - 9));
  again.Add(kFoldLinesAgain, HousePdfPen(v, g.xc + g.f, g.yt - 62, g.xc + g.f, g.yb - 9));
  f.InsertBefore(kTextColour, again);
  f.InsertBefore(kFoldLinesAgain, kPdfFishTailColourEnd, FramePdfColour{false});
  // The page number in numerals up both sides of the fold, right after the
  // fish tail.
  f.Remove(kRightPageNumber);
  f.Remove(kLeftPageNumber);
  if (!v.deletePage) {
    const int n = PrintedPageNumber(v.pageCounter, v.firstPageNumber);
    const QString number = v.numeralNian ? v.numeralNian(n) : QString::number(n);
    PageFrame numbers;
    spread_frame::AddFoldPageNumbers(numbers, {g.xc, g.f}, v.hallPos, v.dateWidth, v.geometry.frameWidth, number,
                                     v.pageSideCheck ? number : QString());
    if (FrameText* r = numbers.Get<FrameText>(kRightPageNumber)) {
      r->x = g.xc + g.f - 25;
      r->glyphsBack = 0;
    }
    f.InsertBefore(kFoldText, numbers);
  }
  f.Remove(kLineageText);
  f.Replace(kFoldText, HouseFoldFlow(v, v.Converted(v.foldText), QString(), g.xc + g.f - 25,
                                     v.fishPos + HousePdfFoldTextBelowTail(v)));
  if (FrameText* t = f.Get<FrameText>(kVolume)) t->y = v.fishPos + 45;
  // The hall name and the book name as the first sheet sets them on a PDF
  // page, one column each: the printer's cell columns, stepped for its
  // dots, would run the book name past the fish tail.
  f.Replace(kHallName, PdfFoldHeading(v.hallName, v.hallFont, g, v.hallPos, v.tangWidth));
  f.Replace(kBookTitle, PdfFoldHeading(v.bookName, v.bookNameFont, g, g.yt + v.bookNamePos - 5, v.bookNameWidth));
  return f;
}

