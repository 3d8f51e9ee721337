// The generation-style and family-style page bodies of the A3 Ou-style
// book: one placement of member and spouse blocks serves both; the two
// styles differ in a few tests, held by BlockStyle.
#include <algorithm>

#include "booktext/BookText.h"
#include "booktext/MarriageComposer.h"
#include "booktext/PortraitFiles.h"
#include "flows/MemberPortraits.h"
#include "flows/MemberFlowServices.h"
#include "pages/BookFrameSettings.h"
#include "platform/NumberParse.h"
#include "print/PageFrame.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/a3ou/A3OuBlocks.h"
#include "styles/a3ou/A3OuPageBodies.h"
#include "styles/a3ou/A3OuPageRun.h"
#include "styles/a3ou/A3OuSpreadFrame.h"
#include "styles/a3ou/A3OuSpreadHeader.h"
#include "oucolumns/OuColumnServices.h"

namespace {

// How the two styles test a block's place.
struct BlockStyle {
  // The entry test reads the running x this much further right (the
  // generation style tests where the block's first column will stand).
  int entryShift = 0;
  // The x a block moves to on the left half.
  bool besideFold = false;  // true: L + h - 17 in the long-line form (the generation style)
  // The end test after a block that fitted: the generation style's page
  // limit lies 5 points further right, its fold band excludes its ends.
  int endLimitShift = 0;
  bool endFoldInclusive = true;
  // A long-line spouse column is at least 30 points wide (90 beside a
  // portrait), and the generation's last one gets no separator rule.
  bool spouseColumnRules = false;
  // After a spouse column that fitted, the side turns unless the column
  // that follows fits: its measured width (wider by a portrait) from the
  // left edge, and its fold limit.
  bool measuredSpouseLimits = false;
};

constexpr BlockStyle kGenerationStyle{35, true, 5, false, true, true};
constexpr BlockStyle kFamilyStyle{0, false, 0, true, false, false};

// The limits of a spread, points.
struct BlockGeometry {
  int xF = 0;          // the left half's first column: L + h - 22
  int jumpX = 0;       // where a fold jump puts the running x
  int leftLimit = 0;   // L + gw + LEFT_DIFFER + 8
  int foldLimit = 0;   // L + h + gw + LEFT_DIFFER + 38
  int foldEdge = 0;    // c + 30: a spouse block starting left of it stays
  int freshX = 0;      // a fresh side's first block
  int headerThreshold = 0;  // L + gw + LEFT_DIFFER + 50
  int secondLeftX = 0;  // the left half's second start: L + h - 17
};

BlockGeometry GeometryOf(const A3OuPageRun& run, const BlockStyle& style) {
  const A3OuLayoutValues& v = run.values;
  const int h = (v.geometry.frameWidth + 4) / 2;
  const int gw = run.GlyphWidth(v.bodyTextSize);
  const int ld = WToI(run.config.m_strLeftDiffer);
  BlockGeometry g;
  g.xF = v.geometry.frontMargin + h - 22;
  g.jumpX = style.besideFold && !v.shortLine ? v.geometry.frontMargin + h - 17 : g.xF;
  g.leftLimit = v.geometry.frontMargin + gw + ld + 8;
  g.foldLimit = v.geometry.frontMargin + h + gw + ld + 38;
  g.foldEdge = v.geometry.frontMargin + h + 38;
  g.freshX = v.shortLine ? v.geometry.frontMargin + v.geometry.frameWidth + 12
                         : v.geometry.frontMargin + v.geometry.frameWidth + 15;
  g.headerThreshold = v.geometry.frontMargin + gw + ld + 50;
  g.secondLeftX = v.geometry.frontMargin + h - 17;
  return g;
}

// The text holds the sentence, whatever mark closes it there.
bool SaysAlready(const QString& text, QString sentence) {
  while (!sentence.isEmpty() && QStringLiteral("，、。,.").contains(sentence.back())) sentence.chop(1);
  return !sentence.isEmpty() && text.contains(sentence);
}

class BlockPlacer {
 public:
  BlockPlacer(A3OuPageRun& run, A3OuBlockCursor& cursor, const BlockStyle& style)
      : run_(run), cur_(cursor), style_(style), geo_(GeometryOf(run, style)) {}

