// The page-full handling of the A3 Su-style book on a recording printer
// sheet: a carried text that no fresh book page shortens stops the run with
// its message instead of riding along from sheet to sheet, printed nowhere.
#include "SuLayoutPage.h"
#include "styles/a3su/A3SuPolicies.h"
#include "vertical/SuPageFull.h"

namespace {

class A3SuPageFull : public SuLayoutPage {
 protected:
  A3SuPageFull() {
    // A spread: the sheet's right half first, then its left half.
    g.foldCentre = 280;
  }
};

TEST_F(A3SuPageFull, ACarriedTextThatNoFreshHalfShortensStopsTheRun) {
  LayOutOrder();
  SuLayoutContext& c = Context(1);
  SuLayoutPolicies policies = A3SuLayoutPolicies(c, true, {}, {});
  // Whatever it is given, the column places nothing and hands the text back.
  int drawn = 0;
  policies.pageFull.drawCarriedBy = [&drawn](const SuColumnInput& in, SuColumnState& state, const TreeItem*) {
    ++drawn;
    state.carry = in.text.mid(2);
    state.overflow = true;
  };
  CSuPageFull pageFull(c, policies.pageFull);
  SuBlockState block;
  block.blockStart = 1;
  SuBands<QString> carried;
  carried[1] = QStringLiteral("很长的文字");
  int x = 0;
  rs.Clear();
  for (int turn = 0; turn < 3 && !run->sequence.aborted; ++turn)
    pageFull.Flush(block, carried, QStringLiteral("子一"), 2, x);
  EXPECT_TRUE(run->sequence.aborted);
  EXPECT_EQ(run->sequence.abortMessage, QStringLiteral("内容无法排入页面，打印已停止！"));
  // The left half of the sheet and one further sheet tried it, no more.
  EXPECT_EQ(drawn, 2);
  EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), 1u);
}

// A text that the fresh half shortens goes on as long as it needs.
TEST_F(A3SuPageFull, ACarriedTextThatShrinksGoesOn) {
  LayOutOrder();
  SuLayoutContext& c = Context(1);
  SuLayoutPolicies policies = A3SuLayoutPolicies(c, true, {}, {});
  policies.pageFull.drawCarriedBy = [](const SuColumnInput& in, SuColumnState& state, const TreeItem*) {
    state.carry = in.text.mid(3);
    state.overflow = !state.carry.isEmpty();
  };
  CSuPageFull pageFull(c, policies.pageFull);
  SuBlockState block;
  block.blockStart = 1;
  SuBands<QString> carried;
  carried[1] = QStringLiteral("很长的文字");
  int x = 0;
  for (int turn = 0; turn < 6 && !carried[1].isEmpty(); ++turn)
    pageFull.Flush(block, carried, QStringLiteral("子一"), 2, x);
  EXPECT_FALSE(run->sequence.aborted);
  EXPECT_TRUE(carried[1].isEmpty());
}

}  // namespace
