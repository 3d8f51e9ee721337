#include "styles/a3su/A3SuLineagePolicies.h"

#include <algorithm>

#include "booktext/BlockWalkers.h"
#include "booktext/BookText.h"
#include "booktext/MemberTextComposer.h"
#include "booktext/PrintSetMap.h"
#include "booktext/TextPieces.h"
#include "flows/FoldFlows.h"
#include "platform/MarkupData.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "styles/a3su/A3SuLineageAddressColumns.h"
#include "styles/a3su/A3SuLineageMeasures.h"
#include "styles/su/SuColumns.h"
#include "styles/su/SuPageRefs.h"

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
  int AddressColumns(const TreeItem* item, int blockStart, bool own = true) const {
    return A3SuLineageAddressColumns(c_.tree, item, blockStart, Spacing(), own);
  }
  // The page the lists recorded for a member at the top or the bottom of
  // a block; none when the last typeset pass recorded none.
  std::optional<int> RecordedPage(const QString& name, int blockStart, int generation) const {
    return LookupMemberPageRef(c_.run.memberPages, name, blockStart, generation, c_.settings.firstGeneration);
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
    if (g != bs + 4 || !CBlockWalkers(c_.tree, c_.config).HasTreeChildren(name)) return t.text;
    // His line goes on at the top of the next block: his name run here and
    // the page it goes on at.
    if (Pass()) {
      pageToRecord_ = name;
    } else if (const std::optional<int> on = RecordedPage(name, bs, g)) {
      state_->continuesOn = QString::number(*on);
    }
    const CBookText words(c_.tree, c_.config);
    const QString text = A3SuLineageContinuedNameText(
        EscapeMarkupData(c_.tree.GetHeirName(name)), EscapeMarkupData(TrimmedRight(c_.tree.GetPrintName(name))),
        EscapeMarkupData(words.GetCourtesyName(name)));
    return Display(text);
  }

  // A side text or band text column: right to left from x, in the body
  // glyphs, stopping at the fold and the sheet's left edge.
  int Flow(const QString& text, int x, int y, int step) const {
    const SuLayoutSettings& s = c_.settings;
    int overflow = 0;
    QString rest;
    return FlowVerticalTextFoldMetrics(c_.rx, x - s.geometry.textPos, y, step, s.CharsPerColumn(), text,
                                       s.BodyFontSize(), s.BodyFontSize(), &overflow, &rest, nullptr,
                                       s.geometry.SpreadStopLine(), s.TextWidth(), 0);
  }
  int BandTop(int generation, int blockStart) const {
    const SuColumnGeometry& g = c_.settings.geometry;
    return g.top + (generation - blockStart) * g.BandStep() + g.suPos + 20;
  }

  // ---- A member's column, with what stands beside it and its record.
  void DrawMember(const SuColumnInput& in, SuColumnState& state) {
    const int given = state.cursor;
    // A sheet's first column stands left of the header columns.
    if (state.cursor == 0 && in.isFront) state.cursor = RightEdge() - state_->headerWidth;
    const int x = state.cursor - 10;  // where the column is set
    const int y = BandTop(in.generation, in.blockFirstGeneration);
    if (!in.name.isEmpty() && in.name == pageToRecord_) {
      c_.run.memberPages.Add(in.name, c_.PrintedPageAt(x));
      pageToRecord_.clear();
    }
    if (!in.name.isEmpty()) {
      if (log_.columnAt) log_.columnAt(in.name, x - c_.settings.geometry.textPos, y);
      DrawBeside(in, x, y);
    }
    c_.columns.DrawMemberColumnStandard(in, state);
    Record(in.name, in, given, A3SuLineagePlacedText(in.text, state.carry), false);
  }

  void DrawBeside(const SuColumnInput& in, int x, int y) {
    // The side texts stand right of the column, the address in the
    // columns its line of descent left free, the ethnicity just beside it.
    const int S = Spacing();
    const QString address = c_.tree.GetMemberAddress(in.name);
    if (!address.isEmpty() && in.generation != in.blockFirstGeneration) {
      const int columns = int((address.size() + 5) / 6);
      Flow(EscapeMarkupData(address), x + (columns + 1) * S - 15, y, S);
    }
    const QString ethnicity = c_.tree.GetMemberEthnicity(in.name);
    if (!ethnicity.isEmpty()) {
      const bool heir = !c_.tree.GetHeirName(in.name).isEmpty();
      Flow(EscapeMarkupData(ethnicity), x + S - 15, y + (heir ? 80 : 65), S);
    }
    if (state_->continuesOn.isEmpty()) return;
    // 提 and the page digits at the foot of the bottom band, under the
    // name run of the larger name glyphs.
    const int xm = x + c_.GlyphWidth() / 2;
    const int bottom = c_.settings.PageHeight() + 12;
    const QString digits = state_->continuesOn;
    // The PDF form of the red text line keeps the current colour: red it is.
    const bool pdf = c_.settings.geometry.printPdf;
    if (pdf) c_.rx.PdfSetColor(1, 0, 0, 0);
    c_.rx.DrawTextLineRed(xm, bottom - 58, 6, 6, QStringLiteral("提"));
    c_.rx.DrawTextLineRed(xm - A3SuContinuesOnDigitShift(int(digits.size())), bottom - 38, 6, 6, digits);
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

  // The red 衍 just left of a junction, in the small glyphs of the marks.
  void DrawJunctionMark(int x, int bandTop) {
    const SuLayoutSettings& s = c_.settings;
    int overflow = 0;
    QString rest;
    FlowVerticalTextFoldMetrics(c_.rx, x - 6 - s.geometry.textPos, bandTop + 3, s.ColumnSpacing(), s.CharsPerColumn(),
                                QStringLiteral("＠衍＃"), 52, 52, &overflow, &rest, nullptr, 0, s.TextWidth(), 0);
  }

  // ---- The driver's part.
  SuDriverPolicy::Join Join(const PrintRecord& record, const TreeItem* item, SuBlockState& block) {
    using J = SuDriverPolicy::Join;
    // A first-band member without children was printed whole at the foot
    // of the block before; the run's first block prints every member.
    if (block.blockStart != c_.settings.runStartGeneration &&
        !CBlockWalkers(c_.tree, c_.config).HasTreeChildren(record.name))
      return J::Skip;
    const QString native = c_.tree.GetMemberNativePlace(record.name);
    if (!native.isEmpty()) state_->currentNativePlace = native;
    const bool front = c_.FrontSide();
    auto open = [&] {
      state_->fullFrameNext = !block.pageStarted;
      return J::Open;
    };
    // A member with a native place heads a sheet of his own.
    if (!block.pageStarted || !native.isEmpty()) return open();
    const int bs = block.blockStart;
    // A page left full with nothing carried goes on at the next half.
    if (c_.run.pageFullNoCarry) return front ? J::LeftHalf : open();
    const int S = Spacing();
    const int width = std::max(CBlockWalkers(c_.tree, c_.config).MeasureBlockContinuation(record.name, bs, bs),
                               AddressColumns(item, bs));
    const int need = c_.settings.LeftEdge(front) + width + 2 * S;
    const int next = c_.run.page.NextColumnX(bs, bs, front, block.cursors);
    const bool room = next > need && (block.leftmostX == 0 || block.leftmostX > need);
    if (room) return J::Here;
    return front ? J::LeftHalf : open();
  }

  void BeforePlace(const PrintRecord& record, const TreeItem* item, SuBlockState& block, bool opened) {
    const SuLayoutSettings& s = c_.settings;
    const int S = Spacing();
    const int bs = block.blockStart;
    const int gene = c_.tree.GetMemberGene(record.name);
    if (state_->recorder) state_->recorder->Scratch().Clear();
    if (opened) {
      const int allowance = A3SuLineageAddressAllowance(AddressColumns(item, bs), S, gene == s.runStartGeneration);
      const A3SuLineageSheetStart start{s.FrontMargin(), s.TextWidth(), S, state_->headerWidth};
      const bool native = !c_.tree.GetMemberNativePlace(record.name).isEmpty();
      const int first = A3SuLineageFirstColumn(start, allowance, state_->headerColumns == 1, native);
      // The column stands a member spacing left of the driver's x.
      block.columnX = block.leftmostX = first - S + 10;
    } else {
      // The top text and the reference stand in two columns right of his.
      block.columnX -= 2 * S + std::max(0, AddressColumns(item, bs) - S);
    }
    const int x = (block.columnX != 0 ? block.columnX : RightEdge()) - 10;
    const int y = BandTop(gene, bs) - 15;
    const QString top = TopText(record);
    if (state_->recorder) state_->recorder->Scratch().topText = top;
    if (!top.isEmpty()) Flow(top, x + 2 * S - 15, y, s.ColumnSpacing());
    // The page the member was last seen on, at the foot of the block before.
    if (Pass() || gene == s.runStartGeneration) return;
    const std::optional<int> page = RecordedPage(record.name, bs, gene);
    const QString reference = A3SuLineageReference(page.value_or(0), 1, [this](int n) { return Numeral(n); });
    if (reference.isEmpty()) return;
    if (state_->recorder) state_->recorder->Scratch().reference = reference;
    Flow(reference, x + 3 * S - 20, y, s.ColumnSpacing());
  }

  QString TopText(const PrintRecord& record) const {
    GenealogyData& tree = c_.tree;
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
};

}  // namespace

