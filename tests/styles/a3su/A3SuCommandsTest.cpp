// The four commands of the A3 Su-style form side by side, and the
// generation blocks each style walks.
#include <gtest/gtest.h>

#include "styles/a3su/A3SuCommands.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuLayoutValues.h"

namespace {

// The print pair and the typeset pair differ in opposite ways: printing needs recorded pages and
// resets the index number, while a typeset pass does neither and deletes the page table in every
// style.
TEST(A3SuCommands, EachCommandTakesItsOwnSteps) {
  const struct {
    int command;
    bool branch, typeset, needsRecord, resetsIndex, deletesAlways, deletesInBiography, hint;
    const char* done;
  } cases[] = {{kA3SuPrintContinuous, false, false, true, true, false, true, true, ""},
               {kA3SuPrintBranch, true, false, true, true, false, true, true, ""},
               {kA3SuTypesetBranch, true, true, false, false, true, false, false, "排版成功，请重新打开打印窗口 ！ "},
               {kA3SuTypesetContinuous, false, true, false, false, true, false, false,
                "排版成功，请重新打开打印窗口 ！ "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const A3SuCommandSteps s = A3SuStepsOf(c.command);
    EXPECT_TRUE(s.known);
    EXPECT_EQ(s.branch, c.branch);
    // There is no column of its own for this flag: a selection is needed exactly when the command
    // works on a branch.
    EXPECT_EQ(s.needsSelection, c.branch);
    EXPECT_EQ(s.typesetPass, c.typeset);
    EXPECT_EQ(s.needsRecordedPages, c.needsRecord);
    EXPECT_EQ(s.resetsIndexNumber, c.resetsIndex);
    EXPECT_EQ(s.deletesPageTableAlways, c.deletesAlways);
    EXPECT_EQ(s.deletesPageTableInBiography, c.deletesInBiography);
    EXPECT_EQ(s.showsStatusHint, c.hint);
    // Compared whole, so the spaces around the closing mark count; the print commands must leave
    // the message empty.
    EXPECT_EQ(s.doneMessage, QString::fromUtf8(c.done));
  }
  // A control id outside the four commands must come back as not known.
  EXPECT_FALSE(A3SuStepsOf(kA3SuAddPreset).known);
}

TEST(A3SuCommands, TheBiographyStyleWalksDisjointBlocksTheSmallFiveOverlappingOnes) {
  const struct {
    int start, end;
    bool biography;
    // Blocks hold at most five generations and the last is cut at the end: 1 to 9 gives 6-9 after
    // 1-5 in the biography style, but 5-9 otherwise, repeating generation 5. A reversed range, 7
    // to 3, still yields one block, unchanged.
    std::vector<SuBlock> blocks;
  } cases[] = {{1, 9, true, {{1, 5}, {6, 9}}},
               {1, 9, false, {{1, 5}, {5, 9}}},
               {1, 12, false, {{1, 5}, {5, 9}, {9, 12}}},
               {1, 5, true, {{1, 5}}},
               {7, 3, true, {{7, 3}}}};
  for (const auto& c : cases) {
    A3SuLayoutValues v;
    v.startGeneration = c.start;
    v.endGeneration = c.end;
    v.biographyStyle = c.biography;
    EXPECT_EQ(A3SuBlocks(v), c.blocks) << c.start << "-" << c.end << " " << c.biography;
  }
}

}  // namespace
