// The page break and the jump to the left half of the folded sheet, and the
// bound on their exchange, on a recording printer.
#include "SuJiapuPlacementPage.h"
#include "print/PrintRX.h"
#include "vertical/SuPageFull.h"
#include "styles/sujp/SuJiapuPageFull.h"

namespace {

using Step = SuPageFullPolicy::Step;

class SuJiapuPageFullTest : public SuJiapuPlacementPage {
 protected:
  void SetUp() override {
    SuJiapuPlacementPage::SetUp();
    Line(3);
  }
  // One exchange from `first` with the block of generations 1-5 after 3世.
  void Flush(Step first, bool directLine = false) {
    CSuPageFull pageFull(*context, directLine ? MakeSuJiapuDirectLinePageFullPolicy(setup) : MakeSuJiapuPageFullPolicy(setup));
    block.blockStart = block.lastGeneration = 1;
    x = 700;
    pageFull.Exchange(first, block, carried, Gen(3), 3, x);
  }
  int Pages() const { return int(rs.Calls(QStringLiteral("begin-page")).size()); }

  SuBlockState block;
  SuBands<QString> carried;
  int x = 0;
};

TEST_F(SuJiapuPageFullTest, APageBreakWithNothingCarriedStartsEveryRowAtTheRightEdge) {
  for (const bool compact : {false, true}) {
    SCOPED_TRACE(compact);
    v.compactGenerationCheck = compact;
    Setup(1);
    frames.clear();
    Flush(Step::Page);
    // rightLimit + 30 + 35, less the centring offset with 世代紧凑:
    // (30 + 2 x 1 - glyph) / 2, the half width 482 leaving 2 past 16 steps.
    const int offset = compact ? (30 + 2 - rs.surface.GlyphWidth(20)) / 2 : 0;
    const int last = 1050 - offset;
    EXPECT_EQ(block.cursors, (SuBands<int>{last, last, last, last, last}));
    EXPECT_EQ(block.leftmostX, 985);
    EXPECT_EQ(block.columnX, 1014);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(run->page.bandPageStart, (SuBands<int>{1054, 1054, 1054, 1054, 1054}));
    EXPECT_EQ(frames, std::vector<SuJiapuFrame>{SuJiapuFrame::Continuation});
    EXPECT_EQ(run->sequence.pageCounter, 2);
    // The next brother stands one step left of the fresh band: rightLimit + 35.
    EXPECT_EQ(run->page.folded.ClampToBand(2, block.cursors), 1020 - offset);
    EXPECT_FALSE(run->sequence.aborted);
  }
}

TEST_F(SuJiapuPageFullTest, AJumpToTheLeftHalfSetsTheCarriedTextsLeftOfTheFold) {
  Setup(1);
  carried[1] = QStringLiteral("余");
  Flush(Step::Half);
  // From E = 517 one step left, in row 2 (text top 60 + 100 + 35, less 25).
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, QStringLiteral("[]余"));
  EXPECT_EQ(drawn[0].x, 487);
  EXPECT_EQ(drawn[0].y, 170);
  EXPECT_EQ(block.cursors, (SuBands<int>{517, 457, 517, 517, 517}));
  EXPECT_EQ(block.leftmostX, 457);
  EXPECT_TRUE(setup->state->halfPageStarted);
  EXPECT_EQ(run->page.bandPageStart, (SuBands<int>{532, 532, 532, 532, 532}));
  // The sheet stays open; no page break follows.
  EXPECT_EQ(Pages(), 0);
  EXPECT_TRUE(frames.empty());
}

TEST_F(SuJiapuPageFullTest, ATextThatNeverFitsStopsTheRunInsteadOfTurningSheetsForEver) {
  for (const bool directLine : {false, true}) {
    SCOPED_TRACE(directLine);
    Setup(1);
    rs.Clear();
    carriedNeverFits = true;
    carried = {};
    carried[0] = QStringLiteral("长文");
    Flush(Step::Page, directLine);
    EXPECT_TRUE(run->sequence.aborted);
    EXPECT_EQ(run->sequence.abortMessage, QStringLiteral("内容无法排入页面，打印已停止！"));
    // The break and the jump that placed nothing; no further sheet.
    EXPECT_EQ(Pages(), 1);
    EXPECT_EQ(carried[0], QStringLiteral("长文"));
  }
}

TEST_F(SuJiapuPageFullTest, ALongCarriedTextAlternatesBreakAndJumpUntilItIsUsedUp) {
  // Each part placed shortens the text: the break fills the right half,
  // the jump the left, a further break takes the last part.
  Setup(1);
  int parts = 0;
  setup->flow = [&](int fx, int, const QString& text, QString& rest, int& state) {
    ++parts;
    rest = text.mid(4);
    state = rest.isEmpty() ? 0 : 1;
    return rest.isEmpty() ? fx - 30 : 530;
  };
  carried[2] = QStringLiteral("一二三四五六");
  Flush(Step::Page);
  EXPECT_FALSE(run->sequence.aborted);
  EXPECT_EQ(parts, 3);
  EXPECT_EQ(Pages(), 2);
  EXPECT_TRUE(carried[2].isEmpty());
}

}  // namespace
