// The member columns of the Su tree book: one body with the variants of the
// layout choices and style codes.
#include <algorithm>
#include <cmath>
#include <utility>

#include "booktext/BlockWalkers.h"
#include "booktext/BookPageRecords.h"
#include "booktext/BookText.h"
#include "booktext/PortraitFiles.h"
#include "booktext/TextPieces.h"
#include "flows/MemberPortraits.h"
#include "flows/RunFlow.h"
#include "pages/ColumnRoom.h"
#include "pages/GlyphWidthPoints.h"
#include "pages/LegibleTextSize.h"
#include "platform/MarkupData.h"
#include "print/GlyphWalk.h"
#include "print/PrintRX.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "store/GenealogyData.h"
#include "vertical/SuColumns.h"
#include "flows/MemberHelpers.h"
#include "pages/NameWrap.h"
#include "vertical/SuPageRefs.h"

namespace {

// Points between a member's name and the cross-page mark below it.
constexpr int kCrossPageMarkGap = 2;
// The digits a cross-page mark keeps room for before its page is known.
constexpr int kCrossPageMarkLeastDigits = 3;

}  // namespace

CSuColumns::CSuColumns(CPrintRX& rx, const GenealogyData& tree, const PrintConfig& config,
                       const SuColumnGeometry& geometry, SuColumnFlows flows, const BookPageRecords* pages)
    : rx_(rx), tree_(tree), config_(config), g_(geometry), flows_(std::move(flows)), pages_(pages) {}

const BookPageRecords& CSuColumns::Pages() const {
  static const BookPageRecords kNone;
  return pages_ ? *pages_ : kNone;
}

int CSuColumns::GlyphWidthPoints(int size) const {
  return ReferenceGlyphWidthPoints(rx_.refGlyphWidth, rx_.dpi, size, g_.printPdf);
}

int CSuColumns::Flow(const SuColumnFlows::Flow& flow, int x, int y, const QString& text, int limit,
                     SuColumnState& state, qsizetype trialLeftOver) {
  // The name keeps its own column whatever 竖行显示字数 (the details go on
  // at that count too): a smaller count would set it glyph by glyph.
  const FlowOutcome out = flow(rx_, {.x = x, .y = y, .columnStep = g_.textDiffer,
                                     .perColumn = TextColumnCount(g_.textCount, SuNameColumnGlyphs(text)),
                                     .text = text, .glyphWidth = g_.textWidth, .glyphStep = g_.textWidth,
                                     .limitX = limit, .trialLeftOver = trialLeftOver, .nameColumnsApart = true});
  // The member's name is the first name the column sets.
  if (state.nameFoot == 0 && out.nameFoot) state.nameFoot = *out.nameFoot;
  const int cursor = WriteOutputs(out, &state.overflow, &state.carry);
  // A cursor of 0 marks a band with nothing set on the page yet (the
  // placer's cursors, RightX): a column whose next step lands on x 0 (a wide
  // 竖行文字间距) ends a point further left, past every left limit as x 0
  // is, so that its band reads as full rather than fresh and the page turns.
  return cursor == 0 && !out.refused ? -1 : cursor;
}

int CSuColumns::ColumnTop(const SuColumnInput& in, bool paged) const {
  if (paged) return g_.page.topMargin + Band(in) * g_.BriefLineageBandStep() + g_.suPos - 28;
  return g_.page.topMargin + Band(in) * g_.BandStep() + g_.suPos + g_.columnTopOffset;
}

int CSuColumns::RightX(const SuColumnInput& in, int cursor, int step) const {
  if (cursor != 0) return cursor - step;
  return (in.isFront ? g_.FrontTextRight() : g_.BackTextRight()) - 10;
}

int CSuColumns::Limit(bool isFront) const {
  if (g_.Spread()) return isFront ? g_.foldCentre + 38 : g_.page.frontMargin + 35;
  return isFront ? g_.page.frontMargin + 35 : g_.page.backMargin + 5;
}

int CSuColumns::BandFloor(const SuColumnInput& in, bool paged) const {
  // The next band's sibling bar stands 15 points above its top. The PDF
  // face draws its bars and band rules on the same lines, a point wide
  // whatever the pen, so its columns keep to the same floor.
  const int nextTop =
      paged ? g_.page.topMargin + (Band(in) + 1) * g_.BriefLineageBandStep() - SuColumnGeometry::kBriefLineageRaise
            : g_.page.topMargin + (Band(in) + 1) * g_.BandStep();
  const double pen = g_.LinePenPoints();
  const int penHalf = static_cast<int>(std::ceil(pen / 2));
  return std::min(nextTop - 15, g_.page.frameBottom - 8) - penHalf - 1;
}

