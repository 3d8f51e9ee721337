#include "vertical/SuHorizontalRows.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "booktext/BlockWalkers.h"
#include "booktext/TextPieces.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "print/BlockVariants.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "pages/ColumnRoom.h"
#include "pages/NameWrap.h"
#include "vertical/SuColumnGeometry.h"
#include "vertical/SuMemberText.h"

namespace {

// ⌈n / d⌉ for positive n and d.
int CeilDiv(int n, int d) { return n / d + (n % d != 0 ? 1 : 0); }

}  // namespace

CSuHorizontalRows::CSuHorizontalRows(CPrintRX& rx, const GenealogyData& tree, const PrintConfig& config,
                                     const SuColumnGeometry& geometry, SuColumnFlows flows)
    : rx_(rx), tree_(tree), config_(config), g_(geometry), flows_(std::move(flows)) {}

int CSuHorizontalRows::RowGlyphsPerLine(const QString& text, int textCount) {
  // The settings refuse 0 glyphs per column; a row never divides by it.
  const int perColumn = std::max(1, textCount);
  const int q = CeilDiv(static_cast<int>(text.size()) + 1, perColumn);
  const int r = CeilDiv(q, perColumn);
  int lines = static_cast<int>(text.count(QStringLiteral("\r\n")));
  if (lines > 0) ++lines;
  return std::max(1, lines * r + q);
}

int CSuHorizontalRows::RowLinesAtWidth(const QString& text, int glyphsPerLine) {
  // Each paragraph its own lines; a letter, digit or sign of one byte half
  // a glyph, as the row's flow sets it.
  const int halves = 2 * std::max(1, glyphsPerLine);
  int lines = 0;
  for (const QString& paragraph : text.split(QStringLiteral("\r\n"))) {
    int width = 0;
    for (const QChar c : paragraph) width += c.unicode() < 0x80 ? 1 : 2;
    lines += std::max(1, CeilDiv(width, halves));
  }
  return lines;
}

int CSuHorizontalRows::Advance() {
  return std::max(1, rx_.GlyphAdvancePoints(g_.textWidth, g_.textWidth));
}

int CSuHorizontalRows::SiblingGap() {
  const int adv = Advance();
  return 35 / adv + (g_.brotherDiffer + 5) / adv;
}

const TreeItem* CSuHorizontalRows::ItemOf(const QString& member) const {
  const struInfo* r = tree_.FindMember(member);
  if (!r) return nullptr;
  const auto found = tree_.theMemberNodeMap.find(WToI(r->id));
  return found == tree_.theMemberNodeMap.end() ? nullptr : found->second;
}

int CSuHorizontalRows::ComposedWidth(const QString& member) const {
  const MemberText text =
      CMemberTextComposer(tree_, config_).Compose(member, 0, SuLayoutTextOptions(7, g_.styleCode));
  return RowGlyphsPerLine(text.text);
}

const TreeItem* CSuHorizontalRows::MemberNextSibling(const QString& member) const {
  const TreeItem* item = ItemOf(member);
  return item ? item->nextSibling : nullptr;
}

int CSuHorizontalRows::ChildrenRowWidth(const QString& member, const QString& text) {
  const TreeItem* item = ItemOf(member);
  if (!item) return 0;
  int sum = 0;
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) {
    const int width = ComposedWidth(tree_.GetItemMemberName(child->text));
    sum += child == item->firstChild ? width : width + SiblingGap();
  }
  return std::max(sum, RowGlyphsPerLine(text));
}

int CSuHorizontalRows::CarriedSiblingsRowWidth(const QString& textA, const QString& textB, const TreeItem* item) {
  const int a = textA.isEmpty() ? 0 : RowGlyphsPerLine(textA);
  const int b = textB.isEmpty() ? 0 : RowGlyphsPerLine(textB);
  int sum = 0;
  for (const TreeItem* sibling = item ? item->nextSibling : nullptr; sibling; sibling = sibling->nextSibling)
    sum += ComposedWidth(tree_.GetItemMemberName(sibling->text)) + SiblingGap();
  return std::max(a, sum + b);
}

