#include "styles/a3ou/A3OuLayoutValues.h"

#include "oucolumns/OuTopBandRoom.h"
#include "platform/NumberParse.h"
#include "print/PageDevice.h"
#include "print/PrintRX.h"
#include "settings/LayoutFormSteps.h"
#include "settings/PrintSettingsForm.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/A3OuShortLine.h"
#include "pages/BookGeometry.h"
#include "pages/ColumnRoom.h"
#include "pages/LegibleTextSize.h"
#include "pages/LengthUnits.h"

namespace {

// The back page's frame stands left of the front one by its margin.
constexpr int kBackEdgeBase = 60;
// Room the columns leave at the frame's right edge.
constexpr int kRightRoom = 45;
// The A3 sheet.
constexpr int kA3Paper = 1;
// How much larger than the body the name band must be able to set a name:
// a name stands out from the text under it (the presets set names of 22
// points over a body of 18).
constexpr double kNameOverBody = 1.15;

}  // namespace

A3OuLayoutValues A3OuLayoutFromForm(const PrintSettingsForm& form, int dpi) {
  A3OuLayoutValues v;
  const auto text = [&form](int id) { return form.Text(id); };
  const auto points = [&](int id) { return SuMillimetresToPoints(text(id)); };
  const auto size = [&](int id) { return SuPointsToHalfUnits(text(id), dpi); };
  BookGeometry& g = v.geometry;
  // One frame across the sheet: both book pages start at its left margin.
  g.frontMargin = g.backMargin = points(kA3OuLeft);
  v.backLeftEdge = kBackEdgeBase - g.frontMargin;
  g.topMargin = points(kA3OuTop);
  g.frameWidth = points(kA3OuWidth);
  g.frameBottom = points(kA3OuHeight) + g.topMargin;
  v.textRightLimit = g.frontMargin + g.frameWidth - kRightRoom;
  v.topBandPos = points(kA3OuTopBandPos);
  v.nameBandHeight = points(kA3OuNameBandPos);
  v.fishTailPos = points(kA3OuFishTailPos);
  v.hallNamePos = points(kA3OuHallNamePos);
  v.bookNamePos = points(kA3OuBookNamePos);
  v.volumeWidth = points(kA3OuVolumeWidth);
  v.volumeHeight = points(kA3OuVolumeHeight);
  v.columnChars = WToI(text(kA3OuColumnChars));
  v.columnSpacing = points(kA3OuColumnSpacing);
  v.memberSpacing = points(kA3OuMemberSpacing);
  v.frameTextSize = size(kA3OuFrameTextSize);
  v.bodyTextSize = size(kA3OuBodySize);
  v.nameTextSize = size(kA3OuNameSize);
  v.topTextSize = size(kA3OuTopTextSize);
  v.surfaceDpi = dpi;
  v.firstPageNumber = WToI(text(kA3OuFirstPage));
  v.firstGeneration = WToI(text(kA3OuStartGeneration));
  v.lastGeneration = WToI(text(kA3OuEndGeneration));
  v.frontFirst = text(kA3OuSideCombo) == QStringLiteral("正面");
  v.leftPageNumber = form.Checked(kA3OuLeftPageNumber);
  v.twoPageNumbers = form.Checked(kA3OuTwoPageNumbers);
  v.shortLine = form.Checked(kA3OuShortLine);
  v.hideMothers = form.Checked(kA3OuHideMothers);
  v.hideSpouses = form.Checked(kA3OuHideSpouses);
  v.hideLost = form.Checked(kA3OuHideLost);
  v.printPortraits = form.Checked(kA3OuPrintPortraits);
  v.currentNode = form.Checked(kA3OuCurrentNode);
  v.columnStyle = form.Checked(kA3OuColumnStyle);
  v.bookName = text(kA3OuBookName);
  v.hallName = text(kA3OuHallName);
  v.frontDate = text(kA3OuFrontDate);
  v.backDate = text(kA3OuBackDate);
  v.address = text(kA3OuAddress);
  v.volume = text(kA3OuVolume);
  v.fontFace = text(kA3OuFontCombo);
  return v;
}