bool CSuColumns::BandsHoldABodyGlyph() const {
  if (!g_.printPdf && rx_.dpi <= 0) return true;
  // The text flows the bodies set it with (DrawTextBranch).
  const int drop = TextFlowDrop();
  // The room each flow needs under its y: on paper its body cell, device
  // units; in PDF its first baseline's drop and cell, points.
  const auto needOf = [&](FlowId id) {
    return g_.printPdf ? PdfMemberFloorDepth(id, g_.textWidth) : PrinterBodyCell(rx_, id, g_.textWidth, g_.textWidth);
  };
  const int need = g_.nameAlign ? needOf(flows_.noPhotoAlignedId)
                                : std::max(needOf(flows_.noPhotoId), needOf(flows_.textId));
  const auto units = [&](int points) { return g_.printPdf ? points : PointsToDevice(points); };
  SuColumnInput in;
  for (int band = 0; band < 5; ++band) {
    in.generation = in.blockFirstGeneration + band;
    if (units(BandFloor(in, false)) - units(ColumnTop(in, false) + drop) < need) return false;
  }
  return true;
}

bool CSuColumns::BriefBandsHoldANameAndItsMark() const {
  const int dpi = rx_.GetDC()->unitsPerInch();
  if (dpi <= 0 || (!g_.printPdf && rx_.dpi <= 0)) return true;
  // The mark set as DrawCrossPageMark sets it at its smallest, under the
  // longest name column set as DrawBody sets it at its smallest, from where
  // its flow begins it (a portrait's name column, where the run prints
  // them, from the column's top).
  const int mark = std::min(g_.textWidth, SmallestLegibleHalfUnits(dpi));
  const int name = std::min(rx_.nameFontSize, SmallestLegibleHalfUnits(rx_.dpi));
  const int glyphs = std::max(LongestNameColumnGlyphs(), 1);
  int nameFoot = 0;
  for (const bool photo : {false, true}) {
    if (photo && !g_.printPictures) continue;
    const NameColumnStart start = NameColumnStartOf(Body::Paged, photo, 0);
    nameFoot = std::max(nameFoot, int(std::ceil(start.top + NameColumnReach(start.flow, name, glyphs))));
  }
  const int need = nameFoot + kCrossPageMarkGap + ArrowMarkReachPoints(rx_, mark, kCrossPageMarkLeastDigits);
  SuColumnInput in;
  for (const int band : {0, 4}) {
    in.generation = in.blockFirstGeneration + band;
    if (BandFloor(in, true) - ColumnTop(in, true) < need) return false;
  }
  return true;
}

int CSuColumns::TextFlowDrop() const { return g_.nameAlign ? 20 - g_.textHight : 0; }

int CSuColumns::LongestNameColumnGlyphs() const {
  int longest = 0;
  for (const auto& [name, member] : tree_.theMemberMap)
    longest = std::max(longest, SuNameColumnGlyphs(WrapLongName(BracketName(name) + u'T')));
  return longest;
}

CSuColumns::NameColumnStart CSuColumns::NameColumnStartOf(Body body, bool photo, int y) const {
  // DrawPhotoBranch sets the name with the text flow (from the column's top
  // or above it), DrawTextBranch with the body's own flow.
  if (photo) return {y, flows_.textId};
  const bool compact = body == Body::Compact || body == Body::DataBranch;
  if (g_.nameAlign) return {y + TextFlowDrop(), flows_.noPhotoAlignedId};
  return {y, compact ? flows_.textId : flows_.noPhotoId};
}

double CSuColumns::NameColumnReach(FlowId flow, int size, int glyphs) const {
  return SuNameColumnReach(size, glyphs, SuNameStepPerWidth(rx_.nameSpacing, g_.printPdf), rx_.dpi, g_.printPdf,
                           PrinterNameCellPerWidth(rx_, flow), PdfMemberBaselineBelow(flow));
}

int CSuColumns::LeastClearColumnX(bool front) const {
  const int name = CursorStep(Body::Standard) + g_.textPos + SuNameGlyphPoints(rx_.nameFontSize, rx_.dpi, g_.printPdf);
  return g_.ClearLeft(front) + std::max(GlyphWidthPoints(g_.textWidth2), name);
}

int CSuColumns::SimpleFrameBandFloor(const SuColumnInput& in) const {
  // The band rules stand every band step below TOP - 71; the wave row's
  // glyphs begin 3 points above HIGHT. The PDF face draws the rules too, a
  // point wide: its columns keep to the same floor.
  const int rule = g_.page.topMargin - 71 + (Band(in) + 1) * g_.SimpleFrameBandStep();
  const double pen = g_.printPdf ? 1.0 : g_.lineInter * 72.0 / 600;
  const int penHalf = static_cast<int>(std::ceil(pen / 2));
  return std::min(rule - penHalf - 1, g_.page.frameBottom - 3 - 1);
}

