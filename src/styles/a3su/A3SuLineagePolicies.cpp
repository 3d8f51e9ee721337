#include "styles/a3su/A3SuLineagePolicies.h"

#include <algorithm>
#include <utility>

#include "booktext/BlockWalkers.h"
#include "booktext/BookText.h"
#include "booktext/MemberTextComposer.h"
#include "booktext/PrintSetMap.h"
#include "booktext/TextPieces.h"
#include "flows/RunFlow.h"
#include "platform/MarkupData.h"
#include "pages/ColumnRoom.h"
#include "pages/PageNumber.h"
#include "print/GlyphWalk.h"
#include "print/PrintRX.h"
#include "print/TrialDrawing.h"
#include "store/GenealogyData.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "styles/a3su/A3SuLineageAddressColumns.h"
#include "styles/a3su/A3SuLineageMeasures.h"
#include "vertical/SuCaptionSize.h"
#include "vertical/SuColumnGeometry.h"
#include "vertical/SuColumns.h"
#include "vertical/SuPageFull.h"
#include "vertical/SuPageRefs.h"

QString A3SuLineageContinuedNameText(const QString& heir, const QString& printName, const QString& courtesy) {
  QString mark;
  if (heir == u"＠") {
    mark = QStringLiteral("｛＠＃｝");
  } else if (!heir.isEmpty()) {
    QString reversed = heir;
    std::reverse(reversed.begin(), reversed.end());
    mark = u'｛' + reversed + u'｝';
  }
  return mark + u'[' + printName + QStringLiteral("]T") + courtesy;
}

QString A3SuLineagePlacedText(const QString& text, const QString& carried) {
  QString placed = text;
  if (!carried.isEmpty() && placed.endsWith(carried)) placed.chop(carried.size());
  // A portrait column prints the bracketed name and what follows it.
  if (placed.startsWith(u'｛')) {
    const qsizetype name = placed.indexOf(QStringLiteral("｝["));
    if (name > 0) placed.remove(0, name + 1);
  }
  return placed;
}

namespace {

// The 衍 mark's glyph size, half device units; the junction circle's half
// width with 短线.
constexpr int kJunctionMarkGlyph = 52;
constexpr int kShortCircleHalfWidth = 10;

// The lineage pieces of one run, over the context and the shared state.
class A3SuLineageWalk {
 public:
  A3SuLineageWalk(SuLayoutContext& c, std::shared_ptr<A3SuLineageState> state, A3SuTextChoices choices,
                  A3SuWalkLog log)
      : c_(c), state_(std::move(state)), choices_(choices), log_(std::move(log)) {}

  int Spacing() const { return c_.settings.MemberSpacing(); }
  int RightEdge() const { return c_.settings.FrontRightStart(); }
  bool Pass() const { return c_.settings.geometry.layoutPass; }
  QString Numeral(int n) const { return CBookText(c_.tree, c_.config).FormatNumeralNian(n); }
  QString Display(const QString& text) const {
    return c_.config.m_nFan == 1 ? ToDisplayText(WideToUtf8(text)) : text;
  }
  int AddressColumns(const TreeItem* item, int blockStart) const {
    return A3SuLineageAddressColumns(c_.tree, item, blockStart, Spacing());
  }
  // The room a brother's address columns take right of his column: as many
  // columns as the address fills at the column's glyph count.
  int AddressRoom(const TreeItem* item, int blockStart) const {
    return A3SuLineageAddressColumns(c_.tree, item, blockStart, Spacing(), c_.settings.CharsPerColumn(),
                                     [&](const QString& member) {
                                       const int gene = c_.tree.GetMemberGene(member);
                                       return AddressColumnsSet(c_.tree.GetMemberAddress(member),
                                                                BandTop(gene, blockStart), BandFloor(gene, blockStart));
                                     });
  }
  // How many columns an address takes as the side-text flow sets it at `y`
  // down to `floor`, a member spacing apart: laid out without drawing, from
  // far right of the sheet, against a glyph alone. A number kept whole, a
  // glyph pushed on with the mark after it or a column broken at the band's
  // floor begins a further column that a count of the glyphs at 竖行显示字数
  // a column leaves out.
  int AddressColumnsSet(const QString& address, int y, int floor) const {
    if (address.isEmpty()) return 0;
    TrialDrawing trial(c_.rx);
    if (!trial.Ready()) {
      const int perColumn = std::max(1, c_.settings.CharsPerColumn());
      return int((GlyphCount(address) + perColumn - 1) / perColumn);
    }
    constexpr int kFarRight = 1 << 16;
    const int S = Spacing();
    const int alone = Flow(QStringLiteral("一"), kFarRight, y, S, 0, 0, floor);
    const int set = Flow(EscapeMarkupData(address), kFarRight, y, S, 0, 0, floor);
    return (alone - set + S / 2) / S + 1;
  }
  // The page the lists recorded for a member at the top or the bottom of
  // a block; none when the last typeset pass recorded none.
  std::optional<int> RecordedPage(const QString& name, int blockStart, int generation) const {
    return LookupMemberPageRef(c_.run.memberPages, name, blockStart, generation, c_.settings.firstGeneration);
  }

