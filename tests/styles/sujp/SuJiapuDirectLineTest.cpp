// The direct line of the printing-house book on a recording printer: where
// each block of the line starts, and where its members stand.
#include "SuJiapuPlacementPage.h"
#include "booktext/PrintRecord.h"
#include "styles/sujp/SuJiapuBookRun.h"
#include "styles/sujp/SuJiapuDirectLine.h"

namespace {

class SuJiapuDirectLineTest : public SuJiapuPlacementPage {
 protected:
  // The line of `last`世 back to generation `first`, as the run collects it.
  void Collect(int first, int last) {
    Line(last);
    for (int g = first; g <= last; ++g) line.AddMemberOfItem(family.tree, Item(Gen(g)));
    v.startGene = first;
    v.endGene = last;
  }
  void LayOut(int b, int last) {
    setup->line = &line;
    LayOutSuJiapuDirectLine(setup, line.Generation(b), {b, last});
  }
  std::vector<std::pair<QString, int>> Columns() const {
    std::vector<std::pair<QString, int>> out;
    for (const Column& c : drawn) out.emplace_back(c.name, c.x);
    return out;
  }

  PrintRecordMap line;
};

TEST_F(SuJiapuDirectLineTest, TwelveGenerationsFromNineOnOneSheetInThreeBlocks) {
  Collect(9, 20);
  const std::vector<int> calls = SuJiapuDirectLineCalls({9, 20});
  ASSERT_EQ(calls, (std::vector<int>{9, 14, 19}));
  Setup(0);
  for (const int b : calls) LayOut(b, 20);
  // The first sheet of the print: 1042 - header 60 - 60 - 15. Each later
  // block goes on 49 left of the lead the block before left, behind its
  // header columns, one step further left.
  std::vector<std::pair<QString, int>> expected;
  for (int g = 9; g <= 20; ++g) expected.emplace_back(Gen(g), g < 14 ? 907 : g < 19 ? 798 : 689);
  EXPECT_EQ(Columns(), expected);
  EXPECT_EQ(frames, std::vector<SuJiapuFrame>{SuJiapuFrame::FirstPage});
  EXPECT_EQ(headerColumnsX, (std::vector<int>{828, 719}));
  EXPECT_EQ(run->sequence.pageCounter, 1);
  EXPECT_EQ(currentX, 659);
  EXPECT_FALSE(lastPageEnded);
}

TEST_F(SuJiapuDirectLineTest, ALineOfFiveEndsOnItsOwnSheetRow) {
  Collect(8, 12);
  ASSERT_EQ(SuJiapuDirectLineCalls({8, 12}), std::vector<int>{8});
  Setup(0);
  LayOut(8, 12);
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn.back().name, Gen(12));
  // The selected member ends the line: nothing is placed below him.
  EXPECT_EQ(run->sequence.pageCounter, 1);
}

TEST_F(SuJiapuDirectLineTest, TheNextBlockStartsWhereThePreviousLeftItsLead) {
  // The lead the previous block handed on -> the first member's column.
  // FR = 560: from pageLeft + 108 to FR, and from FR + 100, 49 left of the
  // lead; just right of the fold band 45 left of FL = 520; further left a
  // new sheet with the generation frame (1042 - 60 - 15). Behind the
  // header columns the column is one step left of the start.
  const struct {
    int lead;
    int column;
    bool newSheet;
  } cases[] = {{0, 967, true},    {137, 967, true}, {138, 59, false}, {560, 481, false},
               {561, 445, false}, {659, 445, false}, {660, 581, false}};
  Collect(1, 10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lead);
    drawn.clear();
    frames.clear();
    Setup(1);
    currentX = c.lead;
    LayOut(6, 10);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().x, c.column);
    EXPECT_EQ(frames.size(), c.newSheet ? 1u : 0u);
    if (c.newSheet) {
      EXPECT_EQ(frames.front(), SuJiapuFrame::Generation);
    }
  }
}

TEST_F(SuJiapuDirectLineTest, ATextCarriedInTheFifthRowGoesOnANewSheet) {
  Collect(1, 5);
  Setup(0);
  overflowAt[Gen(3)] = {2, QStringLiteral("余")};
  LayOut(1, 5);
  // The break waits for the block's last row, then the carried text stands
  // at the right edge of the new sheet in its own row (3世's: row 3).
  EXPECT_EQ(frames, (std::vector<SuJiapuFrame>{SuJiapuFrame::FirstPage, SuJiapuFrame::Continuation}));
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[5].text, QStringLiteral("[]余"));
  EXPECT_EQ(drawn[5].x, 1012);
  EXPECT_EQ(drawn[5].y, 270);
}

}  // namespace
