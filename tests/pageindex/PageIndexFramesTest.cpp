// The frames of the page-number output as element lists: which variant a
// page gets, the page text by face and start page, and the places the
// variants move their pieces to.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "booktext/BookText.h"
#include "pageindex/PageIndexFrames.h"
#include "pageindex/PageIndexSheetFrame.h"
#include "store/TreeListData.h"

namespace {

using namespace frame_element;

class PageIndexFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    tree.Config().m_strPageNumerals = QStringLiteral("0");
    BookFrameValues& v = in.book;
    v.geometry.frontMargin = 31;
    v.geometry.backMargin = 48;
    v.geometry.topMargin = 99;
    v.geometry.frameWidth = 459;
    v.geometry.frameBottom = 773;
    v.fishTailY = 166;
    v.hallNameY = 667;
    v.addressY = 79;
    v.bookTitle = QStringLiteral("陈氏宗谱");
    v.volume = QStringLiteral("卷一");
    v.frontDate = QStringLiteral("二〇二六年");
    v.hallName = QStringLiteral("颍川堂");
    v.address = QStringLiteral("福建");
    v.lineOut = 20;
    v.lineInter = 5;
    v.dateGlyph = 75;
    v.dateFont = QStringLiteral("楷体");
  }
  PageIndexFrame Frame(int counter) {
    const CBookText text(tree, tree.Config());
    return PageIndexFrameFor(in, text, counter);
  }

  TempWorkingFolder folder;
  CTreeListData tree;
  PageIndexFrameInputs in;
};

// The first page of a run shows 起始页码 whichever side it begins on; the
// horizontal frame counts from the counter alone.
TEST_F(PageIndexFramesTest, ThePageTextFollowsTheFaceAndTheStartPage) {
  const struct {
    bool frontSide;
    int outputMode, counter;
    const char *kind, *page;
  } cases[] = {{true, 0, 1, "front", "5"},  {false, 0, 2, "back", "5"},          {false, 0, 3, "front", "6"},
               {true, 1, 2, "back-boxed", "6"}, {false, 2, 2, "back-horizontal", "6"}, {true, 2, 1, "front-horizontal", "5"}};
  in.startPage = 5;
  for (const auto& c : cases) {
    in.frontSide = c.frontSide;
    in.outputMode = c.outputMode;
    const PageIndexFrame f = Frame(c.counter);
    EXPECT_EQ(f.kind, c.kind) << c.counter;
    EXPECT_EQ(f.pageText, c.page) << c.kind;
    const FrameText* foot = f.frame.Get<FrameText>(kFootPageNumber);
    ASSERT_NE(foot, nullptr) << c.kind;
    EXPECT_EQ(foot->text, c.page) << c.kind;
  }
  // Under 不打印页码 the standard frame shows no number, and names none.
  in.book.noPageNumber = true;
  in.outputMode = 0;
  EXPECT_FALSE(Frame(1).frame.Has(kFootPageNumber));
  EXPECT_TRUE(Frame(1).pageText.isEmpty());
}

// The PDF frame serves every output mode; the brief-lineage frame writes
// its page number up the fold strip in Chinese digits.
TEST_F(PageIndexFramesTest, PdfAndBriefLineageOverrideTheMode) {
  in.outputMode = 1;
  in.pdf = true;
  EXPECT_EQ(Frame(1).kind, "front-pdf");
  in.pdf = false;
  in.outputMode = 0;
  in.briefLineage = true;
  in.startPage = 12;
  in.frontSide = false;
  const PageIndexFrame brief = Frame(2);
  EXPECT_EQ(brief.kind, "back-brief");
  EXPECT_EQ(brief.pageText, "一二");
  ASSERT_TRUE(brief.frame.Has(kFoldPageNumber));
  EXPECT_FALSE(brief.frame.Has(kFootPageNumber));
  // The brief-lineage address is in the face in force.
  EXPECT_TRUE(brief.frame.Get<FrameText>(kAddress)->face.isEmpty());
}