  // ---- The room rules.
  A3SuLineageFold Fold() const {
    const SuLayoutSettings& s = c_.settings;
    return {s.geometry.page.frontMargin, s.geometry.foldCentre + 8, state_->fold, Spacing()};
  }
  const TreeItem* ItemOf(const QString& name) const {
    const struInfo* member = c_.tree.FindMember(name);
    if (!member) return nullptr;
    const auto node = c_.tree.theMemberNodeMap.find(member->id.toInt());
    return node == c_.tree.theMemberNodeMap.end() ? nullptr : node->second;
  }
  // The member that goes on with the block after `name` (generation 0 for
  // none), where his column would stand and how wide his part is.
  struct Continuing {
    int generation = 0;
    int x = 0;
    int w = 0;
  };
  // The generation of the member that goes on with the block after `name`,
  // 0 for none. Members below the run's last generation are not printed:
  // taken for the one to come, they would leave the fold and sheet rules
  // looking at an empty band while the next printed brother is set on past
  // the fold.
  int ContinuingGene(const QString& name, int bs, int g) const {
    return CBlockWalkers(c_.tree, c_.config, c_.run.visits)
        .FindPrintedContinuationGene(name, bs, g, c_.settings.runEndGeneration);
  }
  Continuing ContinuingAfter(const QString& name, int bs, int g, SuBlockState& block) const {
    const CBlockWalkers walkers(c_.tree, c_.config, c_.run.visits);
    int found = bs;
    const TreeItem* item = walkers.FindBlockContinuationItemSu(name, bs, g, found, c_.settings.runEndGeneration);
    Continuing n;
    n.generation = item ? found : 0;
    n.w = std::max(walkers.MeasureBlockContinuationSu2B(name, bs, g), AddressColumns(item, bs));
    if (n.generation == bs) n.w += Spacing();
    n.x = c_.run.page.NextColumnX(item ? found : bs, bs, block.front, block.cursors);
    // A younger brother stands left of that by his address room as well
    // (the placement's roomBeside): the fold and new-sheet rules read where
    // his name will stand, or it would stand on the fold's rule or the
    // frame's left rule.
    if (item && item->parent && item->parent->firstChild != item) n.x -= AddressRoom(item, bs);
    return n;
  }

  // After a member's column: the fold and next-sheet rules, the break they
  // call for put off while his children or younger brothers still come.
  void AfterMember(CSuPageFull& pageFull, const TreeItem* item, const QString& name, int g, SuBlockState& block,
                   SuBands<QString>& carried, int& x, const SuColumnState& column) {
    using B = A3SuLineageState::Break;
    const int bs = block.blockStart;
    const A3SuLineageFold f = Fold();
    B stopped = column.overflow ? (block.front ? B::Fold : B::NextSheet) : B::None;
    if (std::exchange(state_->afterFold, false)) {
      // Just gone on at the fold: the band the block goes on in must still
      // have room on the left half.
      const int band = ContinuingGene(name, bs, g) - bs;
      int v = band >= 0 && band < 5 ? block.cursors[size_t(band)] : 0;
      if (v == 0) v = RightEdge() + 69;
      if (v < f.Need(0) + c_.settings.geometry.leftDiffer) state_->pending = stopped = B::NextSheet;
    }
    if (column.carry.isEmpty()) {
      const Continuing n = ContinuingAfter(name, bs, g, block);
      const A3SuLineageBreak due = A3SuLineageBreakAfter(f, x, block.leftmostX, n.x, n.w, block.front);
      if (due == A3SuLineageBreak::Fold) state_->pending = stopped = B::Fold;
      if (due == A3SuLineageBreak::NextSheet) state_->pending = stopped = B::NextSheet;
    } else if (stopped != B::None) {
      state_->pending = stopped;
      if (g - bs >= 0 && g - bs <= 4) carried[size_t(g - bs)] = column.carry;
    }
    if (state_->pending == B::None) return;
    // A first child printed "卐" stands for children not printed.
    const TreeItem* child = item->firstChild;
    const bool placeholder =
        child && TrimmedRight(c_.tree.GetPrintName(c_.tree.GetItemMemberName(child->text))) == u"卐";
    const bool childrenFollow = child && g != bs + 4 && g < c_.settings.runEndGeneration && !placeholder;
    if (childrenFollow || (stopped == B::None && item->nextSibling && !placeholder)) return;
    const Continuing n = ContinuingAfter(name, bs, g, block);
    if (state_->pending == B::Fold) {
      if ((n.x <= f.FoldHigh(n.w) && x > f.FoldLow()) || n.generation < bs) GoOn(pageFull, block, carried, name, g, x);
      return;
    }
    if (!((n.x <= f.Need(n.w) && n.generation >= bs) || n.generation == 0)) return;
    const bool nothingCarried =
        std::all_of(carried.begin(), carried.end(), [](const QString& t) { return t.isEmpty(); });
    c_.run.pageFullNoCarry = nothingCarried;
    // The driver opens the sheet for the next member of the block's first
    // band; with nothing carried and nothing to come a new sheet would stay
    // empty.
    if (nothingCarried && (n.generation == bs || n.generation == 0)) return;
    GoOn(pageFull, block, carried, name, g, x);
  }

