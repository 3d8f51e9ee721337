// The page-number form's paper radios on a new folder's form: the A3
// sheet's 普通设置 it opens on gives way to the A4 page's when 双面(a4纸张)
// is chosen, so 打印页码 does not lay A4 pages out on the A3 frame; values
// the user typed stay; the headings typed move the fish tail and the hall
// name as far as they need.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "pageindex/NewFolderPrintKeys.h"
#include "pageindex/PageIndexControls.h"
#include "pageindex/PageIndexPresets.h"
#include "pageindex/PageIndexSettings.h"
#include "platform/NumberParse.h"
#include "store/TreeListData.h"

namespace {

class PageIndexPaperChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteNewFolderPrintKeys());
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("林氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("林氏"), tree.OpenOptions()));
    form.tree = &tree;
    form.LoadForm();
    ASSERT_EQ(form.PaperChoice(), 1) << "a new folder's form opens on the A3 sheet";
    messages.clear();
  }
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  PageIndexSettings form;
};

TEST_F(PageIndexPaperChoice, TheOtherPapersPresetGivesWayWhenUntouched) {
  const QString a3Width = form.form.Text(kPageWidth);
  ASSERT_TRUE(ChoosePageIndexPaper(form, 0));
  EXPECT_EQ(form.PaperChoice(), 0);
  EXPECT_EQ(form.form.Text(kPageWidth), QStringLiteral("178"));
  EXPECT_EQ(form.form.Text(kPageHeight), QStringLiteral("273"));
  // And back: the A4 preset, untouched, gives way to the A3 sheet's.
  ASSERT_TRUE(ChoosePageIndexPaper(form, 1));
  EXPECT_EQ(form.form.Text(kPageWidth), a3Width);
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(PageIndexPaperChoice, ValuesTheUserTypedStay) {
  form.form.SetText(kPageWidth, QStringLiteral("300"));
  ASSERT_TRUE(ChoosePageIndexPaper(form, 0));
  EXPECT_EQ(form.PaperChoice(), 0);
  EXPECT_EQ(form.form.Text(kPageWidth), QStringLiteral("300"));
}

// The headings typed after the form opened: the run's layout moves the
// hall name up and the fish tail down as far as 普通设置 would place them for
// these headings, so neither is cut by the frame nor set off the sheet.
TEST_F(PageIndexPaperChoice, TheTypedHeadingsMoveTheFishTailAndTheHallName) {
  const int fishBefore = WToI(form.form.Text(kPageFishTailPos));
  const int hallBefore = WToI(form.form.Text(kPageHallNamePos));
  form.form.SetText(kPageBookName, QStringLiteral("林氏族谱"));
  form.form.SetText(kPageHallName, QStringLiteral("西河堂"));
  ASSERT_TRUE(form.ReadLayoutSettings(600));
  EXPECT_GT(WToI(form.form.Text(kPageFishTailPos)), fishBefore);
  EXPECT_LT(WToI(form.form.Text(kPageHallNamePos)), hallBefore);
}

// The sheet sets the book name where the typed top margin and book-name
// position put it; set lower than the A3 sheet's 普通设置 puts it, the fish
// tail goes down as far, so the name does not run over it onto the volume.
TEST_F(PageIndexPaperChoice, ALowerBookNameTakesTheFishTailDown) {
  form.form.SetText(kPageBookName, QStringLiteral("林氏族谱"));
  ASSERT_TRUE(form.ReadLayoutSettings(600));
  const int fishAtPreset = WToI(form.form.Text(kPageFishTailPos));
  const int nameAtPreset = WToI(form.form.Text(kPageTopMargin)) + WToI(form.form.Text(kPageBookNamePos));
  form.form.SetText(kPageTopMargin, QStringLiteral("35"));
  form.form.SetText(kPageBookNamePos, QStringLiteral("-8"));
  ASSERT_TRUE(form.ReadLayoutSettings(600));
  const int lowered = 35 - 8 - nameAtPreset;
  ASSERT_GT(lowered, 10);
  EXPECT_GE(WToI(form.form.Text(kPageFishTailPos)), fishAtPreset + lowered - 1);
}

}  // namespace