CSuColumns::FloorScope::FloorScope(CPrintRX& rx, int floor) : rx_(rx), before_(std::exchange(rx.columnFloor, floor)) {}
CSuColumns::FloorScope::~FloorScope() { rx_.columnFloor = before_; }

int CSuColumns::DetailLimit(bool isFront) const {
  // A spread's right half ends at the fold, its left half at the sheet's edge.
  if (g_.Spread()) return isFront ? g_.ClearLeft(true) - 5 : g_.SpreadStopLine();
  return std::max(Limit(isFront) + g_.leftDiffer2, g_.ClearLeft(isFront) - 5);
}

int CSuColumns::PointsToDevice(int v) const { return rx_.dpi > 0 ? v * rx_.dpi / 72 : v; }

// Two body glyph heights in points.
int CSuColumns::AlignedOffset() const { return rx_.dpi > 0 ? g_.textWidth * 4 * 72 / rx_.dpi : 0; }

QString CSuColumns::BracketName(const QString& name) const {
  QString text = u'[' + EscapeMarkupData(TrimmedRight(tree_.GetPrintName(name))) + u']';
  if (g_.fan) text = ToDisplayText(WideToUtf8(text));
  return text;
}

// How far left of the previous column a body starts.
int CSuColumns::CursorStep(Body body) const {
  switch (body) {
    case Body::Compact: return g_.brotherDiffer / 2 + 10;
    case Body::DataBranch: return g_.SpacedMemberStep(SuNameGlyphPoints(rx_.nameFontSize, rx_.dpi, g_.printPdf));
    default: return kSuBodyStartLeft;
  }
}

void CSuColumns::DrawMemberColumn(const SuColumnInput& in, SuColumnState& state) {
  DrawBody(g_.cancelLineage ? Body::Compact : Body::Standard, in, state);
}
void CSuColumns::DrawMemberColumnStandard(const SuColumnInput& in, SuColumnState& state) {
  DrawBody(Body::Standard, in, state);
}
void CSuColumns::DrawMemberColumnLineage(const SuColumnInput& in, SuColumnState& state) {
  DrawBody(Body::Lineage, in, state);
}
void CSuColumns::DrawMemberColumnPaged(const SuColumnInput& in, SuColumnState& state) {
  DrawBody(Body::Paged, in, state);
}
void CSuColumns::DrawMemberColumnDataBranch(const SuColumnInput& in, SuColumnState& state) {
  DrawBody(Body::DataBranch, in, state);
}

void CSuColumns::DrawBody(Body body, const SuColumnInput& in, SuColumnState& state) {
  const int floorY = BandFloor(in, body == Body::Paged);
  const FloorScope floor(rx_, floorY);
  const int y = ColumnTop(in, body == Body::Paged);
  // A name whose column would run past the band's floor is set smaller, so
  // that it is not wrapped into a further column over the glyphs beside it;
  // its room is reckoned in the cell of the flow that sets it, and a name
  // with a cross-page mark below it ends the mark's room higher.
  const NameColumnStart name = NameColumnStartOf(body, g_.printPictures && !in.name.isEmpty(), y);
  const int nameFloor = body == Body::Paged && TakesCrossPageMark(in) ? floorY - CrossPageMarkRoom(in) : floorY;
  const SuNameSizeScope nameSize(
      rx_, SuNameSizeInRoom(rx_.nameFontSize, SuNameColumnGlyphs(in.text),
                            SuNameStepPerWidth(rx_.nameSpacing, g_.printPdf), y, nameFloor, rx_.dpi, g_.printPdf,
                            PrinterNameCellPerWidth(rx_, name.flow)));
  int xR = RightX(in, state.cursor, CursorStep(body));
  // The name's first glyph stands TEXT_POS left of the column's x: a name
  // glyph wider than the room to the generation label boxes moves the
  // column left, clear of them.
  if (!g_.Spread())
    xR = std::min(xR, g_.NameRightLimit(in.isFront) + g_.textPos -
                          SuNameGlyphPoints(rx_.nameFontSize, rx_.dpi, g_.printPdf));
  if (g_.printPictures && !in.name.isEmpty()) DrawPhotoBranch(body, in, state, xR, y);
  else DrawTextBranch(body, in, state, xR, y);
}