// The standard frame: the fold line 10 points short of the outer rules at
// both ends, the address beside the outer side in the date face, the
// volume before the date, no header rule.
TEST_F(PageIndexFramesTest, TheStandardFrameIsTheBookFrameEdited) {
  const PageIndexFrame front = Frame(1);
  const FrameLine* fold = front.frame.Get<FrameLine>(kFoldLine);
  ASSERT_NE(fold, nullptr);
  EXPECT_EQ(fold->from.x, 31 + 30);
  EXPECT_EQ(fold->from.y, 99 - 61);
  EXPECT_EQ(fold->to.y, 773 - 11);
  EXPECT_FALSE(front.frame.Has(kHeaderRule));
  const FrameText* address = front.frame.Get<FrameText>(kAddress);
  EXPECT_EQ(address->x, 31 + 459 + 25);
  EXPECT_EQ(address->face, "楷体");
  // The volume begins below the upper fish tail's point, 28 points down.
  EXPECT_EQ(front.frame.Get<FrameText>(kVolume)->y, 166 + 28);
  const PageIndexFrame back = Frame(2);
  EXPECT_EQ(back.frame.Get<FrameLine>(kFoldLine)->from.x, 48 + 459 - 10);
  EXPECT_EQ(back.frame.Get<FrameText>(kHallName)->y, 667);
}

TEST_F(PageIndexFramesTest, PdfFramePlacesItsPieces) {
  in.pdf = true;
  in.book.chineseDigits = true;
  tree.Config().m_strPageNumerals = QStringLiteral("1");
  const PageIndexFrame f = Frame(1);
  EXPECT_EQ(f.frame.Get<FrameText>(kHallName)->y, 667 + 30);
  EXPECT_EQ(f.frame.Get<FrameText>(kVolume)->y, 166 + 65);
  // Chinese digits follow the date in its column; no foot number.
  EXPECT_EQ(f.frame.Get<FrameText>(kDate)->text, "二〇二六年 一");
  EXPECT_FALSE(f.frame.Has(kFootPageNumber));
  const FramePolyline* outer = f.frame.Get<FramePolyline>(kOuterFrame);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->width, 20);
  EXPECT_EQ(outer->points.front().x, 31);
}

// With two fish tails the boxed frame leaves its fold strip empty but
// keeps the double frame and the page number.
TEST_F(PageIndexFramesTest, BoxedFrameWithTwoFishTailsKeepsItsStripEmpty) {
  in.outputMode = 1;
  in.book.doubleFish = false;
  EXPECT_TRUE(Frame(1).frame.Has(FrameElementName("title box")));
  in.book.doubleFish = true;
  const PageIndexFrame f = Frame(1);
  EXPECT_FALSE(f.frame.Has(FrameElementName("title box")));
  EXPECT_FALSE(f.frame.Has(kBookTitle));
  EXPECT_TRUE(f.frame.Has(kOuterLeftLine));
  EXPECT_TRUE(f.frame.Has(kFootPageNumber));
}

// A sheet shows its two pages' numbers below the frame, or in Chinese
// numerals the sheet's number alone when only one side is numbered.
TEST_F(PageIndexFramesTest, ASheetNumbersItsTwoPages) {
  PageIndexSheetInputs sheet;
  sheet.page = in;
  sheet.page.startPage = 1;
  const CBookText text(tree, tree.Config());
  const PageIndexFrame first = PageIndexSheetFrameFor(sheet, text, 1);
  EXPECT_EQ(first.kind, "sheet");
  EXPECT_EQ(first.pageText, "1/2");
  EXPECT_EQ(PageIndexSheetFrameFor(sheet, text, 2).pageText, "3/4");
  sheet.page.book.chineseDigits = true;
  sheet.bothPageNumbers = false;
  EXPECT_EQ(PageIndexSheetFrameFor(sheet, text, 1).pageText, "一");
  sheet.page.book.noPageNumber = true;
  EXPECT_TRUE(PageIndexSheetFrameFor(sheet, text, 1).pageText.isEmpty());
}

}  // namespace