int CSuHorizontalRows::OnlyChildRowWidth(const QString& member, const QString& text) {
  const TreeItem* item = ItemOf(member);
  if (!item) return 0;
  int parentWidth = 0;
  if (item->parent && item->parent->childCount == 1)
    parentWidth = ComposedWidth(tree_.GetItemMemberName(item->parent->text));
  return std::max(parentWidth, RowGlyphsPerLine(text));
}

int CSuHorizontalRows::RowWidthBudget(const SuRowInput& in, const QString& wrapped, int cursor) {
  const int adv = Advance();
  const int w = RowGlyphsPerLine(wrapped);
  const int room = RightEdge() - cursor;
  int maxW = 0;
  if (g_.labelColumns && cursor == 0) maxW = (room - 75) / adv - 2;
  else if (cursor == 0 || cursor == g_.brotherDiffer) maxW = (room - (in.carried ? 5 : 40)) / adv - 2;
  else maxW = (room - g_.brotherDiffer - 40) / adv;

  const int band = in.generation - in.blockFirstGeneration;
  int budget = maxW;
  if (band == 0) {
    budget = CBlockWalkers(tree_, config_).HasTreeChildren(in.name) ? maxW : std::min(w, maxW);
  } else if (band == 3) {
    if (in.carried) budget = std::max(w, CarriedSiblingsRowWidth(in.textA, in.textB, in.item));
    else if (ChildrenRowWidth(in.name, wrapped) == w && !MemberNextSibling(in.name)) budget = maxW;
    else budget = w;
    budget = std::min(budget, maxW);
  } else if (band == 4) {
    if (in.carried) budget = in.textA.isEmpty() ? maxW : std::max(w, RowGlyphsPerLine(in.textA));
    else budget = OnlyChildRowWidth(in.name, wrapped);
    budget = std::min(budget, maxW);
  }
  if (in.carried && band != 3 && band != 4) budget = maxW;
  // The widths above hold a text in 竖行显示字数 lines; where the band holds
  // fewer (a low 页面高度) and the text would want more lines than it
  // holds at that width, the row takes the width its text needs in the
  // band's lines, as far as the room goes, rather than carrying the text's
  // last glyphs to the next page for want of a line.
  const int bandLines = RowLines(band);
  if (bandLines < g_.textCount)
    while (budget < maxW && RowLinesAtWidth(wrapped, budget) > bandLines) ++budget;
  // No more glyphs a line than the row's details hold between where they
  // start and the frame's right rule: a larger body steps its glyphs wider
  // than the whole points the widths above count them by.
  budget = std::min(budget, GlyphsAcross(PlaceOf(in, cursor).start + kSuRowDetailsInset));
  // A row always has room for one glyph per line.
  return std::max(1, budget);
}

CSuHorizontalRows::RowPlace CSuHorizontalRows::PlaceOf(const SuRowInput& in, int cursor) const {
  RowPlace p;
  p.band = in.generation - in.blockFirstGeneration;
  p.top = g_.page.topMargin + p.band * g_.SimpleFrameBandStep() - 56;
  p.atLeftEdge = cursor == 0 || cursor == g_.brotherDiffer || cursor == 800;
  p.start = p.atLeftEdge ? g_.rowAreaLeft - (in.carried ? 70 : 35) : cursor + g_.brotherDiffer;
  return p;
}

