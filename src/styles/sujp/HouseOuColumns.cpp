// 欧式分栏: the generations in a grid of twenty columns a sheet, each member
// under a short horizontal relation line, its name in a column of its own
// and its text counted column by column.
#include <algorithm>

#include "booktext/TextPieces.h"
#include "flows/RunFlow.h"
#include "pages/ColumnRoom.h"
#include "pages/LegibleTextSize.h"
#include "pages/BookPageSequence.h"
#include "platform/MarkupData.h"
#include "print/PrintRX.h"
#include "styles/sujp/HouseFrameValues.h"
#include "styles/sujp/HouseOuPieces.h"
#include "styles/sujp/SuJiapuLayoutValues.h"
#include "vertical/SuColumnGeometry.h"

namespace {

enum class HouseOuColumnMode { WithParent, RankOnly, TextOnly };

// Where a relation line of `length` glyphs starts and its glyph size. A
// member owns its first column and the empty one beside it, so a line
// centred over its column stays clear of the next member's within two
// steps; at the outer columns of a half it keeps inside the frame's column
// there (off the fold and the frame's edge) and within a step and a half.
// The form's top-text size is kept when a line of four glyphs (a father's
// two-glyph name and a rank) fits, else all lines are made smaller alike;
// a longer line smaller still.
// The frame's columns begin 8 points right of the grid's; the relation line
// and the name of a half's last column keep this much further in, clear of
// the fold rule or the frame's edge.
constexpr int kHouseOuFrameOffset = 8;
constexpr int kHouseOuEdgeClearance = 6;

struct HouseOuLineSpan {
  int x = 0;
  int size = 0;
};

HouseOuLineSpan HouseOuRelationSpan(HouseOuContext& c, const HouseOuGrid& grid, int column, int length) {
  const int centre = grid.Centre(column);
  const bool leftEdge = column == 9 || column == 19;
  const bool rightEdge = column == 0 || column == 10;
  const int room = leftEdge ? 3 * grid.step / 2 - kHouseOuFrameOffset - kHouseOuEdgeClearance - 3 : rightEdge ? 3 * grid.step / 2 - 3 : 2 * grid.step - 6;
  // The largest size up to `size` at which `glyphs` glyphs fit `space`.
  const auto fitted = [&c](int size, int glyphs, int space) {
    const int width = c.rx.GlyphAdvancePoints(size, size) * glyphs;
    if (width > space && width > 0) size = std::max(1, size * space / width);
    while (size > 1 && c.rx.GlyphAdvancePoints(size, size) * glyphs > space) --size;
    return size;
  };
  const int n = std::max(1, length);
  const int size = fitted(fitted(c.values.topTitleFontSize, std::max(4, n), 2 * grid.step - 6), n, room);
  const int width = c.rx.GlyphAdvancePoints(size, size) * n;
  if (leftEdge) return {centre - grid.step / 2 + kHouseOuFrameOffset + kHouseOuEdgeClearance, size};
  if (rightEdge) return {centre + grid.step / 2 - 2 - width, size};
  return {centre - width / 2, size};
}

// The name band of a column sheet: from the name's y (the top margin and
// 20 points) down to the band's rule, 130 points under the top margin, the
// name's last glyph 4 points clear of it.
constexpr int kHouseOuNameTop = 20;
constexpr int kHouseOuNameRule = 130;
constexpr int kHouseOuNameClearance = 4;

// The glyphs of a name as DrawVerticalColumnsPdf sets them at `size` (half
// device units of the surface): how wide a glyph is and where the cell of
// the last of `glyphs` glyphs, set from y down one column, ends (points).
// The printer steps a glyph a cell of one and a half times 1.8 sizes
// (whole device units); a PDF page sets an em of a fifth of the size and
// steps it a fifth of 1.8 sizes (whole points), its first baseline 13
// points under y, a cell reaching 0.12 em under the last one.
struct HouseOuNameExtent {
  double width = 0;
  double foot = 0;
};

HouseOuNameExtent HouseOuColumnsNameExtent(const CPrintRX& rx, int y, int size, int glyphs) {
  const int n = std::max(glyphs, 1);
  if (rx.outputMode == 1) {  // a PDF page
    const double em = size / 5;
    const int step = int(1.8 * size) / 5;
    return {em, y + 13 + (n - 1) * step + 0.12 * em};
  }
  const int dpi = rx.dpi > 0 ? rx.dpi : CPrintRX::kPrinterResolution;
  const int step = int(1.5 * int(1.8 * size));
  return {2.0 * size * 72 / dpi, y + double(n) * step * 72 / dpi};
}

// The name's size in its column: the form's, or smaller where its whole
// column (a name is never broken: a broken name's second column stood a
// connector's offset beside its first, or across the half's rule) would run
// past the name band's rule, or, in a half's outer right column, its glyphs
// past that column's right edge (the frame's or the fold's rule). Never
// below the smallest legible size.
int HouseOuColumnsNameSize(HouseOuContext& c, int x, int right, int glyphs) {
  const int T = c.values.geometry.topMargin;
  const int foot = T + kHouseOuNameRule - kHouseOuNameClearance;
  return LargestLegibleSizeThatFits(c.values.nameFontSize, c.rx.dpi, [&](int size) {
    const HouseOuNameExtent e = HouseOuColumnsNameExtent(c.rx, T + kHouseOuNameTop, size, glyphs);
    return e.foot <= foot && x + e.width <= right;
  });
}

void HouseOuColumnsHeader(HouseOuContext& c, int& position, int generation) {
  HouseOuOpenSheet(c);
  const SuJiapuLayoutValues& v = c.values;
  const HouseOuGrid grid(v);
  const int p = position;
  const int L = v.geometry.frontMargin, T = v.geometry.topMargin, half = grid.half, step = grid.step;
  const bool start = generation == c.startGene;
  int x = 0;
  if (p >= 10) {
    x = L + (18 - p) * step + step / 2;
  } else {
    const int k = 9 - p;
    if (start) {
      const QString previous = c.rx.SetFontName(c.config.m_strBookNameFont);
      c.rx.DrawCellColumnBlack(L + half + k * step + 33, T - 55, 0, 0, HouseOuScript(c, BranchNameWhole(c.branchName)),
                               v.branchFontSize, int(2.5 * v.branchFontSize), 68);
      c.rx.SetFontName(previous);
      x = L + half + (k - 2) * step + step / 2 + 30;
    } else if (p == 9) {
      x = L + half + 8 + (k - 1) * step - 30 + step / 2 - 20;
    } else {
      x = L + half + (k - 1) * step + step / 2 + 25;
    }
  }
  HouseOuLabelBox(c, x, T + 20, generation);
  position = p + (start ? 3 : 2);
}

// Places a member (or the rest of its text) from column `position`, which
// the counted flow advances; the state and rest tell where it stopped.
void HouseOuColumnsMember(HouseOuContext& c, const PrintRecord& record, const QString& text, int& position,
                          int& state, QString& rest, HouseOuColumnMode mode) {
  HouseOuOpenSheet(c);
  const SuJiapuLayoutValues& v = c.values;
  const HouseOuGrid grid(v);
  const int p = position;
  const int x = grid.Centre(std::clamp(p, 0, 19));
  const int T = v.geometry.topMargin;
  const int body = SuJiapuPrinterFormSize(v, v.textFontSize);
  if (mode != HouseOuColumnMode::TextOnly) {
    const QString title = TrimmedRight(HouseOuTitle(c, record.name));  // escaped already
    QString line = title;
    if (mode == HouseOuColumnMode::WithParent) {
      const QString parent = EscapeMarkupData(TrimmedRight(record.up));
      line = parent + (record.statistic == u"1" ? QStringLiteral("公") : QString()) + title;
    }
    line = ReversedCharacters(line);
    const int glyphs = int(line.toUcs4().size());
    const HouseOuLineSpan span = HouseOuRelationSpan(c, grid, std::clamp(p, 0, 19), glyphs);
    line = HouseOuScript(c, line);
    unsigned char flag = 0;
    QString lineRest;
    // The line is sized to hold its glyphs in one row over the column: a
    // 竖行显示字数 below them would break it into rows down over the band's
    // rule.
    c.rx.FlowTextBlockSuJp(span.x, T - 55, span.size, span.size, line, &flag, &lineRest, v.geometry.frameBottom,
                           TextColumnCount(v.textCount, glyphs), body, body);

    const QString name = u'[' + EscapeMarkupData(TrimmedRight(record.name)) + u']';
    const QString previous = c.rx.SetFontName(c.config.m_strNameFont);
    // In a half's last column the name keeps clear of the fold rule.
    const int nameX = std::max(
        x - 10, p == 9 || p == 19 ? grid.Centre(p) - grid.step / 2 + kHouseOuFrameOffset + kHouseOuEdgeClearance : x - 10);
    // A half's first column ends at the frame's or the fold's rule; the
    // others' names may reach over the empty column a member owns.
    const bool rightEdge = p == 0 || p == 10;
    const int nameRight = rightEdge ? grid.Centre(p) + grid.step / 2 - kHouseOuEdgeClearance : nameX + 2 * grid.step - 10;
    const int nameGlyphs = SuNameColumnGlyphs(name);
    const int nameSize = HouseOuColumnsNameSize(c, nameX, nameRight, nameGlyphs);
    // The name keeps its own column whatever 竖行显示字数: a smaller count
    // would set it glyph by glyph, a connector's offset apart.
    c.rx.DrawVerticalColumnsPdf(nameX, T + kHouseOuNameTop, v.linkPos, TextColumnCount(v.textCount, nameGlyphs),
                                HouseOuScript(c, name), nameSize, int(1.8 * nameSize));
    c.rx.SetFontName(previous);
    HouseOuLogPlacement(c, record.name, p, x);
  }
  const FlowOutcome out = RunFlow(c.rx, FlowId::CountedMarkup,
                                  {.x = x, .y = T + 135, .columnStep = grid.step, .perColumn = v.textCount,
                                   .text = text, .glyphWidth = body, .glyphStep = body,
                                   .counter = position});
  position = out.counter;
  WriteOutputs(out, &state, &rest);
  if (state == 0) ++position;
}

}  // namespace

