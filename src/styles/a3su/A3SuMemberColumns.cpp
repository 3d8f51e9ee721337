#include "styles/a3su/A3SuMemberColumns.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "booktext/PortraitFiles.h"
#include "booktext/TextPieces.h"
#include "flows/MemberPortraits.h"
#include "flows/PdfFlowFace.h"
#include "flows/RunFlow.h"
#include "platform/MarkupData.h"
#include "print/PageDevice.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "vertical/SuColumnGeometry.h"
#include "pages/ColumnRoom.h"
#include "pages/NameWrap.h"

A3SuBands A3SuBandsOf(const SuColumnGeometry& g) {
  return A3SuBands{g.page.topMargin, g.page.frameBottom, g.suPos, g.lineBandSlack};
}

namespace {

// Portrait boxes in printer units (600 per inch): the member's, and each
// spouse's one slot further left.
constexpr int kA3PortraitSlot = 68;
struct PortraitBox {
  int width;
  int height;
};
PortraitBox PortraitBoxOf(bool large) { return large ? PortraitBox{1000, 1336} : PortraitBox{500, 668}; }

}  // namespace

int A3SuMemberColumns::LimitX(bool rightHalf) const {
  const int edge = g_.page.frontMargin + g_.leftDiffer2 + 8;
  return rightHalf ? edge : std::max(edge, g_.SpreadStopLine());
}

int A3SuMemberColumns::BandFrom() const { return g_.page.frontMargin + 8; }

int A3SuMemberColumns::BandFloor(int band) const {
  // The PDF face draws the line joining the next band's brothers a point
  // wide whatever the pen; its columns keep above it all the same, so that
  // no bracket or mark hangs onto it.
  const int pen = rx_.outputMode == 1 ? 1 : g_.lineContent * 72 / 600;
  const int penHalf = (pen + 1) / 2 + 1;
  return std::min(A3SuBandsOf(g_).LineBandTop(band + 1) - 10, g_.page.frameBottom - 8) - penHalf - 1;
}

int A3SuMemberColumns::BandCeiling(int band) const {
  const int penHalf = (g_.lineContent * 72 / 600 + 1) / 2 + 1;
  return A3SuBandsOf(g_).LineBandTop(band) - g_.siblingLineAbove + penHalf + 2;
}

int A3SuMemberColumns::NameStepLift() const {
  if (rx_.outputMode == 1 || rx_.dpi <= 0) return 0;
  return static_cast<int>(g_.textWidth * g_.wordDiffer2 * g_.printNameWord * 72 / rx_.dpi);
}

int A3SuMemberColumns::Start(int x, bool rightHalf) const {
  if (x != 0) return x;
  return rightHalf ? g_.FrontTextRight() : g_.BackTextRight();
}

int A3SuMemberColumns::ColumnX(int x, bool rightHalf) const { return Start(x, rightHalf) - 10 - g_.textPos; }

int A3SuMemberColumns::NameClearTop(int band) const {
  if (rx_.outputMode != 1) return 0;
  // The line down from the father ends 8 points under the band's top, the
  // bead round its end; the fold twin hangs the name's first glyph from a
  // baseline under the column top, its cell reaching up the glyph's ascent.
  const int connectorEnd = A3SuBandsOf(g_).LineBandTop(band) + 8;
  const double em = rx_.nameFontSize / 5.0;
  return connectorEnd + static_cast<int>(std::ceil(kCellAscent * em)) - PdfTwinBaselineBelow(PdfTwin::Fold);
}

