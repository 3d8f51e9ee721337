/*
 * Chooses the frame body for a Gua page, prepares that page's texts and draws the result.
 * DrawGuaPageFrame runs the whole path: body from the inputs, texts from the body, element list
 * from both, then the drawing. The body decides more than the look, since headings, page number
 * and routine name all depend on it. The small helpers at the top place heavy text lines and
 * rules, whose measures differ between paper and PDF.
 */
#include "styles/gua/GuaFrames.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "flows/MemberFlowServices.h"
#include "pages/PageNumber.h"
#include "print/PrintRX.h"

namespace gua_frame {

int HeavyGlyphWidth(const GuaFrameInputs& in, int size) { return in.pdf ? size : 2 * size; }

// On paper with size 10 and a rule top at 120, a y of 100 moves up to 120 - 1 - 25 = 94, so the
// cell ends at 119; a y of 90 is already clear and stays.
int HeavyLineAbove(const GuaFrameInputs& in, int y, int ruleTop, int size) {
  return in.pdf ? y : std::min(y, ruleTop - 1 - size * 5 / 2);
}

// Three glyphs of size 10 on paper take 60 points, so with x 200 and gap 5 the line starts at 135.
// The count is of UTF-16 units, each taken as full width.
FrameText HeavyLineEndingAt(const GuaFrameInputs& in, const QString& text, int x, int gap, int y, int size) {
  return OneLineText(FrameText::Form::LineHeavy, text, x - int(text.size()) * HeavyGlyphWidth(in, size) - gap, y,
                     size, size);
}

// The width becomes whole points, rounded down, and half of it is rounded up: a 3-point rule
// starts 2 above y, a 2-point one 1 above.
int RuleTop(int y, int width) { return y - (width * 72 / CPrintRX::kPrinterResolution + 1) / 2; }

}  // namespace gua_frame

// The order of the tests settles several ticked boxes: five generations beats 打印字辈, which beats
// 简单外框. GuaBlockKindFor ranks them the same way, and the two must stay in step or the columns
// would not match their frame.
GuaFrameBody GuaFrameBodyOf(const GuaLayoutValues& v, bool pdf) {
  if (v.fiveGenerations) return GuaFrameBody::FiveGeneration;
  if (v.generationNames) return GuaFrameBody::GenerationStrip;
  // A PDF page gets the PDF frame whatever 简单外框 says.
  if (pdf) return GuaFrameBody::Pdf;
  if (v.simpleFrame) return GuaFrameBody::Simple;
  return GuaFrameBody::Printer;
}

// Only the three flags the choice reads are copied, which leaves the rule itself in one place.
GuaFrameBody GuaFrameBodyOf(const GuaFrameInputs& in) {
  GuaLayoutValues v;
  v.fiveGenerations = in.fiveGenerations;
  v.generationNames = in.generationNames;
  v.simpleFrame = in.simpleFrame;
  return GuaFrameBodyOf(v, in.pdf);
}

BookFrameReach GuaFrameReach(GuaFrameBody body) {
  if (body == GuaFrameBody::Printer)
    return {.foldReach = kFoldStripPastFrame, .backAddressBeside = kGuaPrinterBackAddressOut};
  if (body == GuaFrameBody::Simple)
    return {.leftOfMargin = kGuaSimpleRuleLeft, .belowFoot = kGuaSimpleFootRule + 10 + kFootPageNumberCell};
  if (body == GuaFrameBody::Pdf) return {.backAddressOuterEdge = kGuaPdfBackAddressOut};
  return {};
}

QString GuaFrameRoutine(GuaFrameBody body, bool front) {
  const QString side = front ? QStringLiteral("Front") : QStringLiteral("Back");
  switch (body) {
    case GuaFrameBody::Printer: return QStringLiteral("Draw%1PageFrame").arg(side);
    case GuaFrameBody::Pdf: return QStringLiteral("Draw%1PageFramePdf").arg(side);
    case GuaFrameBody::Simple: return QStringLiteral("Draw%1PageFrameSimple").arg(side);
    case GuaFrameBody::GenerationStrip: return QStringLiteral("Draw%1GenerationStrip").arg(side);
    case GuaFrameBody::FiveGeneration: return QStringLiteral("Draw%1FiveGenerationFrame").arg(side);
  }
  return {};
}

// The hidden layouts head all six columns and ignore 隐藏世代; the other bodies leave the sixth
// heading empty. With g0 21, column 2 is headed for generation 23.
GuaFramePage GuaFramePageOf(const GuaFrameInputs& in, GuaFrameBody body, bool front, int g0, int printedPage) {
  GuaFramePage p;
  p.front = front;
  p.g0 = g0;
  p.printedPage = printedPage;
  p.pageNumber = PageNumberText(printedPage, in.chineseDigits ? PageDigits::Chinese : PageDigits::Decimal);
  const bool hiddenLayout = body == GuaFrameBody::GenerationStrip || body == GuaFrameBody::FiveGeneration;
  for (int t = 0; t < 6; ++t) {
    const int g = g0 + t;
    if (hiddenLayout) {
      p.headings[size_t(t)] = CBookText::FullNumeral(g) + in.generationWord;
    } else if (!in.hideGenerations && t < 5) {
      p.headings[size_t(t)] = QStringLiteral("第") + in.compactNumeral(g) + in.generationWord;
    }
    // A generation without a name still gives the bare pair （）.
    p.names[size_t(t)] = QStringLiteral("（%1）").arg(in.generationName(g));
  }
  return p;
}

// Only the full and PDF frames use the prepared number with its optional Chinese digits; page 12
// is -12- on the strip. The simple frame ignores noPageNumber.
QString GuaFramePageText(const GuaFrameInputs& in, GuaFrameBody body, const GuaFramePage& page) {
  const QString plain = QString::number(page.printedPage);
  switch (body) {
    case GuaFrameBody::Printer:
    case GuaFrameBody::Pdf: return in.noPageNumber ? QString() : page.pageNumber;
    // The simple frame numbers every page.
    case GuaFrameBody::Simple: return plain;
    case GuaFrameBody::GenerationStrip: return in.noPageNumber ? QString() : u'-' + plain + u'-';
    case GuaFrameBody::FiveGeneration: return in.noPageNumber ? QString() : plain;
  }
  return {};
}

PageFrame GuaFrameOf(GuaFrameBody body, const GuaFrameInputs& in, const GuaFramePage& page) {
  switch (body) {
    case GuaFrameBody::Printer: return GuaPrinterFrame(in, page);
    case GuaFrameBody::Pdf: return GuaPdfFrame(in, page);
    case GuaFrameBody::Simple: return GuaSimpleFrame(in, page);
    case GuaFrameBody::GenerationStrip: return GuaGenerationStripFrame(in, page);
    case GuaFrameBody::FiveGeneration: return GuaFiveGenerationFrame(in, page);
  }
  return {};
}

// The body is worked out once and passed to each step, so the routine name and page text returned
// describe the frame actually drawn.
GuaFrameDrawn DrawGuaPageFrame(CPrintRX& rx, const GuaFrameInputs& in, bool front, int g0, int printedPage) {
  const GuaFrameBody body = GuaFrameBodyOf(in);
  const GuaFramePage page = GuaFramePageOf(in, body, front, g0, printedPage);
  DrawPageFrame(rx, GuaFrameOf(body, in, page), MemberFlowServices());
  return {GuaFrameRoutine(body, front), GuaFramePageText(in, body, page)};
}