  void GoOn(CSuPageFull& pageFull, SuBlockState& block, SuBands<QString>& carried, const QString& name, int g,
            int& x) {
    pageFull.Flush(block, carried, name, g, x);
    // A half or sheet with nothing to carry onto it that the rules still
    // call for: the left half, or a new sheet after it (at most both).
    for (int turn = 0; turn < 2 && std::exchange(emptyTurn_, false) && !c_.run.sequence.aborted; ++turn) {
      if (block.front) pageFull.TurnToLeftHalf(block);
      else pageFull.Flush(block, carried, name, g, x);
    }
    state_->pending = A3SuLineageState::Break::None;
    state_->afterFold = !block.front;
  }

  // Once a half or sheet has drawn what was carried: whether the other half
  // or a further sheet must follow.
  bool RunAgain(SuBlockState& block, const QString& name, int g, const SuBands<QString>& atStart,
                const SuBands<QString>& carried) {
    // A text still carried goes on (the page-full handling stops a text
    // that never fits).
    if (std::any_of(carried.begin(), carried.end(), [](const QString& t) { return !t.isEmpty(); })) return true;
    const int bs = block.blockStart;
    const A3SuLineageFold f = Fold();
    const CBlockWalkers walkers(c_.tree, c_.config, c_.run.visits);
    const bool portraits = c_.settings.geometry.printPictures && !name.isEmpty();
    const int along = portraits ? walkers.MeasureBlockContinuationSu2B(name, bs, g) : 0;
    A3SuLineageGoOn go;
    go.w = std::max(MeasureChildAddressColumns(c_.tree, ItemOf(name), bs, Spacing()),
                    walkers.MeasureBlockContinuationSu2B(name, bs, g));
    go.continuing = ContinuingGene(name, bs, g);
    go.next = c_.run.page.NextColumnX(go.continuing ? go.continuing : bs, bs, block.front, block.cursors);
    go.blockStart = bs;
    go.leftmost = block.leftmostX;
    // A carried column that ended at the half's far edge fills it.
    for (size_t b = 0; b < 5; ++b) {
      if (atStart[b].isEmpty()) continue;
      const int end = block.cursors[b];
      if (!block.front && f.left + (portraits && along == 0 ? Spacing() : along) + 8 >= end) go.fresh = false;
      if (block.front && end > f.FoldLow() && end <= f.centre + f.fold + along + c_.settings.geometry.leftDiffer)
        go.fresh = false;
    }
    const bool again = block.front ? A3SuLineageFoldAfterNewSheet(f, go) : A3SuLineageNewSheetAfterFold(f, go);
    // Nothing is left to carry: the walk turns itself (a page-full round
    // that places no text would be taken for one that never fits).
    emptyTurn_ = again;
    return false;
  }

  // ---- The member texts.
  std::optional<QString> Text(const QString& name, int bs, int& g) {
    const MemberTextOptions options = MemberTextOptions::Lineage(choices_.hideMothers, choices_.hideSpouses,
                                                                 choices_.cancelRank, choices_.hideGenerationNames);
    const MemberText t = CMemberTextComposer(c_.tree, c_.config).Compose(name, bs, options);
    // A member the genealogy does not hold is not placed.
    if (!t.generation) return std::nullopt;
    g = *t.generation;
    state_->continuesOn.clear();
    pageToRecord_.clear();
    if (g == bs + 5) return t.text;
    // The typeset pass records the page of a block's first and last
    // members once their columns stand (DrawMember).
    if (Pass() && g == bs && g != c_.settings.runStartGeneration) pageToRecord_ = name;
    if (g != bs + 4 || !CBlockWalkers(c_.tree, c_.config, c_.run.visits).HasTreeChildren(name)) return t.text;
    // His line goes on at the top of the next block: his name run here and
    // the page it goes on at.
    if (Pass()) {
      pageToRecord_ = name;
    } else if (const std::optional<int> on = RecordedPage(name, bs, g)) {
      state_->continuesOn = QString::number(*on);
      c_.run.marks.push_back({c_.run.sequence.PageIndex(), name, QStringLiteral("提"), *on});
    }
    return ContinuedNameText(name);
  }