SuLayoutPolicies A3SuLineageLayoutPolicies(SuLayoutContext& c, std::shared_ptr<A3SuLineageState> state,
                                           const A3SuTextChoices& choices, const A3SuWalkLog& log) {
  auto walk = std::make_shared<A3SuLineageWalk>(c, state, choices, log);
  SuLayoutPolicies p;
  SuPlacementPolicy& place = p.placement;
  place.text = [walk](const QString& n, int bs, int& g) { return walk->Text(n, bs, g); };
  place.drawRow = [walk](const SuColumnInput& in, SuColumnState& s) { walk->DrawMember(in, s); };
  place.roomBeside = [walk](const TreeItem* child, int bs) {
    return std::max(0, walk->AddressColumns(child, bs) - walk->Spacing());
  };
  place.shortCircleHalfWidth = 10;
  place.shortCircleTop = -5;
  place.shortCircleBottom = 15;
  if (state->junctionMarks)
    place.junctionMark = [walk](int x, int bandTop) { walk->DrawJunctionMark(x, bandTop); };
  SuPageFullPolicy& full = p.pageFull;
  full = SuMainPageFullPolicy(c.settings);
  full.redLinesInPdf = false;
  full.halfSheets = true;
  full.drawCarriedBy = [walk](const SuColumnInput& in, SuColumnState& s, const TreeItem* item) {
    walk->DrawCarried(in, s, item);
  };
  return p;
}

SuDriverPolicy A3SuLineageDriverPolicy(SuLayoutContext& c, std::shared_ptr<A3SuLineageState> state,
                                       const A3SuTextChoices& choices, const A3SuWalkLog& log) {
  SuDriverPolicy p = SuDriverPolicyFor(0);
  p.foldRule = true;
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