void CSuColumns::DrawTextBranch(Body body, const SuColumnInput& in, SuColumnState& state, int xR, int y) {
  const int textX = xR - g_.textPos;
  const int detailLimit = DetailLimit(in.isFront);
  const QString wrapped = WrapLongName(in.text);
  if (g_.nameAlign) {
    state.cursor =
        Flow(flows_.noPhotoAligned, textX, y + TextFlowDrop(), wrapped, detailLimit, state, in.trialLeftOver);
  } else {
    const bool compact = body == Body::Compact || body == Body::DataBranch;
    state.cursor =
        Flow(compact ? flows_.text : flows_.noPhoto, textX, y, wrapped, detailLimit, state, in.trialLeftOver);
    if (body == Body::Lineage) DrawLineageMark(in, xR, y);
  }
  if (body == Body::Paged) DrawCrossPageMark(in, state, textX, y);
}

void CSuColumns::DrawPhotoBranch(Body body, const SuColumnInput& in, SuColumnState& state, int xR, int y) {
  const bool compact = body == Body::Compact || body == Body::DataBranch;
  const int off = compact ? 32 : AlignedOffset();
  const int limit = Limit(in.isFront);
  const bool large = g_.printAdobe && body != Body::Lineage && body != Body::DataBranch;
  const int pw = large ? 750 : 375;
  const int ph = large ? 1000 : 500;
  const int slot = compact ? 3 * g_.brotherDiffer : 50;
  auto portraitRect = [&](int left, int top) { return RECT{left, top, left + pw, top + ph}; };

  // The name column.
  QString name = BracketName(in.name);
  if (body == Body::Lineage) {
    const QString printName = TrimmedRight(tree_.GetPrintName(in.name));
    if (GlyphCount(printName) > 3) {
      const QString head = LeftGlyphs(printName, 3);
      QString broken =
          u'[' + EscapeMarkupData(head) + u'T' + EscapeMarkupData(printName.mid(head.size())) + u']';
      name = g_.fan ? ToDisplayText(WideToUtf8(broken)) : broken;
    }
  }
  const bool nameRaised = g_.nameAlign && (body == Body::Standard || body == Body::Paged);
  int lastX = Flow(flows_.text, xR - g_.textPos, nameRaised ? y - off : y, name, limit, state);

  // The member's own portrait, then the spouses' below and to its left.
  const bool pdf = g_.printPdf && !compact;
  int shift = slot;
  bool drawn = false;
  if (pdf) {
    if (ExportPortraitFile(tree_, in.name)) {
      rx_.PdfPlacePhoto(in.name, xR - 55, y + 30);
      shift = 55;
      drawn = true;
    }
  } else {
    const int left = compact ? xR - 3 * g_.brotherDiffer - g_.textPos + 3 : xR - 50 - g_.textPos + 3;
    drawn = DrawMemberPortrait(tree_, in.name, *rx_.GetDC(),
                               portraitRect(PointsToDevice(left), PointsToDevice(y - off)));
  }
  int k = 0;
  for (const QString& spouse : tree_.GetMemberWife(in.name).split(u',', Qt::SkipEmptyParts)) {
    ++k;
    const QString key = in.name + spouse;
    bool placed = false;
    if (pdf) {
      if (ExportPortraitFile(tree_, key)) {
        rx_.PdfPlacePhoto(key, xR - 45 * (k - 1) - 55, y + 88);
        placed = true;
      }
    } else {
      const int left = xR - slot * k - g_.textPos + 3;
      placed = DrawSpousePortrait(tree_, key, *rx_.GetDC(),
                                  portraitRect(PointsToDevice(left), PointsToDevice(y + 60 - off)));
    }
    if (!placed) {
      --k;  // the next spouse takes the slot
      continue;
    }
    drawn = true;
    if (k != 1) shift += pdf ? 55 : slot;
  }
  if (!drawn) shift = 0;
  const int restX = xR - shift;

  // The details beside the portraits.
  const qsizetype nameEnd = in.text.indexOf(QStringLiteral("]T"));
  if (nameEnd >= 0) {
    const bool aligned = g_.nameAlign && body == Body::Standard;
    lastX = Flow(aligned ? flows_.besidePhotoAligned : flows_.besidePhoto, restX - g_.textPos, y,
                 in.text.mid(nameEnd + 1), DetailLimit(in.isFront), state, in.trialLeftOver);
  }
  state.cursor = lastX;
}

bool CSuColumns::TakesCrossPageMark(const SuColumnInput& in) const {
  if (in.generation == g_.geneStart) return false;
  return in.generation == in.blockFirstGeneration ||
         (in.generation == in.blockFirstGeneration + 4 && CBlockWalkers(tree_, config_).HasTreeChildren(in.name));
}