A3SuMemberColumns::Outcome A3SuMemberColumns::DrawMember(const QString& text, int band, int x, bool rightHalf,
                                                         const QString& name, qsizetype trialLeftOver) {
  // The lifted columns after the name keep below the brothers' line, and a
  // name larger than the band's top leaves room for keeps its first glyph
  // clear of the connector's end.
  const auto top = [&] { return std::max({ColumnY(band), BandCeiling(band) + NameStepLift(), NameClearTop(band)}); };
  const QString body = text.contains(u'[') && text.contains(QStringLiteral("]T")) ? WrapLongName(text) : text;
  // A name whose column would run past the band's floor is set smaller, so
  // that it is not wrapped into a further column over the line down from
  // its father and the glyphs beside it.
  const bool pdf = rx_.outputMode == 1;
  // Its room is reckoned in the cell of the flow that sets it: beside the
  // portraits the name column's own flow.
  const FlowId nameFlow = g_.printPictures && !name.isEmpty() ? FlowId::VerticalText : FlowId::FoldMember;
  const int nameGlyphs = SuNameColumnGlyphs(body);
  const SuNameSizeScope nameSize(
      rx_, SuNameSizeInRoom(rx_.nameFontSize, nameGlyphs, SuNameStepPerWidth(rx_.nameSpacing, pdf), top(),
                            BandFloor(band), rx_.dpi, pdf, PrinterNameCellPerWidth(rx_, nameFlow)));
  const int y = top();
  int xc = Start(x, rightHalf) - 10;
  // A name glyph wider than the room to the generation label boxes (the
  // right book page's first column) or to the fold's left rule (any column
  // of the left book page, its first handed on by the page turn) moves the
  // column left, clear of them.
  if (x == 0 || !rightHalf)
    xc = std::min(xc, g_.NameRightLimit(rightHalf) + g_.textPos - SuNameGlyphPoints(rx_.nameFontSize, rx_.dpi, pdf));
  if (g_.printPictures && !name.isEmpty()) return DrawWithPortraits(body, xc, y, rightHalf, name, trialLeftOver);
  Outcome out;
  // The name keeps its own column whatever 竖行显示字数: a smaller count would
  // set it glyph by glyph, a body column step apart, its larger glyphs on
  // one another. The member's details go on at that count too.
  const FlowOutcome flow = RunFlow(rx_, FlowId::FoldMember,
                                   {.x = xc - g_.textPos, .y = y, .columnStep = g_.textDiffer,
                                    .perColumn = TextColumnCount(g_.textCount, nameGlyphs),
                                    .text = body, .glyphWidth = g_.textWidth, .glyphStep = g_.textWidth,
                                    .limitX = LimitX(rightHalf), .foldWidth = g_.page.frameWidth, .flag = 0,
                                    .bandFrom = BandFrom(), .trialLeftOver = trialLeftOver});
  out.x = WriteOutputs(flow, &out.overflow, &out.rest);
  out.nameFoot = flow.nameFoot.value_or(0);
  return out;
}

bool A3SuMemberColumns::PlacePortrait(const QString& key, bool spouse, int left, int top) {
  const PortraitBox box = PortraitBoxOf(g_.printAdobe);
  if ((rx_.outputMode == 1)) {
    // A PDF page places the exported picture file, its foot where the
    // printer's box ends.
    if (!ExportPortraitFile(tree_, key)) return false;
    rx_.PdfPlacePhoto(key, left, top + box.height * 72 / 600);
    return true;
  }
  const int dpi = rx_.dpi > 0 ? rx_.dpi : 600;
  const RECT rect{left * dpi / 72, top * dpi / 72, left * dpi / 72 + box.width, top * dpi / 72 + box.height};
  return spouse ? DrawSpousePortrait(tree_, key, *rx_.GetDC(), rect)
                : DrawMemberPortrait(tree_, key, *rx_.GetDC(), rect);
}

A3SuMemberColumns::Outcome A3SuMemberColumns::DrawWithPortraits(const QString& text, int xc, int y, bool rightHalf,
                                                                 const QString& name, qsizetype trialLeftOver) {
  Outcome out;
  QString bracketed = u'[' + EscapeMarkupData(TrimmedRight(tree_.GetPrintName(name))) + u']';
  if (g_.fan) bracketed = ToDisplayText(WideToUtf8(bracketed));
  bool nameOverflow = false;
  QString nameRest;
  const FlowOutcome nameColumn =
      RunFlow(rx_, FlowId::VerticalText,
              {.x = xc - g_.textPos, .y = y, .columnStep = g_.textDiffer,
               .perColumn = TextColumnCount(g_.textCount, SuNameColumnGlyphs(bracketed)), .text = bracketed,
               .glyphWidth = g_.textWidth, .glyphStep = g_.textWidth, .limitX = LimitX(rightHalf)});
  out.x = WriteOutputs(nameColumn, &nameOverflow, &nameRest);
  out.nameFoot = nameColumn.nameFoot.value_or(0);

  // The portraits stand four body glyphs above the column top.
  const int dpi = rx_.dpi > 0 ? rx_.dpi : 600;
  const int top = y - 4 * g_.textWidth * 72 / dpi;
  const bool own = PlacePortrait(name, false, xc - kA3PortraitSlot - g_.textPos + 3, top);
  int spouses = 0;
  for (const QString& spouse : tree_.GetSpouseNames(name).split(u',', Qt::SkipEmptyParts)) {
    // A spouse without a portrait leaves the slot to the next one.
    const int left = xc - kA3PortraitSlot - kA3PortraitSlot * (spouses + 1) - g_.textPos + 3;
    if (PlacePortrait(name + spouse, true, left, top)) ++spouses;
  }
  if (own || spouses > 0) xc -= kA3PortraitSlot * (1 + spouses);

  const qsizetype nameEnd = text.indexOf(QStringLiteral("]T"));
  if (nameEnd < 0) return out;
  // What leads the name (the 承 reference of a block's first member) heads
  // the details, so that it is not lost beside the portraits.
  const QString lead = text.left(std::max<qsizetype>(text.indexOf(u'['), 0));
  const QString details = lead.isEmpty() ? text.mid(nameEnd + 1) : lead + text.mid(nameEnd + 2);
  out.x = WriteOutputs(RunFlow(rx_, FlowId::FoldMemberBesidePhoto,
                               {.x = xc - g_.textPos, .y = y, .columnStep = g_.textDiffer, .perColumn = g_.textCount,
                                .text = details, .glyphWidth = g_.textWidth, .glyphStep = g_.textWidth,
                                .limitX = LimitX(rightHalf), .foldWidth = g_.page.frameWidth, .flag = 0,
                                .bandFrom = BandFrom(), .trialLeftOver = trialLeftOver}),
                       &out.overflow, &out.rest);
  return out;
}