void HouseOuPlaceColumns(HouseOuContext& c, const PrintRecordMap::Records& records, int generation, int& p) {
  HouseOuColumnsHeader(c, p, generation);
  if (p >= 20) {
    HouseOuNextSheet(c, HouseOuFrame::Columns, 0);
    p = 0;
  }
  QString lastParent;
  bool first = true;
  for (const auto& record : records) {
    if (c.sequence.aborted) return;
    const QString text = HouseOuMemberText(c, record->name);
    QString rest;
    int state = 0;
    if (!first) ++p;
    first = false;
    HouseOuColumnMode mode = HouseOuColumnMode::RankOnly;
    if (record->up != lastParent) {
      mode = HouseOuColumnMode::WithParent;
      lastParent = record->up;
    }
    HouseOuColumnsMember(c, *record, text, p, state, rest, mode);
    while (state != 0 && !c.sequence.aborted) {
      const QString before = rest;
      const bool freshSheet = state == 2;
      state = 0;
      if (freshSheet) {
        HouseOuNextSheet(c, HouseOuFrame::Columns, 0);
        p = 0;
      }
      if (rest.isEmpty()) break;
      HouseOuColumnsMember(c, *record, rest, p, state, rest, HouseOuColumnMode::TextOnly);
      // A whole fresh sheet that takes nothing of the text never will.
      if (freshSheet && state == 2 && rest == before) c.sequence.AbortCannotFit();
    }
    if (p >= 19) {
      HouseOuNextSheet(c, HouseOuFrame::Columns, 0);
      p = 0;
    }
  }
}