QString CSuColumns::CrossPageMarkText(const SuColumnInput& in) const {
  if (g_.layoutPass || !TakesCrossPageMark(in)) return {};
  const QString form = in.generation == in.blockFirstGeneration ? QStringLiteral("▲{%1}") : QStringLiteral("▼{%1}");
  return PageMarkText(form, LookupPageFromPageMap(Pages(), tree_, in.name, in.blockFirstGeneration, in.generation));
}

int CSuColumns::CrossPageMarkRoom(const SuColumnInput& in) const {
  // The gap, the arrow and the page number's digits one under another,
  // each no taller than a body glyph. The layout pass, which knows no page
  // yet, keeps room for three digits, and so does the print for a shorter
  // number: a name set larger than the pass set it could push his texts to
  // the next page, away from the page the marks naming him were given.
  const QString mark = CrossPageMarkText(in);
  qsizetype digits = 0;
  for (const QChar c : mark) digits += c.isDigit() ? 1 : 0;
  digits = std::max<qsizetype>(digits, kCrossPageMarkLeastDigits);
  return kCrossPageMarkGap + int(1 + digits) * GlyphWidthPoints(g_.textWidth);
}

void CSuColumns::DrawCrossPageMark(const SuColumnInput& in, SuColumnState& state, int textX, int y) {
  const QString mark = CrossPageMarkText(in);
  // A page the layout pass did not record gets no mark at all.
  if (mark.isEmpty()) return;
  const int a = static_cast<int>(1.3 * GlyphWidthPoints(g_.textWidth));
  const int b = static_cast<int>(1.6 * GlyphWidthPoints(2 * g_.textWidth));
  // The mark stands in the name's column right below the name, where a
  // line from him up to his father or down to his children would begin:
  // never over the name, whose column starts lower in PDF than on paper. A
  // line down to his children on this page begins below the mark.
  const int top = state.nameFoot > 0 ? state.nameFoot + kCrossPageMarkGap : y + b;
  // Its column, a body glyph wide, stands a little right of the name's
  // first glyph. The band's cursor holds the column of the member set before
  // him in the band (his last, or the one his flow would go on in): a member
  // spacing below two column steps brings it nearer than that, and the mark
  // moves left to end a point short of it, never left of the name's column.
  int x = textX + a - 8;
  if (in.bandLastX > 0) x = std::max(textX, std::min(x, in.bandLastX - GlyphWidthPoints(g_.textWidth) - 1));
  // The arrow and every digit stay in the one column down to the band's
  // floor: a name that could not be set smaller for them leaves the mark
  // less room than its glyphs take, and a digit broken into a further
  // column would stand on the name of the member beside him. The mark is
  // set smaller instead.
  qsizetype digits = 0;
  for (const QChar c : mark) digits += c.isDigit() ? 1 : 0;
  const int floor = rx_.columnFloor;
  const int size =
      floor <= top ? g_.textWidth
                   : LargestLegibleSizeThatFits(g_.textWidth, rx_.GetDC()->unitsPerInch(), [&](int tried) {
                       return top + ArrowMarkReachPoints(rx_, tried, int(digits)) <= floor;
                     });
  const QString previous = rx_.SetFontName(g_.captionFont);
  const FlowOutcome out = flows_.arrows(rx_, {.x = x, .y = top, .columnStep = g_.textDiffer,
                                              .perColumn = g_.textCount, .text = mark, .glyphWidth = size,
                                              .glyphStep = size, .limitX = Limit(in.isFront),
                                              .nameColumnsApart = true});
  rx_.SetFontName(previous);
  if (state.nameFoot > 0 && out.foot) state.nameFoot = std::max(state.nameFoot, *out.foot);
}

void CSuColumns::DrawLineageMark(const SuColumnInput& in, int xR, int y) {
  const int page = CBookText(tree_, config_, pages_).GetMemberPage(QString::number(in.generation), in.name);
  // The Ou page map holds no page for the member: no mark rather than ※0.
  if (page > 0) {
    const int g = GlyphWidthPoints(static_cast<int>(g_.textWidth * 1.5));
    rx_.DrawTextLineLarge(xR, y + g_.textDiffer + g_.textHight + g, 5, 5, QStringLiteral("※%1").arg(page));
  }
  if (in.generation == in.blockFirstGeneration) {
    const CPen pen(g_.lineContent, g_.differColorRed ? QColor(255, 0, 0) : QColor(0, 0, 0));
    const int x = xR - g_.textPos + 10;
    rx_.DrawLine(x, g_.page.topMargin - 15, x, y - 2, &pen);
  }
}