  // `lastOfGeneration`: the generation's last block (its last member's
  // last spouse); `nextMember`: the member whose block follows this
  // member's spouses (empty after the generation's last).
  void Place(const QString& member, const QString& spouse, int generation, bool lastOfGeneration = false,
             const QString& nextMember = {});

 private:
  void PageBreak(int g) {
    cur_.turnPending = true;
    cur_.turnGeneration = g;
    cur_.x = 0;
    cur_.titleLeft = 0;
  }
  // The side a page break left pending turns before anything is drawn.
  void TurnPending() {
    if (!cur_.turnPending) return;
    cur_.turnPending = false;
    run_.NextPage(cur_.turnGeneration);
  }
  // Before a block: a side full at the left limit turns, a block that would
  // start in the fold band moves to the left half. A block whose person has
  // a portrait (打印图形) needs `allowance` more room at both limits.
  void FitCheck(int g, int shift, int lower, int allowance) {
    const int x = cur_.x + shift;
    if (cur_.x > 0 && x <= geo_.leftLimit + allowance) PageBreak(g);
    else if (lower < x && x < geo_.foldLimit + allowance) cur_.x = geo_.jumpX;
  }
  // Before a generation header: the header fills a column of its own left
  // of the running x (a short-line slot, or 40 points in the long-line
  // form), wider than the room LEFT_DIFFER keeps at the limits. A header
  // that would reach into the fold band moves to the left half, one that
  // would reach over the frame's left rule to a new side.
  void HeaderFitCheck(int g, int allowance) {
    const A3OuLayoutValues& v = run_.values;
    const int room = v.shortLine ? ((v.geometry.frameWidth + 4) / 2 - 30) / 8 : 40;
    const int x = cur_.x;
    if (x > 0 && x <= std::max(geo_.leftLimit + allowance, v.geometry.frontMargin + 8 + room - 1)) PageBreak(g);
    else if (geo_.xF < x && x < std::max(geo_.foldLimit + allowance, geo_.foldEdge + room)) cur_.x = geo_.jumpX;
  }
  // The room a portrait claims before a block: LEFT_DIFFER_PIC when the
  // block's person (the member, or the member joined with the spouse) has
  // one, whether or not it can be drawn.
  int PortraitAllowance(const QString& key) const {
    if (!run_.values.printPortraits || !OuHasPortrait(run_.tree, key)) return 0;
    return OuPortraitAllowance(run_.config);
  }
  // What the column after a spouse column needs: 60 more beside a portrait
  // (the member's next spouse, else the next member); the side is full at
  // the measured width of a name glyph from the left edge plus that.
  struct NextColumnLimits {
    int page = 0;
    int fold = 0;
  };
  NextColumnLimits NextColumn(const QString& member, const QString& spouse, const QString& nextMember) const {
    const A3OuLayoutValues& v = run_.values;
    const QString nextSpouse = OuNextSpouse(run_.tree.GetSpouseNames(member), spouse);
    const QString key = nextSpouse.isEmpty() ? nextMember : member + nextSpouse;
    const bool portrait = v.printPortraits && !key.isEmpty() && OuHasPortrait(run_.tree, key);
    const int extra = portrait ? 60 : 0;
    return {OuNextColumnRoom(run_.rx, v.fontFace, v.bodyTextSize, portrait) + v.geometry.frontMargin + 35,
            geo_.foldLimit + extra};
  }
  // The x a side's first block starts from: the fresh side's, or, on the
  // side whose frame drew the branch-name column and whose first block is
  // no generation header (that one stands beside the column by itself: a
  // continued block, a spouse, a member of a generation already headed),
  // as far left of the column's line as a fresh block stands of the frame's
  // inner right rule. The column then has its neighbour, as after a header.
  int FreshSideX() {
    if (run_.state.firstPageState != 1) return geo_.freshX;
    run_.state.firstPageState = 2;
    const A3OuFrameValues& v = run_.frame;
    return geo_.freshX - (v.Right() - 8 - A3OuBranchColumnLeft(v));
  }
  void DrawHeader(int g);
  void Separator() {
    const A3OuLayoutValues& v = run_.values;
    if (v.shortLine) run_.DrawSeparator(cur_.x, v.geometry.topMargin + v.nameBandHeight);
    else run_.DrawSeparator(cur_.x - 5, v.geometry.topMargin - 63);
  }
  QString MemberText(const QString& member) const;
  bool PlacePortrait(const QString& member, const QString& spouse) const;