void CSuHorizontalRows::DrawMemberRow(const SuRowInput& in, SuColumnState& state) {
  const int s8 = g_.SimpleFrameBandStep();
  const int cursor = state.cursor;
  const RowPlace place = PlaceOf(in, cursor);
  const int band = place.band, rowTop = place.top, rowStart = place.start;
  const QString wrapped = WrapLongName(in.text);
  const int budget = RowWidthBudget(in, wrapped, cursor);
  const int right = RightEdge();

  if (!in.name.isEmpty()) {
    const CPen pen(g_.lineInter, QColor(0, 0, 0));
    const int bandTop = g_.page.topMargin - 71 + band * s8;
    if (cursor != 0) rx_.DrawLine(rowStart, bandTop, rowStart, bandTop + s8, &pen);
    rx_.DrawLine(rowStart + kSuRowNameColumn, bandTop, rowStart + kSuRowNameColumn, bandTop + s8, &pen);
    const QString name =
        u'[' + EscapeMarkupData(tree_.GetPrintName(in.name.trimmed())) + u']';
    // A name size larger than the name column holds is set as large as it
    // holds (the name run takes the surface's name size).
    const int nameSize = SuRowNameSize(g_.textWidth2, rx_.dpi, rx_.outputMode == 1);
    const int surfaceNameSize = std::exchange(rx_.nameFontSize, std::min(rx_.nameFontSize, nameSize));
    // The name keeps its own column whatever 竖行显示字数: a smaller count
    // would set it glyph by glyph, a column step apart, left over the row's
    // rule and the frame's.
    WriteOutputs(flows_.text(rx_, {.x = rowStart + kSuRowNameInset, .y = rowTop, .columnStep = g_.textDiffer,
                                   .perColumn = TextColumnCount(g_.textCount, SuNameColumnGlyphs(name)), .text = name, .glyphWidth = nameSize,
                                   .glyphStep = nameSize, .limitX = g_.brotherDiffer}),
                 &state.overflow, &state.carry);
    rx_.nameFontSize = surfaceNameSize;
    // A row of a few glyphs a line would set its text down a sliver beside
    // the frame, a glyph or two across: it waits for the next page too.
    const bool bare = place.atLeftEdge ? rowStart + g_.brotherDiffer + g_.leftDiffer + 35 >= right
                                       : cursor > SuRowLastCursor(g_, Advance()) || budget < kSuFewestRowGlyphs;
    if (bare) {
      // No room for the details on this page: all of it waits for the next.
      state.overflow = true;
      state.carry = wrapped;
      state.cursor = 500;
      return;
    }
  }

  unsigned char overflow = 0;
  // A pause mark hanging past a full line stays clear of the rule too.
  const int surfaceRight = std::exchange(rx_.blockRight, DetailsRight());
  const int reached = rx_.FlowTextBlockSu(rowStart + kSuRowDetailsInset, rowTop, g_.textWidth, g_.textWidth, wrapped,
                                          &overflow, &state.carry, RowLines(band), budget, g_.textWidth2,
                                          g_.textWidth2);
  rx_.blockRight = surfaceRight;
  // What is left after a text's last glyph filled the row's last line (the
  // line end closing its paragraph) draws nothing: carried, it would turn a
  // page that holds only the carried row's empty frame.
  if (state.carry.trimmed().isEmpty()) state.carry.clear();
  const int glyph = rx_.GlyphAdvancePoints(2 * g_.textWidth, 2 * g_.textWidth) - 1;
  state.cursor = std::min(reached, rowStart + glyph * budget + 40);
  // A text its lines cannot hold goes on in the band of the next page.
  state.overflow = state.cursor + 35 >= right || (overflow != 0 && !state.carry.isEmpty());
}