  // The member's column text as `Text` composes it, recording nothing and
  // setting no mark: a column laid out on trial before it is drawn.
  std::optional<QString> Trial(const QString& name, int bs, int& g) const {
    const MemberTextOptions options = MemberTextOptions::Lineage(choices_.hideMothers, choices_.hideSpouses,
                                                                 choices_.cancelRank, choices_.hideGenerationNames);
    const MemberText t = CMemberTextComposer(c_.tree, c_.config).Compose(name, bs, options);
    if (!t.generation) return std::nullopt;
    g = *t.generation;
    if (g != bs + 4 || !CBlockWalkers(c_.tree, c_.config, c_.run.visits).HasTreeChildren(name)) return t.text;
    return ContinuedNameText(name);
  }

  // A bottom-band member whose line goes on at the next block: his name run
  // alone, with his heir mark and courtesy name.
  QString ContinuedNameText(const QString& name) const {
    const CBookText words(c_.tree, c_.config);
    return Display(A3SuLineageContinuedNameText(EscapeMarkupData(c_.tree.GetHeirName(name)),
                                                EscapeMarkupData(TrimmedRight(c_.tree.GetPrintName(name))),
                                                EscapeMarkupData(words.GetCourtesyName(name))));
  }

  // A side text or band text column: right to left from x, in the body
  // glyphs, stopping at the fold and the sheet's left edge; a column breaks
  // where its next glyph would pass `floor` (0: none).
  // `perColumn` 0: 竖行显示字数.
  int Flow(const QString& text, int x, int y, int step, int size = 0, int perColumn = 0, int floor = 0) const {
    const SuLayoutSettings& s = c_.settings;
    if (size <= 0) size = s.BodyFontSize();
    if (perColumn <= 0) perColumn = s.CharsPerColumn();
    return RunFlow(c_.rx, FlowId::FoldMetrics,
                   {.x = x - s.geometry.textPos, .y = y, .columnStep = step, .perColumn = perColumn,
                    .text = text, .glyphWidth = size, .glyphStep = size, .limitX = s.geometry.SpreadStopLine(),
                    .floor = floor, .foldWidth = s.geometry.page.frameWidth})
        .result;
  }
  // A text that has one column of its own right of the member's (the top
  // text, the reference): whole whatever 竖行显示字数, which would spread it
  // glyph by glyph over the member's name and text.
  int FlowOwnColumn(const QString& text, int x, int y) const {
    const SuLayoutSettings& s = c_.settings;
    return Flow(text, x, y, s.ColumnSpacing(), 0, SuCaptionColumnCount(text, s.CharsPerColumn()));
  }
  int BandTop(int generation, int blockStart) const {
    const SuColumnGeometry& g = c_.settings.geometry;
    return g.page.topMargin + (generation - blockStart) * g.BandStep() + g.suPos + g.columnTopOffset;
  }
  // The lowest y his band's columns reach, his own text's and what is set
  // beside it alike: a side text as tall as 竖行显示字数 allows would run on
  // over the next band's bar and past the frame's foot.
  int BandFloor(int generation, int blockStart) const {
    SuColumnInput in;
    in.generation = generation;
    in.blockFirstGeneration = blockStart;
    return c_.columns.BandFloor(in, false);
  }

  // ---- A member's column, with what stands beside it and its record.
  void DrawMember(const SuColumnInput& in, SuColumnState& state) {
    const int given = state.cursor;
    // A sheet's first column stands left of the header columns.
    if (state.cursor == 0 && in.isFront) state.cursor = RightEdge() - state_->headerWidth;
    // A column laid out on trial asks only where its text stops: nothing
    // beside it, no record, no log.
    if (in.trialLeftOver != 0) {
      c_.columns.DrawMemberColumnStandard(in, state);
      return;
    }
    const int x = A3SuLineageColumnX(state.cursor);  // where the column is set
    const int y = BandTop(in.generation, in.blockFirstGeneration);
    if (!in.name.isEmpty() && in.name == pageToRecord_) {
      c_.run.memberPages.Add(in.name, c_.PrintedPageAt(x));
      pageToRecord_.clear();
    }
    if (!in.name.isEmpty()) {
      if (log_.columnAt) log_.columnAt(in.name, x - c_.settings.geometry.textPos, y);
      // The line down to his children runs at his column's x, a sheet's
      // first column's at the right start the header columns stand by.
      DrawBeside(in, x, y, given != 0 ? given : c_.settings.RightStart(in.isFront));
    }
    c_.columns.DrawMemberColumnStandard(in, state);
    if (!in.name.isEmpty()) state.nameFoot = y + NameRunHeight(in.name, 4);
    Record(in.name, in, given, A3SuLineagePlacedText(in.text, state.carry), false);
  }

  // How far below the column's top a member's name run of at most `most`
  // name glyphs ends. The printer form steps by the name font's cell, an
  // eighth taller than the glyph, and sets the first glyph three eighths
  // of a glyph lower than the PDF form does.
  int NameRunHeight(const QString& name, qsizetype most) const {
    const int dpi = c_.rx.dpi > 0 ? c_.rx.dpi : CPrintRX::kPdfResolution;
    const int nameGlyph = c_.settings.geometry.textWidth2 * 2 * 72 / dpi;
    const int glyphs = int(std::min<qsizetype>(most, TrimmedRight(c_.tree.GetPrintName(name)).size()));
    if (c_.settings.geometry.printPdf) return glyphs * nameGlyph;
    return glyphs * nameGlyph * 9 / 8 + nameGlyph * 3 / 8;
  }