QString A3OuLayoutProblem(const A3OuLayoutValues& v, OversizeLetThrough let) {
  // A column step of 0 never fills a column, a member spacing of 0
  // never leaves one block, and a glyph of no size places nothing: the
  // run would draw page after page.
  if (v.columnSpacing <= 0) return QStringLiteral("竖行文字间距");
  // Fewer glyphs a column than a four-digit year, or a glyph with its
  // closing bracket and pause mark, cannot be set soundly.
  if (v.columnChars < kFewestColumnGlyphs) return QStringLiteral("竖行显示字数");
  if (v.memberSpacing <= 0) return QStringLiteral("族人间距");
  if (v.nameTextSize <= 0) return QStringLiteral("名称字号");
  if (v.bodyTextSize <= 0) return QStringLiteral("正文字号");
  // Below the smallest legible size the flows set a text's glyphs on one
  // another or all at one place.
  const QString illegible = FirstIllegibleTextField({{QStringLiteral("边框文本字号"), v.frameTextSize},
                                                     {QStringLiteral("顶部文本字号"), v.topTextSize},
                                                     {QStringLiteral("名称字号"), v.nameTextSize},
                                                     {QStringLiteral("正文字号"), v.bodyTextSize}},
                                                    v.surfaceDpi);
  if (!illegible.isEmpty()) return illegible;
  // Body glyphs wider than the step from one column to the next stand on the
  // neighbouring column: the size is refused, as the Su forms refuse it. The
  // fresh form's frame, larger than the sheet, is left to the run, as the
  // column's count is below.
  const double sheetHeight = CPrintRX::PaperOfIndex(kA3Paper).height();
  if (v.geometry.frameBottom <= sheetHeight &&
      GlyphWiderThanColumnStep(v.bodyTextSize, v.surfaceDpi, v.columnSpacing))
    return QStringLiteral("正文字号");
  // The body columns start 5 points under the name band; a count that
  // reaches past the frame's foot sets text across the rule and off the
  // sheet.
  const int bodyTop = v.geometry.topMargin + v.nameBandHeight + 5;
  if (ColumnRunsPastFoot(v.columnChars, bodyTop, v.geometry.frameBottom, sheetHeight, v.bodyTextSize, v.bodySpacing,
                         v.surfaceDpi))
    return QStringLiteral("竖行显示字数");
  // 短线: a header's slot and a block's two columns to it, an eighth of a
  // half page (the fresh form's frame again left to the run).
  if (v.shortLine && v.geometry.frameBottom <= sheetHeight) {
    const QString shortLine = A3OuShortLineProblem(v.geometry.frameWidth, v.bodyTextSize, v.surfaceDpi);
    if (!shortLine.isEmpty()) return shortLine;
  }
  // The A3 sheet holds the spread frame, the page numbers under its foot.
  if (QString frame = SpreadFrameOffPaperField(v.geometry, CPrintRX::PaperOfIndex(kA3Paper), kSheetFrameReach, let);
      !frame.isEmpty())
    return frame;
  // The top band's rule (顶部栏位置) stands between the parent-and-rank
  // column above it and the names under it: above the column's first glyph
  // it would leave the column no room and stand over or off the frame's top,
  // and too low it would leave the names no room. Names the band cannot hold
  // are set smaller, but a name no larger than the text under it would read
  // as the text's own: the band holds a name of three glyphs somewhat larger
  // than the body.
  if (v.geometry.frameBottom <= sheetHeight) {
    const int topBandTop = A3OuTopBandTop(v.geometry.topMargin, v.suTitleHeight);
    const int nameRoom = v.geometry.topMargin + v.nameBandHeight - kA3OuNameBandClear - (v.topBandPos + kA3OuNameBandTop);
    if (v.topBandPos - 1 - topBandTop < A3OuTopBandAdvance(v.topTextSize, false) ||
        nameRoom < 3 * A3OuNameRunStep(int(v.bodyTextSize * kNameOverBody)))
      return QStringLiteral("顶部栏位置");
  }
  return {};
}

double A3OuNameRunStep(int size) { return int(size * 1.5 * 1.5) * 72.0 / CPrintRX::kPrinterResolution; }

int A3OuTopBandTop(int topMargin, int suTitleHeight) { return topMargin + suTitleHeight - 58; }

double A3OuTopBandAdvance(int topTextSize, bool pdf) { return A3OuTopBandGlyphAdvance(OuTopBandGlyphSize(topTextSize), pdf); }

double A3OuTopBandGlyphAdvance(int glyphSize, bool pdf) {
  return pdf ? glyphSize / 5 : 2.0 * glyphSize * 72 / CPrintRX::kPrinterResolution;
}

double A3OuTopBandCellTop(int topMargin, int suTitleHeight, int glyphSize, bool pdf) {
  return A3OuTopBandCellTopAt(A3OuTopBandTop(topMargin, suTitleHeight), glyphSize, pdf);
}

double A3OuTopBandCellTopAt(int top, int glyphSize, bool pdf) {
  constexpr int kPdfFirstBaseline = 13;
  return pdf ? top + kPdfFirstBaseline - kCellAscent * A3OuTopBandGlyphAdvance(glyphSize, pdf) : top;
}

QString A3OuLayoutRefusal(const A3OuLayoutValues& v, OversizeLetThrough let) {
  return LayoutRefusalOf(A3OuLayoutProblem(v, let));
}

QList<std::pair<QString, QString>> A3OuLayoutNamedValues(const A3OuLayoutValues& v) {
  const auto n = [](int value) { return QString::number(value); };
  const auto b = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
  return {{"left", n(v.geometry.frontMargin)},
          {"top", n(v.geometry.topMargin)},
          {"width", n(v.geometry.frameWidth)},
          {"height", n(v.geometry.frameBottom - v.geometry.topMargin)},
          {"frameBottom", n(v.geometry.frameBottom)},
          {"textRightLimit", n(v.textRightLimit)},
          {"backLeftEdge", n(v.backLeftEdge)},
          {"topBandPos", n(v.topBandPos)},
          {"nameBandHeight", n(v.nameBandHeight)},
          {"fishTailPos", n(v.fishTailPos)},
          {"hallNamePos", n(v.hallNamePos)},
          {"bookNamePos", n(v.bookNamePos)},
          {"volumeWidth", n(v.volumeWidth)},
          {"volumeHeight", n(v.volumeHeight)},
          {"columnChars", n(v.columnChars)},
          {"columnSpacing", n(v.columnSpacing)},
          {"memberSpacing", n(v.memberSpacing)},
          {"frameTextSize", n(v.frameTextSize)},
          {"bodyTextSize", n(v.bodyTextSize)},
          {"nameTextSize", n(v.nameTextSize)},
          {"topTextSize", n(v.topTextSize)},
          {"firstPageNumber", n(v.firstPageNumber)},
          {"firstGeneration", n(v.firstGeneration)},
          {"lastGeneration", n(v.lastGeneration)},
          {"frontFirst", b(v.frontFirst)},
          {"twoPageNumbers", b(v.twoPageNumbers)},
          {"shortLine", b(v.shortLine)}};
}