void CSuHorizontalRows::DrawMemberTextBlockOld(const SuRowInput& in, SuColumnState& state) {
  const RowPlace place = PlaceOf(in, state.cursor);
  const QString wrapped = WrapLongName(in.text);
  const int budget = RowWidthBudget(in, wrapped, state.cursor);
  const int bandBottom = g_.page.topMargin - 71 + (place.band + 1) * g_.SimpleFrameBandStep();
  const int x = place.start + 40;
  unsigned char overflow = 0;
  QString rest;
  const int lastLine = rx_.FlowTextBlock(x, place.top, g_.textWidth, g_.textWidth, wrapped, &overflow, &rest,
                                         bandBottom, budget, g_.textWidth2, g_.textWidth2);
  state.overflow = false;
  state.carry.clear();
  if (overflow != 0 && !rest.isEmpty()) {
    // The second block starts on the line the first could not take.
    overflow = 0;
    rx_.FlowTextBlock(x, lastLine, g_.textWidth, g_.textWidth, rest, &overflow, &state.carry,
                      g_.page.frameBottom, budget, g_.textWidth2, g_.textWidth2);
    state.overflow = overflow != 0 && !state.carry.isEmpty();
  }
  const int glyph = rx_.GlyphAdvancePoints(2 * g_.textWidth, 2 * g_.textWidth) - 1;
  state.cursor = x + glyph * budget;
}

void CSuHorizontalRows::DrawRedTextOld(const SuRowInput& in, SuColumnState& state) {
  const RowPlace place = PlaceOf(in, state.cursor);
  const QString red = u'{' + in.text + u'}';
  state.overflow = false;
  state.carry.clear();
  // Where the row's name column stands, stopping where it does.
  state.cursor = WriteOutputs(flows_.fixedFont(rx_, {.x = place.start + 5, .y = place.top,
                                                      .columnStep = g_.textDiffer, .perColumn = g_.textCount,
                                                      .text = red, .glyphWidth = g_.textWidth,
                                                      .glyphStep = g_.textWidth, .limitX = g_.brotherDiffer}),
                              &state.overflow, &state.carry);
}

int CSuHorizontalRows::RowLines(int band) const {
  // TEXT_COUNT lines at most, and no more than the band holds: lines step
  // as the row's flow steps them, and the last one, a glyph high (its
  // advance), ends above the next band's rule.
  const double glyph = FullGlyphAdvancePoints(BlockMember::Su, g_.textWidth);
  const double lineStep = std::max(1.0, FullLineStepPoints(BlockMember::Su, g_.textWidth));
  const int s8 = g_.SimpleFrameBandStep();
  const int rowTop = g_.page.topMargin + band * s8 - 56;
  const int bandBottom = g_.page.topMargin - 71 + (band + 1) * s8;
  // The last band ends on the frame's foot, a thick rule whose upper half
  // reaches into the band; the others end on a thin band rule.
  const double lowest = band >= 4 ? std::min<double>(bandBottom, g_.page.frameBottom - g_.FramePenPoints() / 2)
                                 : double(bandBottom);
  const int fits = int(std::floor((lowest - 1 - rowTop - glyph) / lineStep)) + 1;
  return std::max(1, std::min(g_.textCount, fits));
}

int CSuHorizontalRows::DetailsRight() const { return RightEdge() - kSuRowNameInset; }

int CSuHorizontalRows::GlyphsAcross(int x) const {
  const double room = DetailsRight() - x;
  return std::max(0, int(std::floor(room / FullGlyphAdvancePoints(BlockMember::Su, g_.textWidth))));
}

int SuRowRightEdge(const SuColumnGeometry& g) { return g.page.frontMargin + g.page.frameWidth + 20; }

int SuRowLastCursor(const SuColumnGeometry& g, int advance) {
  // A row beside others starts a member spacing right of the cursor; its
  // name column, the spacing and 40 points go before its details, which
  // end at the right edge; the row's rule stands 35 points clear of it.
  const int right = SuRowRightEdge(g);
  const int details = right - g.brotherDiffer - 40 - kSuFewestRowGlyphs * std::max(1, advance);
  const int rule = right - 2 * g.brotherDiffer - g.leftDiffer - 36;
  return std::min(details, rule);
}

int SuRowNameSize(int nameSize, int dpi, bool pdf) {
  const int room = kSuRowNameColumn - kSuRowNameInset;
  const int largest = pdf ? room * 5 : room * dpi / (2 * 72);
  return pdf || dpi > 0 ? std::min(nameSize, largest) : nameSize;
}