  void DrawBeside(const SuColumnInput& in, int x, int y, int lineX) {
    // The side texts stand right of the column, the address in the
    // columns its line of descent left free, the ethnicity just beside it.
    const int S = Spacing();
    const SuColumnGeometry& g = c_.settings.geometry;
    const int dpi = c_.rx.dpi > 0 ? c_.rx.dpi : CPrintRX::kPdfResolution;
    const int glyph = g.textWidth * 2 * 72 / dpi;
    const QString address = c_.tree.GetMemberAddress(in.name);
    if (!address.isEmpty() && in.generation != in.blockFirstGeneration) {
      // In the columns the walk left free right of him (roomBeside); a
      // first child has none left, and an address that would reach the
      // text already set in his band, the header columns or the fold is
      // left out.
      const int floor = BandFloor(in.generation, in.blockFirstGeneration);
      const int columns = AddressColumnsSet(address, y, floor);
      const int at = x + (columns + 1) * S - 15;
      // Its last column clear of his name's, its first of what stands right.
      const int nameRight = x - g.textPos + NameGlyph();
      const bool clear = at - (columns - 1) * S - g.textPos >= nameRight + 2 &&
                         at - g.textPos + SideCell(glyph) + 2 <= SideTextRight(in);
      if (clear) Flow(EscapeMarkupData(address), at, y, S, 0, 0, floor);
    }
    const QString ethnicity = c_.tree.GetMemberEthnicity(in.name);
    if (!ethnicity.isEmpty()) {
      if (!state_->continuesOn.isEmpty()) {
        // A fifth-band name whose line goes on stands alone: left of it.
        Flow(EscapeMarkupData(ethnicity), x - glyph - 3, y, S);
      } else {
        // Below the name run, however tall the name glyphs are, where it
        // fits whole at its size: above the line joining the next band's
        // brothers (the frame's foot in the last band) and clear of his
        // text's first column left of the name; else left out.
        const bool heir = !c_.tree.GetHeirName(in.name).isEmpty();
        const int glyphs = std::max(1, int(ethnicity.toUcs4().size()));
        const int at = EthnicityY(in.name, y, heir ? 80 : 65, glyph);
        const int floor = std::min(BandTop(in.generation + 1, in.blockFirstGeneration) - 35 - g.siblingLineAbove - 3,
                                   c_.settings.geometry.page.frameBottom - 8 - 3);
        // Right of the line down his column to his children, clear of it by
        // half its pen and two points; its glyphs (set rightwards from
        // `left`) two points clear of the column that stands right of him.
        const int lineClear = lineX + c_.LineHalfWidth() + 2;
        const int left = std::max(x + S - 15, lineClear + g.textPos);
        const int textRight = x - c_.settings.ColumnSpacing() + SideCell(glyph);
        const bool oneColumn = glyphs <= c_.settings.CharsPerColumn();
        if (oneColumn && SideTextTop(at, glyph) + glyphs * SideCell(glyph) <= floor && left >= textRight + 1 &&
            left - g.textPos + glyph + 2 <= SideTextRight(in))
          Flow(EscapeMarkupData(ethnicity), left, at, S);
      }
    }
    if (state_->continuesOn.isEmpty()) return;
    DrawContinuesOn(in, x);
  }

  // The name glyph's size, points (its width on either face).
  int NameGlyph() const {
    const int dpi = c_.rx.dpi > 0 ? c_.rx.dpi : CPrintRX::kPdfResolution;
    return c_.settings.geometry.textWidth2 * 2 * 72 / dpi;
  }
  // A side text's glyph cell down its column: on paper the body font's
  // cell, an eighth taller than the glyph (rounded up); in a PDF the glyph.
  int SideCell(int glyph) const { return c_.settings.geometry.printPdf ? glyph : (glyph + 1) * 9 / 8; }
  // Where a side text flowed at `y` has its first glyph's top: the printer
  // form sets its columns 25 points above y, the PDF form its first glyph's
  // baseline 8 points below y, the glyph's ascent (0.88 of it) above that.
  int SideTextTop(int y, int glyph) const {
    return c_.settings.geometry.printPdf ? y + 8 - glyph * 88 / 100 : y - 25;
  }
  // The y to flow a member's ethnicity at: `offset` below his column's top,
  // and lower where his name run is taller, its first glyph 3 points below
  // the name's last.
  int EthnicityY(const QString& name, int y, int offset, int glyph) const {
    const SuColumnGeometry& g = c_.settings.geometry;
    const int nameGlyph = NameGlyph();
    const int glyphs = int(std::min<qsizetype>(4, TrimmedRight(c_.tree.GetPrintName(name)).toUcs4().size()));
    if (!g.printPdf) {
      // The printer sets the name's glyphs in cells an eighth taller than
      // the glyph from the column's top.
      const int foot = y + glyphs * nameGlyph * 9 / 8;
      return std::max(y + offset, foot + 3 + 25);
    }
    // The PDF form sets the name's first baseline 12 points below the
    // column's top, the glyph's ascent above it, the glyphs a glyph apart.
    const int foot = y + 12 - nameGlyph * 88 / 100 + glyphs * nameGlyph;
    return std::max(y + offset, foot + 3 - 8 + glyph * 88 / 100 + 1);
  }
  // The right end of the room beside a member's column: left of the last
  // column set in his band, of the header columns on the right half and of
  // the fold on the left half.
  int SideTextRight(const SuColumnInput& in) const {
    const A3SuLineageFold f = Fold();
    int right = in.isFront ? state_->headerLeft : f.FoldLow();
    if (in.isFront && right <= 0) right = RightEdge();
    if (in.bandLastX > 0) right = std::min(right, in.bandLastX);
    return right;
  }