A3SuMemberColumns::Outcome A3SuMemberColumns::DrawCarried(const QString& text, int band, int x, bool rightHalf) {
  // A new sheet's first column stands at the right edge itself; the left
  // book page's ten points left of its first column, as a member's does.
  const int xc = x != 0 ? x - 10 : (rightHalf ? g_.FrontTextRight() : g_.BackTextRight() - 10);
  // The printer sets a carried text one name step higher, never onto the
  // line that joins the band's brothers.
  const int y = std::max(ColumnY(band) - NameStepLift(), BandCeiling(band));
  Outcome out;
  const FlowOutcome flow = RunFlow(rx_, FlowId::FoldFixedFont,
                                   {.x = xc - g_.textPos, .y = y, .columnStep = g_.textDiffer, .perColumn = g_.textCount,
                                    .text = text, .glyphWidth = g_.textWidth, .glyphStep = g_.textWidth,
                                    .limitX = LimitX(rightHalf), .foldWidth = g_.page.frameWidth, .flag = 1,
                                    .bandFrom = BandFrom()});
  out.x = WriteOutputs(flow, &out.overflow, &out.rest);
  out.foot = flow.foot.value_or(0);
  return out;
}

namespace {

// Sets the flows' column floor for one member's columns.
class A3ColumnFloor {
 public:
  A3ColumnFloor(CPrintRX& rx, int floor) : rx_(rx), before_(std::exchange(rx.columnFloor, floor)) {}
  ~A3ColumnFloor() { rx_.columnFloor = before_; }
  A3ColumnFloor(const A3ColumnFloor&) = delete;
  A3ColumnFloor& operator=(const A3ColumnFloor&) = delete;

 private:
  CPrintRX& rx_;
  int before_;
};

}  // namespace

void A3SuMemberColumns::Draw(const SuColumnInput& in, SuColumnState& state) {
  const A3ColumnFloor floor(rx_, BandFloor(in.generation - in.blockFirstGeneration));
  const Outcome out =
      DrawMember(in.text, in.generation - in.blockFirstGeneration, state.cursor, in.isFront, in.name, in.trialLeftOver);
  state.cursor = out.x;
  state.overflow = out.overflow != 0;
  state.carry = out.rest;
  // The line down to his children starts below his name.
  state.nameFoot = out.nameFoot;
}

void A3SuMemberColumns::DrawCarried(const SuColumnInput& in, SuColumnState& state) {
  const A3ColumnFloor floor(rx_, BandFloor(in.generation - in.blockFirstGeneration));
  const Outcome out = DrawCarried(in.text, in.generation - in.blockFirstGeneration, state.cursor, in.isFront);
  state.cursor = out.x;
  state.overflow = out.overflow != 0;
  // A line down the half's first column to a son starts below this text.
  state.carriedFoot = out.foot;
  // A rest that kept the empty name in front is carried without it: the
  // page-full handling puts one before every carried text it draws.
  state.carry = out.rest.startsWith(QStringLiteral("[]")) ? out.rest.mid(2) : out.rest;
}
