// 欧式资料: the generations as member blocks of free width, right to left,
// each under a small relation note and closed by a vertical rule.
#include <algorithm>
#include <cmath>

#include "booktext/TextPieces.h"
#include "flows/ColumnFlowDescriptions.h"
#include "flows/RunFlow.h"
#include "pages/BookPageSequence.h"
#include "pages/ColumnRoom.h"
#include "pages/LegibleTextSize.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/sujp/HouseBodyPitch.h"
#include "styles/sujp/HouseOuPieces.h"
#include "styles/sujp/SuJiapuLayoutValues.h"
#include "vertical/SuCaptionSize.h"
#include "vertical/SuColumnGeometry.h"

namespace {

// The x positions the data layout turns sheets and jumps the fold at.
struct HouseOuDataLimits {
  explicit HouseOuDataLimits(HouseOuContext& c) {
    const SuJiapuLayoutValues& v = c.values;
    const int L = v.geometry.frontMargin, half = (v.geometry.frameWidth + 4) / 2;
    const int gw = c.rx.GlyphWidth(v.textFontSize);
    const int leftDiffer = WToI(c.config.m_strLeftDiffer);
    sheetEndBeforeMember = std::max(L + gw + 8 + leftDiffer, L + kFrameInner + kNameReach);
    foldRightBeforeMember =
        std::max(L + half + 8 + v.fishWidth + gw + v.columnSpacing + leftDiffer, L + half + 8 + v.fishWidth + kNameReach);
    foldLeftBeforeMember = L + half - 22;
    // A member block set from a rule at x has its name column from x - 35:
    // the next block goes to the left half (or the next sheet) also when
    // that column would reach into the fold band (or past the frame's left
    // edge), which the plain limits allow for a small LEFT_DIFFER or
    // 竖行文字间距.
    sheetEndAfterMember = std::max(L + leftDiffer + 18, L + kFrameInner + kNameReach);
    foldRightAfterMember = std::max(L + half + 8 + v.fishWidth + leftDiffer + 10, L + half + 8 + v.fishWidth + kNameReach);
    foldLeftAfterMember = L + half + 8 - v.fishWidth;
    leftHalf = L + half + 8 - v.fishWidth;
  }
  int sheetEndBeforeMember, foldRightBeforeMember, foldLeftBeforeMember;
  int sheetEndAfterMember, foldRightAfterMember, foldLeftAfterMember;
  int leftHalf;  // the right edge of the left half
  // From a rule to the left edge of the next block's name column, and a margin.
  static constexpr int kNameReach = 15 + 20 + 5;
  // The frame's inner left rule stands this far right of the page's left edge.
  static constexpr int kFrameInner = 8;
};

// The glyphs a column of member text holds: 每列字数, but no more than end,
// with one mark hanging below them, above the frame's inner foot rule (a
// PDF page sets the glyphs larger than the count was chosen for).
int HouseOuDataColumnCount(HouseOuContext& c, int top, int pitchTenths) {
  const SuJiapuLayoutValues& v = c.values;
  if (pitchTenths <= 0) return v.textCount;
  const int fit = (v.geometry.frameBottom - 8 - top) * 10 / pitchTenths - 1;
  return std::clamp(fit, 1, std::max(v.textCount, 1));
}

// The name's glyph size: the form's, made smaller until the longest column
// of the name (glyphs stepped the surface's name spacing times the size, in
// device units) ends above the band rule under it, 4 points clear; never
// below the smallest legible size.
int HouseOuNameSize(HouseOuContext& c, const QString& label, int top, int rule) {
  int longest = 0;
  for (const QString& column : label.split(u'T')) {
    int glyphs = 0;
    for (const uint character : column.toUcs4())
      if (character != u'[' && character != u']') ++glyphs;
    longest = std::max(longest, glyphs);
  }
  const int units = CPrintRX::kPrinterResolution;  // the device units the columns step in
  int size = SuJiapuPrinterFormSize(c.values, c.values.nameFontSize);
  if (longest == 0) return size;
  const int room = rule - 4 - top;
  const double spacing = c.rx.nameSpacing > 0 ? c.rx.nameSpacing : 1.5;
  return LargestLegibleSizeThatFits(size, units,
                                     [&](int s) { return longest * int(spacing * s) * 72 / units <= room; });
}

void HouseOuRule(HouseOuContext& c, int x) {
  const CPen pen(10, QColor(0, 0, 0));
  c.rx.DrawLine(x, c.values.geometry.topMargin + 100, x, c.values.geometry.frameBottom - 8, &pen);
}

void HouseOuDataHeader(HouseOuContext& c, int& x, int generation) {
  HouseOuOpenSheet(c);
  const SuJiapuLayoutValues& v = c.values;
  const int d = 2 * v.columnSpacing;
  const int n = d < 21 ? 3 : 2;
  const int right = v.geometry.frontMargin + v.geometry.frameWidth + 20;
  const int xh = x != 0 ? x - 48 : generation == c.startGene ? right - 8 - n * d - 48 : right - 56;
  HouseOuLabelBox(c, xh + 9, v.geometry.topMargin + 21, generation);
  HouseOuRule(c, xh);
  x = xh;
}

// The relation note over a member block: the father's print name (with 公
// when his record is marked) and the member's title, in two short columns;
// for the genealogy's first generation the father's name alone.
void HouseOuDataRelation(HouseOuContext& c, const QString& name, int x) {
  const struInfo* member = c.tree.FindMember(name);
  if (!member) return;
  const SuJiapuLayoutValues& v = c.values;
  if (x == 0) x = v.rightLimit + 30;
  const QString up = TrimmedRight(member->up);
  const QString father = TrimmedRight(member->father);
  const QString parent = father != up ? member->father : member->up;
  const int width = 3 * (c.config.m_nTitleCount > 0 ? c.config.m_nTitleCount : 4);
  // The texts are escaped before the column break goes in: escaped after,
  // the break would print as a letter "T" in the note.
  auto broken = [&](const QString& escaped) { return GenealogyData::InsertColumnBreak(escaped, width); };
  const QString parentName = broken(EscapeMarkupData(TrimmedRight(c.tree.GetPrintName(parent))));
  const QString title = broken(HouseOuTitle(c, name));  // escaped already
  QString note;
  if (c.tree.GetMemberStatistic(parent) == u"1") note = parentName + QStringLiteral("公T") + title;
  else if (WToI(member->gene) == c.minGene) note = parentName;
  else note = parentName + u'T' + title;
  const QString previous = c.rx.SetFontName(c.config.m_strTitleFont);
  // The note's columns and the name's stay whole whatever 竖行显示字数: a
  // smaller count would spread them glyph by glyph over the next member's.
  c.rx.DrawVerticalColumnsFaceOu(x, v.geometry.topMargin - 58, v.linkPos, SuCaptionColumnCount(note, v.textCount),
                                 HouseOuScript(c, note),
                                 v.topTitleFontSize / 2, v.topTitleFontSize / 2, c.config.m_strTitleFont);
  c.rx.SetFontName(previous);
}

// Places a member block (with its name and note) or the rest of its text
// from x; x becomes the flow's end less 20.
void HouseOuDataMember(HouseOuContext& c, const QString& name, const QString& text, int& x, int& state,
                       QString& rest, int generation, bool named, bool later) {
  HouseOuOpenSheet(c);
  const SuJiapuLayoutValues& v = c.values;
  const int L = v.geometry.frontMargin, W = v.geometry.frameWidth, T = v.geometry.topMargin;
  int x0 = x - 15;
  if (x == 0) {
    x0 = generation == c.startGene && !later
             ? L + W + 20 - 8 - 2 * v.fishWidth - (3 * v.columnSpacing) / 2 - 55
             : L + W + 20 - 28;
  }
  int nameEnd = x0;
  if (named) {
    // The name is set whole in one column, smaller where the band is too
    // short for it: broken after three glyphs, its second column stood
    // beside the next member's name, across the fold's rule at a half's
    // edge.
    const QString label = u'[' + EscapeMarkupData(TrimmedRight(c.tree.GetPrintName(name))) + u']';
    const QString previous = c.rx.SetFontName(c.config.m_strNameFont);
    const int size = HouseOuNameSize(c, label, T + 10, T + 100);
    nameEnd = c.rx.DrawVerticalColumnsNameSpacing(x0 - 20, T + 10, v.linkPos,
                                                  TextColumnCount(v.textCount, SuNameColumnGlyphs(label)),
                                                  HouseOuScript(c, label), size, int(1.5 * size));
    c.rx.SetFontName(previous);
    HouseOuLogPlacement(c, name, -1, x0);
  }
  const int leftDiffer2 = WToI(c.config.m_strLeftDiffer2);
  const int pitch = HouseBodyPitch(c.rx, c.values);
  FlowArgs body{.x = x0 - 10, .y = T + 105, .columnStep = v.columnSpacing,
                .perColumn = HouseOuDataColumnCount(c, T + 105, pitch), .text = text,
                .glyphWidth = SuJiapuPrinterFormSize(v, v.textFontSize),
                .glyphStep = SuJiapuPrinterFormSize(v, v.textFontSize), .limitX = L + leftDiffer2 + 8, .foldWidth = W,
                .pitch = pitch};
  // The fold band: the flow's own, widened over the fold strip the frame
  // draws (the fish tail's width either side of the fold's middle).
  body.foldBand = BoxedFoldBandOverStrip(c.rx, FlowId::BoxedOu, body, L + 8 + (W + 4) / 2, v.fishWidth);
  // The last columns of a sheet stop right of the frame's inner rule
  // whatever LEFT_DIFFER_2 and the column step.
  body.limitX = FlowLimitInsideFrame(body.limitX, L, ColumnFlowDescription(FlowId::BoxedOu, body).stopMargin);
  const int end = OutputsUnlessRefused(RunFlow(c.rx, FlowId::BoxedOu, std::move(body)), &state, &rest);
  if (named) HouseOuDataRelation(c, name, nameEnd > L ? x0 - 5 : x0);
  x = end - 20;
}

}  // namespace

