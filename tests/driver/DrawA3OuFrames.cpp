// The A3 Ou-style sheets' frames on the driver's page (draw --a3 for the
// whole sheet), without a genealogy: the built-in settings 普通设置 (LEFT 25,
// TOP 30, WIDTH 350, frame bottom 793 points, 顶部栏位置 35, 名称栏位置 38,
// 卷号 25 x 46, 家谱谱名位置 -20 mm; the fish tail and hall name placed
// from the headings as the preset places them), the configuration of the
// Ou frames' driver pages (both fish tails, Arabic page numbers), a print
// of 世代版式 begun 正面 on page 1 at generation 5.
//
//   draw OuPageFrame Spread|SpreadShortLine SHEET: the spread frame of the
//     SHEET-th sheet side (the first carries the branch-name column); the
//     short-line twin with 短线 on.
//   draw OuPageFrame ColumnSpread SHEET: the column layout's frame.
//   draw OuPageFrame SpreadPdfLeft|SpreadPdfRight SHEET: the spread frame's
//     PDF form with one Arabic number a sheet, left of the fold (左边页码)
//     or right of it.
//   draw A3OuGenerationHeader SLOT GENERATION: the first column frame with
//     the generation header at SLOT.
//
// Reports frame=SHEET|ROUTINE|U|T (the page numbers drawn, one or two), the
// elements in drawing order, and for the header the slot it leaves.
#include "DrawOuFrames.h"
#include "DrawRoutine.h"
#include "flows/MemberFlowServices.h"
#include "settings/PresetPrintValues.h"
#include "styles/a3ou/A3OuColumnFrame.h"
#include "styles/a3ou/A3OuSpreadFrame.h"

namespace {

A3OuFrameValues A3OuDriverValues(const CPrintRX& rx) {
  A3OuFrameValues v;
  v.geometry.frontMargin = OuMillimetres(25);
  v.geometry.topMargin = OuMillimetres(30);
  v.geometry.frameWidth = OuMillimetres(350);
  v.geometry.frameBottom = 793;
  v.topBandY = OuMillimetres(35);
  v.nameBandDepth = OuMillimetres(38);
  v.bookNameDepth = OuMillimetres(-20);
  v.volumeWidth = OuMillimetres(25);
  v.volumeHeight = OuMillimetres(46);
  v.frameGlyph = OuGlyph(30, 600);
  v.columnChars = 28;
  v.columnStep = OuMillimetres(25);
  v.firstPageNumber = 1;
  const PrintConfig config = OuDriverConfig();
  v.lineOut = config.m_strLineOut.toInt();
  v.lineInter = config.m_strLineInter.toInt();
  v.dateGlyph = config.m_strDateWidth.toInt();
  v.bookNameGlyph = config.m_strBenameWidth.toInt();
  v.bookNameHeight = 191;
  v.bookNameStep = 175;
  v.foldCellGlyph = config.m_strTangWidth.toInt();
  v.generationGlyph = 58;
  v.fish = config.m_strFish;
  v.chineseDigits = config.m_strPageNumerals != u"0";
  v.style = 2;
  v.startGeneration = 5;
  v.bookName = QStringLiteral("陈氏宗谱");
  v.volume = QStringLiteral("卷一");
  v.hallName = QStringLiteral("颍川堂");
  v.branchName = QStringLiteral("福建莆田东村支");
  v.frontDate = QStringLiteral("甲子年续修");
  v.backDate = QStringLiteral("乙丑年续修");
  v.genealogyName = QStringLiteral("陈氏");
  v.bookNameFont = config.m_strBookNameFont;
  v.dateFont = config.m_strDateFont;
  v.hallFont = config.m_strHallFont;
  const HeadingPlaces places =
      PlaceHeadingsA3(v.bookName, v.hallName, v.bookNameStep, v.bookNameHeight, v.geometry.frameBottom);
  v.fishTailY = places.fishTail;
  v.hallNameY = places.hallName;
  v.pdf = rx.outputMode == 1;
  return v;
}

void ReportFrame(DrawCall& c, int sheet, const QString& routine, const QStringList& numbers, const PageFrame& f) {
  c.Result(QStringLiteral("frame"), QStringLiteral("%1|%2|%3").arg(sheet).arg(routine, numbers.join(u'|')));
  c.Result(QStringLiteral("elements"), f.Names().join(u','));
}

void DrawA3OuGenerationHeader(DrawCall& c) {
  const A3OuFrameValues v = A3OuDriverValues(c.surface);
  const int slot = c.Int(0);
  DrawPageFrame(c.surface, A3OuColumnSpreadFrame(v, 1), MemberFlowServices());
  const PageFrame header = A3OuColumnGenerationHeader(v, slot, c.Int(1));
  DrawPageFrame(c.surface, header, MemberFlowServices());
  c.Result(QStringLiteral("elements"), header.Names().join(u','));
  c.Result(QStringLiteral("slot"), slot + 2);
}

DRAW_ROUTINE("A3OuGenerationHeader", "ii", DrawA3OuGenerationHeader);

}  // namespace

bool DrawA3OuFrame(DrawCall& c) {
  const QString kind = c.Text(0);
  if (kind != u"Spread" && kind != u"SpreadShortLine" && kind != u"ColumnSpread" && kind != u"SpreadPdfLeft" &&
      kind != u"SpreadPdfRight")
    return false;
  A3OuFrameValues v = A3OuDriverValues(c.surface);
  const int sheet = c.Int(1);
  if (kind == u"SpreadPdfLeft" || kind == u"SpreadPdfRight") {
    v.leftPageNumber = kind == u"SpreadPdfLeft";
    A3OuSpreadPage page;
    page.sheet = sheet;
    page.generation = v.startGeneration;
    page.branchColumn = A3OuBranchColumnDue(v, page.generation, sheet == 1 ? 0 : 1);
    const PageFrame f = A3OuSpreadFramePdfSingleNumber(v, page);
    DrawPageFrame(c.surface, f, MemberFlowServices());
    ReportFrame(c, sheet, QStringLiteral("DrawSpreadFramePdfSingleNumber"),
                {QString::number(v.firstPageNumber + sheet - 1)}, f);
    return true;
  }
  if (kind == u"ColumnSpread") {
    const PageFrame f = A3OuColumnSpreadFrame(v, sheet);
    DrawPageFrame(c.surface, f, MemberFlowServices());
    ReportFrame(c, sheet, QStringLiteral("DrawColumnSpreadFrame"), {A3OuColumnPageNumber(v, sheet)}, f);
    return true;
  }
  v.shortLine = kind == u"SpreadShortLine";
  A3OuSpreadPage page;
  page.sheet = sheet;
  page.generation = v.startGeneration;
  page.branchColumn = A3OuBranchColumnDue(v, page.generation, sheet == 1 ? 0 : 1);
  const PageFrame f = A3OuSpreadFrame(v, page);
  DrawPageFrame(c.surface, f, MemberFlowServices());
  const A3OuSpreadNumbers numbers = A3OuSpreadPageNumbers(v, sheet);
  QStringList drawn = {numbers.right};
  if (!numbers.left.isEmpty()) drawn << numbers.left;
  ReportFrame(c, sheet, v.shortLine ? QStringLiteral("DrawSpreadFrameShortLine") : QStringLiteral("DrawSpreadFrame"),
              drawn, f);
  return true;
}