  // 提 and the page digits of a bottom-band name whose line goes on. Under
  // the name run they would need more than the band leaves below a name of
  // three glyphs of 普通设置's size (the digits ran onto the frame's foot),
  // so they stand left of the name's foot, in the room the band's next name
  // leaves, their last line clear of the frame's inner foot rule (B - 8).
  // A column the walk set at the sheet's left edge (or by the fold on the
  // right half) leaves no such room: they stand right of the name's foot
  // there, where nothing of his band stands. The text line is set 3 x its
  // size argument tall; the printer form sets its box half a glyph lower
  // than the PDF form: the lines are placed for the lower.
  void DrawContinuesOn(const SuColumnInput& in, int x) {
    constexpr int kSize = 4;  // 12 points
    constexpr int m = 3 * kSize;
    const SuColumnGeometry& g = c_.settings.geometry;
    const int foot = g.page.frameBottom - 8 - 3;
    const int digitsY = foot - m - m / 2;
    const int markY = digitsY - m - 2;
    const QString digits = state_->continuesOn;
    // The shifts centre the digits under a mark of 18 points: the wider of
    // the two reaches that much either side of the mark.
    const int shift = A3SuContinuesOnDigitShift(int(digits.size())) * m / 18;
    const int reach = std::max(shift, 0);
    int markX = x - g.textPos - m - 3;
    const A3SuLineageFold f = Fold();
    const int leftBound = in.isFront ? f.centre + f.fold + 2 : g.SpreadStopLine();
    if (markX - reach < leftBound) {
      const int beside = x - g.textPos + NameGlyph() + 3;
      if (beside - reach >= leftBound && beside + m + reach + 2 <= SideTextRight(in)) markX = beside;
    }
    const int digitsX = markX - shift;
    // The PDF form of the red text line keeps the current colour: red it is.
    const bool pdf = c_.settings.geometry.printPdf;
    if (pdf) c_.rx.PdfSetColor(1, 0, 0, 0);
    c_.rx.DrawTextLineRed(markX, markY, kSize, kSize, QStringLiteral("提"));
    c_.rx.DrawTextLineRed(digitsX, digitsY, kSize, kSize, digits);
    if (pdf) c_.rx.PdfSetColor(0, 0, 0, 0);
    if (state_->recorder) state_->recorder->Scratch().continuesOn = QStringLiteral("提") + digits;
  }

  void DrawCarried(const SuColumnInput& in, SuColumnState& state, const TreeItem* bandItem) {
    const int given = state.cursor;
    if (state.cursor == 0 && in.isFront) state.cursor = RightEdge() - state_->headerWidth;
    c_.columns.DrawCarriedMemberColumnStandard(in, state);
    const QString member = bandItem ? c_.tree.GetItemMemberName(bandItem->text) : QString();
    Record(member, in, given, A3SuLineagePlacedText(in.text, state.carry), true);
  }

  void Record(const QString& member, const SuColumnInput& in, int given, const QString& placed, bool carried) {
    if (!state_->recorder || !state_->recorder->On() || member.isEmpty()) return;
    PrintRecordPlace place;
    // A column of the left half drawn from its first column is on the left page.
    place.x = given != 0 || in.isFront ? given : c_.settings.BackRightStart();
    place.generation = in.generation;
    place.blockStart = in.blockFirstGeneration;
    place.counter = c_.run.sequence.PageIndex();
    place.headerColumns = state_->headerColumns;
    place.currentNativePlace = state_->currentNativePlace;
    state_->recorder->Add(member, placed, place, carried);
  }