  A3OuPageRun& run_;
  A3OuBlockCursor& cur_;
  const BlockStyle style_;
  const BlockGeometry geo_;
};

QString BlockPlacer::MemberText(const QString& member) const {
  QString text = run_.Biography(member);
  const struInfo* record = run_.tree.FindMember(member);
  const QString spouses = record && !record->wife.isEmpty() ? record->wife : run_.tree.GetSpouseNames(member);
  if (spouses.isEmpty() && run_.config.m_strWifeList == u"1") {
    if (run_.config.m_strSon == u"1") {
      const QString children = CBookText(run_.tree, run_.config).ComposeChildrenText2(member, {});
      // The biography of a member without spouses already ends its fields
      // with this sentence wherever the field list places the spouse piece:
      // it is said once, not twice.
      if (!SaysAlready(text, BookScriptText(run_.config, children))) text += children;
    }
    CBookText::CloseSentence(text);
  }
  return text;
}

// 打印图形: the member's portrait above his first columns (on a PDF page its
// exported file), a spouse's by its key as on a printer page. True when one
// was placed: the block then stands beside it.
bool BlockPlacer::PlacePortrait(const QString& member, const QString& spouse) const {
  const A3OuLayoutValues& v = run_.values;
  if (!v.printPortraits) return false;
  CPrintRX& rx = run_.rx;
  if (spouse.isEmpty() && rx.outputMode == 1) {
    if (!ExportPortraitFile(run_.tree, member)) return false;
    rx.PdfPlacePhoto(member, cur_.x - 75, v.geometry.topMargin + v.nameBandHeight + 83);
    return true;
  }
  const int left = (cur_.x - 75) * rx.dpi / 72;
  const int top = (v.geometry.topMargin + v.nameBandHeight + 3) * rx.dpi / 72;
  const RECT box{left, top, left + 500, top + 680};
  CDC& dc = *rx.GetDC();
  return spouse.isEmpty() ? DrawMemberPortrait(run_.tree, member, dc, box)
                          : DrawSpousePortrait(run_.tree, member + spouse, dc, box);
}

void BlockPlacer::DrawHeader(int g) {
  A3OuSpreadHeaderPlace place;
  place.x = cur_.x;
  place.generation = g;
  place.firstPageState = run_.state.firstPageState;
  place.openColumn = run_.config.m_nPrintGene == 1;
  place.leftThreshold = geo_.headerThreshold;
  place.glyphHeight = run_.rx.GlyphHeight(int(run_.frame.generationGlyph * 1.2));
  place.text = A3OuGenerationHeaderText(run_.frame, g, run_.tree.GetCachedGenerationName(QString::number(g)),
                                        run_.config.m_strGenerationNameLabel);
  const A3OuSpreadHeader header = A3OuSpreadGenerationHeader(run_.frame, place);
  DrawPageFrame(run_.rx, header.frame, MemberFlowServices());
  run_.state.firstPageState = header.firstPageState;
  cur_.x = header.nextX;
}

void BlockPlacer::Place(const QString& member, const QString& spouse, int generation, bool lastOfGeneration,
                        const QString& nextMember) {
  const bool isSpouse = !spouse.isEmpty();
  const struInfo* stored = run_.tree.FindMember(member);
  const int g = stored ? WToI(stored->gene) : generation;
  A3OuBlock block;
  block.member = member;
  block.spouse = spouse;
  block.form = isSpouse && run_.values.shortLine ? A3OuBlockForm::ShortLine : A3OuBlockForm::Normal;
  block.text = isSpouse ? CMarriageComposer(run_.tree, run_.config).ComposeOuParagraph(member, spouse)
                        : MemberText(member);

  const int allowance = PortraitAllowance(member + spouse);
  FitCheck(g, isSpouse ? 0 : style_.entryShift, isSpouse ? geo_.foldEdge : geo_.xF, allowance);
  if (!isSpouse && g != cur_.headerGeneration) {
    HeaderFitCheck(g, allowance);
    TurnPending();
    DrawHeader(g);
    FitCheck(g, 0, geo_.xF, allowance);
    cur_.headerGeneration = g;
  }
  TurnPending();
  if (cur_.x == 0) cur_.x = FreshSideX();
  const int start = cur_.x;
  const bool portrait = PlacePortrait(member, spouse);
  if (portrait) block.form = A3OuBlockForm::BesidePortrait;

  run_.LogMember(isSpouse ? spouse : member);
  bool turned = false;
  const auto recordFirstPart = [&](int x) {
    if (turned || isSpouse) return;
    run_.RecordPage(member, x < geo_.xF);
  };
  A3OuBlockFlow flow;
  flow.x = cur_.x;
  flow.titleLeft = cur_.titleLeft;
  const A3OuBlockEnd end = DrawA3OuBlockContinued(run_.blocks, block, flow, [&](A3OuBlockFlow& f) {
    recordFirstPart(f.x);
    turned = true;
    cur_.x = f.x;
    // Cut at the fold: the rest goes on on the left half; else on a new side.
    if (f.overflow == 1) cur_.x = geo_.jumpX;
    else PageBreak(g);
    TurnPending();
    // A rest on a fresh side starts from its right edge (0) unless the
    // branch-name column stands there.
    if (cur_.x == 0 && run_.state.firstPageState == 1) cur_.x = FreshSideX();
    f.x = cur_.x;
    f.titleLeft = cur_.titleLeft;
  });
  recordFirstPart(flow.x);
  cur_.x = flow.x;
  cur_.titleLeft = flow.titleLeft;
  // A block beside a portrait is at least as wide as the portrait.
  if (portrait && !turned && cur_.x > start - 80) cur_.x = start - 80;
  if (end == A3OuBlockEnd::Stuck) {
    run_.sequence.AbortCannotFit();
    return;
  }
  const bool spouseColumn = isSpouse && style_.spouseColumnRules && !run_.values.shortLine;
  // The block was placed, so x is where the next may start however far
  // left it lies: with no left margin it may reach the sheet's edge (0) or
  // past it, still a side full at the left limit. A block whose rest went
  // on over the fold or on a fresh side fills that side as any other: the
  // next block's entry test alone, reading x 35 points further right,
  // would let it start left of the frame's inner rule.
  const int x = cur_.x;
  const bool full = x <= geo_.leftLimit + style_.endLimitShift;
  if (turned) {
    if (full) PageBreak(g);
    else if (!(spouseColumn && lastOfGeneration)) Separator();
    return;
  }
  const bool inFold = style_.endFoldInclusive ? geo_.xF <= x && x <= geo_.foldLimit
                                              : geo_.xF < x && x < geo_.foldLimit;
  if (full) {
    PageBreak(g);
  } else if (inFold) {
    cur_.x = geo_.jumpX;
  } else if (isSpouse && style_.measuredSpouseLimits && x <= NextColumn(member, spouse, nextMember).page) {
    PageBreak(g);
  } else if (isSpouse && style_.measuredSpouseLimits && geo_.foldEdge < x &&
             x <= NextColumn(member, spouse, nextMember).fold) {
    cur_.x = geo_.secondLeftX;
  } else if (spouseColumn) {
    const int w = portrait ? 60 : 0;
    if (lastOfGeneration) {
      if (portrait && start - cur_.x < w) cur_.x = start - w - 20;
      return;
    }
    cur_.x = std::min(cur_.x, start - w - 30);
    Separator();
  } else {
    Separator();
  }
}

}  // namespace

void PrintA3OuGenerationPage(A3OuPageRun& run, const PrintRecordMap::Records& members, int generation,
                             A3OuBlockCursor& cursor) {
  BlockPlacer placer(run, cursor, kGenerationStyle);
  const bool spouses = run.config.m_strWifeList == u"1";
  for (const auto& record : members) {
    if (run.Stopped()) return;
    const QString& name = record->name;
    if (run.Hidden(name)) continue;
    placer.Place(name, {}, generation);
    const QStringList names = spouses ? run.tree.GetSpouseNames(name).split(u',', Qt::SkipEmptyParts) : QStringList();
    const bool last = &record == &members.back();
    const QString nextMember = last ? QString() : members[size_t(&record - members.data()) + 1]->name;
    for (qsizetype k = 0; k < names.size() && !run.Stopped(); ++k)
      placer.Place(name, names.at(k), generation, last && k + 1 == names.size(), nextMember);
    if (run.IsStopMember(name)) {
      run.state.stop = 1;
      return;
    }
  }
}

void PrintA3OuFamilyBlock(A3OuPageRun& run, const QString& member, const QString& spouse, A3OuBlockCursor& cursor) {
  BlockPlacer(run, cursor, kFamilyStyle).Place(member, spouse, 0);
}