void HouseOuPlaceData(HouseOuContext& c, const PrintRecordMap::Records& records, int generation, int& x) {
  const HouseOuDataLimits limits(c);
  HouseOuDataHeader(c, x, generation);
  if (x <= limits.sheetEndBeforeMember) {
    HouseOuNextSheet(c, HouseOuFrame::DataLater, generation);
    x = 0;
  } else if (limits.foldLeftBeforeMember < x && x <= limits.foldRightBeforeMember) {
    x = limits.leftHalf;
  }
  // The limits after a member: a new sheet, the fold jumped, or the rule.
  auto afterMember = [&](int& state) {
    if (x <= limits.sheetEndAfterMember) state = 2;
    else if (limits.foldLeftAfterMember < x && x <= limits.foldRightAfterMember) state = 1;
    if (state == 0) HouseOuRule(c, x);
  };
  bool later = false;
  for (const auto& record : records) {
    if (c.sequence.aborted) return;
    const QString text = HouseOuMemberText(c, record->name);
    QString rest;
    int state = 0;
    HouseOuDataMember(c, record->name, text, x, state, rest, generation, true, later);
    if (state == 0) {
      if (x <= limits.sheetEndAfterMember) {
        HouseOuNextSheet(c, HouseOuFrame::DataLater, generation);
        x = 0;
      } else if (limits.foldLeftAfterMember < x && x <= limits.foldRightAfterMember) {
        x = limits.leftHalf;
      } else {
        HouseOuRule(c, x);
      }
    }
    while (state != 0 && !c.sequence.aborted) {
      const QString before = rest;
      const bool freshSheet = state == 2;
      state = 0;
      if (freshSheet) {
        HouseOuNextSheet(c, HouseOuFrame::DataLater, generation);
        x = 0;
        HouseOuDataMember(c, record->name, rest, x, state, rest, generation == c.startGene ? 0 : generation, false,
                          later);
      } else {
        x = limits.leftHalf;
        if (rest.isEmpty()) break;
        HouseOuDataMember(c, record->name, rest, x, state, rest, generation, false, later);
      }
      afterMember(state);
      // A whole fresh sheet that takes nothing of the text never will.
      if (freshSheet && state == 2 && rest == before) c.sequence.AbortCannotFit();
    }
    later = true;
  }
}