  // The red 衍 beside a junction, in the small glyphs of the marks: right
  // of the circle, where neither the connectors (above and through it) nor
  // the member's own columns (below and left of it) stand.
  void DrawJunctionMark(int x, int bandTop) {
    const SuLayoutSettings& s = c_.settings;
    const int circle = s.shortLines ? kShortCircleHalfWidth : 5;
    RunFlow(c_.rx, FlowId::FoldMetrics,
            {.x = x + circle + 2, .y = bandTop + 3, .columnStep = s.ColumnSpacing(), .perColumn = s.CharsPerColumn(),
             .text = QStringLiteral("＠衍＃"), .glyphWidth = kJunctionMarkGlyph, .glyphStep = kJunctionMarkGlyph,
             .limitX = 0, .foldWidth = s.geometry.page.frameWidth});
  }

  // ---- The driver's part.
  SuDriverPolicy::Join Join(const PrintRecord& record, const TreeItem* item, SuBlockState& block) {
    using J = SuDriverPolicy::Join;
    // A first-band member without children was printed whole at the foot
    // of the block before; the run's first block prints every member.
    if (block.blockStart != c_.settings.runStartGeneration &&
        !CBlockWalkers(c_.tree, c_.config, c_.run.visits).HasTreeChildren(record.name))
      return J::Skip;
    const QString native = c_.tree.GetMemberNativePlace(record.name);
    if (!native.isEmpty()) state_->currentNativePlace = native;
    const bool front = c_.FrontSide();
    auto open = [&] {
      state_->fullFrameNext = !block.pageStarted;
      state_->pending = A3SuLineageState::Break::None;
      return J::Open;
    };
    // A member with a native place heads a sheet of his own.
    if (!block.pageStarted || !native.isEmpty()) return open();
    const int bs = block.blockStart;
    const int S = Spacing();
    const int along = CBlockWalkers(c_.tree, c_.config, c_.run.visits).MeasureBlockContinuationSu2B(record.name, bs, bs);
    const int width = std::max(along, AddressColumns(item, bs));
    const A3SuLineageFold f = Fold();
    // Only a right half that nothing was placed on yet starts at its first column.
    const A3SuLineageSameSheet same{f.centre, f.fold, S, front ? c_.settings.RightStart(true) : 0};
    // A page left full with nothing carried goes on at the next half.
    if (c_.run.pageFullNoCarry) {
      if (!front) return open();
      joinX_ = ClearOfFold(A3SuLineageSameSheetX(same, f.FoldLow() + 1, width, along == 0));
      return LeftHalf();
    }
    const int next = c_.run.page.NextColumnX(bs, bs, front, block.cursors);
    if (next <= c_.settings.geometry.page.frontMargin + width + 4 * S + 8) return open();
    // Too close right of the fold for his part of the block: left of it.
    joinX_ = A3SuLineageSameSheetX(same, next, width, along == 0);
    if (!front || joinX_ <= f.FoldLow()) joinX_ = ClearOfFold(joinX_);
    return front && joinX_ <= f.FoldLow() ? LeftHalf() : J::Here;
  }

  // A left book page's joining member, his reference clear of the fold.
  int ClearOfFold(int joinX) const {
    const SuLayoutSettings& s = c_.settings;
    const int dpi = c_.rx.dpi > 0 ? c_.rx.dpi : CPrintRX::kPdfResolution;
    const int glyph = SuNameGlyphPoints(s.BodyFontSize(), dpi, s.geometry.printPdf);
    return A3SuLineageJoinXClearOf(joinX, Fold().FoldLow(), Spacing(), glyph, s.geometry.textPos);
  }

  SuDriverPolicy::Join LeftHalf() {
    // The turn answers a break still pending.
    state_->pending = A3SuLineageState::Break::None;
    return SuDriverPolicy::Join::LeftHalf;
  }

  void BeforePlace(const PrintRecord& record, const TreeItem* item, SuBlockState& block, bool opened) {
    const SuLayoutSettings& s = c_.settings;
    const int S = Spacing();
    const int bs = block.blockStart;
    const int gene = c_.tree.GetMemberGene(record.name);
    if (state_->recorder) state_->recorder->Scratch().Clear();
    if (opened) {
      const int allowance = A3SuLineageAddressAllowance(AddressColumns(item, bs), S, gene == s.runStartGeneration);
      const BookGeometry& page = s.geometry.page;
      const A3SuLineageSheetStart start{page.frontMargin, page.frameWidth, S, state_->headerWidth};
      const bool native = !c_.tree.GetMemberNativePlace(record.name).isEmpty();
      const int first = A3SuLineageFirstColumn(start, allowance, state_->headerColumns == 1, native);
      // The column stands a member spacing left of the driver's x.
      block.columnX = block.leftmostX = first - S + 10;
    } else {
      // Left of the columns placed, his part of the block and the top text
      // and reference (two columns right of his) stepped over.
      block.columnX = joinX_;
    }
    const int x = (block.columnX != 0 ? block.columnX : RightEdge()) - 10;
    const int y = BandTop(gene, bs) - 15;
    const QString top = TopText(record);
    if (state_->recorder) state_->recorder->Scratch().topText = top;
    if (!top.isEmpty()) FlowOwnColumn(top, A3SuLineageTopTextX(x, S), y);
    // The page the member was last seen on, at the foot of the block before.
    if (Pass() || gene == s.runStartGeneration) return;
    const std::optional<int> page = RecordedPage(record.name, bs, gene);
    const QString reference = A3SuLineageReference(page.value_or(0), 1, [this](int n) { return Numeral(n); });
    if (reference.isEmpty()) return;
    if (state_->recorder) state_->recorder->Scratch().reference = reference;
    c_.run.marks.push_back({c_.run.sequence.PageIndex(), record.name, QStringLiteral("上見"), PrintedPageNumber(*page, 1)});
    FlowOwnColumn(reference, A3SuLineageReferenceX(x, S), y);
  }

  QString TopText(const PrintRecord& record) const {
    const GenealogyData& tree = c_.tree;
    const CBookText words(tree, c_.config);
    const QString heir = tree.GetHeirName(record.name);
    const QString rank = heir.isEmpty() || heir == u"＠"
                             ? words.GetRankTitleWithHeir(words.GetSiblingOrder(record.name), record.name)
                             : heir;
    const QString parent = EscapeMarkupData(TrimmedRight(tree.GetPrintName(record.up)));
    const QString grandparent = EscapeMarkupData(TrimmedRight(tree.GetPrintName(tree.GetMemberParent(record.up))));
    return Display(A3SuLineageTopText(EscapeMarkupData(rank), parent, grandparent, record.up == tree.GenealogyName()));
  }

 private:
  SuLayoutContext& c_;
  std::shared_ptr<A3SuLineageState> state_;
  A3SuTextChoices choices_;
  A3SuWalkLog log_;
  QString pageToRecord_;  // the member whose page the typeset pass records
  int joinX_ = 0;         // the column x of a member joining the sheet
  bool emptyTurn_ = false;  // a further half or sheet is due with nothing carried
};

}  // namespace

SuLayoutPolicies A3SuLineageLayoutPolicies(SuLayoutContext& c, std::shared_ptr<A3SuLineageState> state,
                                           const A3SuTextChoices& choices, const A3SuWalkLog& log) {
  auto walk = std::make_shared<A3SuLineageWalk>(c, state, choices, log);
  SuLayoutPolicies p;
  SuPlacementPolicy& place = p.placement;
  place.text = [walk](const QString& n, int bs, int& g) { return walk->Text(n, bs, g); };
  place.drawRow = [walk](const SuColumnInput& in, SuColumnState& s) { walk->DrawMember(in, s); };
  // A member whose name would stand alone at a half's last column, all his
  // text going on at the next half (or sheet), starts that half instead.
  place.plainText = [walk](const QString& n, int bs, int& g) { return walk->Trial(n, bs, g); };
  place.roomBeside = [walk](const TreeItem* child, int bs) { return walk->AddressRoom(child, bs); };
  place.shortCircleHalfWidth = kShortCircleHalfWidth;
  place.shortCircleTop = -5;
  place.shortCircleBottom = 15;
  place.circleRaise = 5;
  if (state->junctionMarks)
    place.junctionMark = [walk](int x, int bandTop) { walk->DrawJunctionMark(x, bandTop); };
  place.pageFullStep = [walk](CSuPageFull& pageFull, const TreeItem* item, const QString& name, int g,
                              SuBlockState& block, SuBands<QString>& carried, int x, const SuColumnState& column) {
    walk->AfterMember(pageFull, item, name, g, block, carried, x, column);
  };
  SuPageFullPolicy& full = p.pageFull;
  full = SuMainPageFullPolicy(c.settings);
  full.redLinesInPdf = false;
  full.halfSheets = true;
  full.drawCarriedBy = [walk](const SuColumnInput& in, SuColumnState& s, const TreeItem* item) {
    walk->DrawCarried(in, s, item);
  };
  full.runAgain = [walk](SuBlockState& block, const QString& name, int g, const SuBands<QString>& atStart,
                         const SuBands<QString>& carried) { return walk->RunAgain(block, name, g, atStart, carried); };
  return p;
}

SuDriverPolicy A3SuLineageDriverPolicy(SuLayoutContext& c, std::shared_ptr<A3SuLineageState> state,
                                       const A3SuTextChoices& choices, const A3SuWalkLog& log) {
  SuDriverPolicy p = SuDriverPolicyFor(0);
  p.foldRule = true;
  p.headerRuleAbove = 10;
  auto walk = std::make_shared<A3SuLineageWalk>(c, state, choices, log);
  p.whereToJoin = [walk](const PrintRecord& r, const TreeItem* item, SuBlockState& b) { return walk->Join(r, item, b); };
  p.beforePlace = [walk](const PrintRecord& r, const TreeItem* item, SuBlockState& b, bool opened) {
    walk->BeforePlace(r, item, b, opened);
  };
  p.layoutPolicies = [state, choices, log](SuLayoutContext& context) {
    return A3SuLineageLayoutPolicies(context, state, choices, log);
  };
  return p;
}
