// The continuation sheet's frame and the compact layouts' extra sheet. The
// sheet of HouseFrameFixture.h: right edge 1050, fold 520..560, bottom 700.
#include <gtest/gtest.h>

#include "HouseFrameFixture.h"
#include "styles/sujp/HouseFrames.h"

namespace {

QString ContinuationText(const PageFrame& f, const QString& name) {
  const FrameText* t = f.Get<FrameText>(FrameElementName(name));
  return t ? t->text : QStringLiteral("<none>");
}

TEST(HouseContinuationFrame, KeepsTheFoldAndBorderAndNoHeaderColumn) {
  HouseFrameValues v = HouseFixtureValues();
  v.styleChoice = 1;
  const PageFrame f = HouseContinuationFrame(v);
  EXPECT_FALSE(f.Has(FrameElementName("generation column line")));
  EXPECT_FALSE(f.Has(FrameElementName("branch column line")));
  EXPECT_FALSE(f.Has(FrameElementName("label box 1")));
  EXPECT_FALSE(f.Has(FrameElementName("label 1")));
  EXPECT_FALSE(f.Has(FrameElementName("label colour")));
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("top strip right"))->to.x, 1050 - 8);
  // Band rules of 苏式带世系 run to the inner border, none inside the fold.
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("band rule right 4"))->from.x, 560);
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("band rule right 4"))->to.x, 1050 - 8);
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("band rule left 1"))->to.x, 520);
  EXPECT_TRUE(f.Has(FrameElementName("lower fish tail")));
  EXPECT_TRUE(f.Has(FrameElementName("book title")));
  v.styleChoice = 0;
  EXPECT_FALSE(HouseContinuationFrame(v).Has(FrameElementName("band rule right 1")));
}

TEST(HouseContinuationFrame, FoldTextStandsBelowTheVolume) {
  HouseFrameValues v = HouseFixtureValues();
  // The volume's two medium cells, two sizes apart and 2.25 sizes tall,
  // end (2 x 60 + 135) x 72 / 600 = 30.6 points below their top at 335; the
  // flow begins its column 25 points above its y, a point below that foot
  // (the room of 14 points a glyph the frame reckons would reach into it).
  EXPECT_EQ(HouseContinuationFrame(v).Get<FrameText>(FrameElementName("fold text"))->y, 300 + 35 + 31 + 26);
  v.volumeText.clear();
  EXPECT_EQ(HouseContinuationFrame(v).Get<FrameText>(FrameElementName("fold text"))->y, 300 + 61);
  EXPECT_EQ(HouseContinuationFramePdf(v).Get<FrameText>(FrameElementName("fold text"))->y, 300 + 190);
}

TEST(HouseContinuationFrame, PageNumbersOfBothHalvesOrOneASheet) {
  struct Case {
    QString page;
    bool side;
    int counter;
    bool pdf;
    QString right, left;
    int rightY;
  };
  const Case cases[] = {
      // Digits below the frame, two pages a sheet, the lower on the right.
      {"0", false, 1, false, "1", "2", 700 + 10},
      {"0", true, 2, false, "3", "4", 700 + 10},
      // Numerals up the fold: one a sheet, or both halves'.
      {"1", false, 1, false, "一", "<none>", 150},
      {"1", true, 1, false, "一", "二", 150},
      {"1", true, 2, false, "三", "四", 150},
      // The PDF form: one numeral, on both sides with 页码正反面显示.
      {"0", false, 3, true, "三", "<none>", 150},
      {"1", true, 3, true, "三", "三", 150},
  };
  for (const Case& c : cases) {
    HouseFrameValues v = HouseFixtureValues();
    v.page = c.page;
    v.pageSideCheck = c.side;
    v.pageCounter = c.counter;
    const PageFrame f = c.pdf ? HouseContinuationFramePdf(v) : HouseContinuationFrame(v);
    const std::string what = (c.page + QString::number(c.counter) + (c.pdf ? "pdf" : "")).toStdString();
    EXPECT_EQ(ContinuationText(f, "right page number"), c.right) << what;
    EXPECT_EQ(ContinuationText(f, "left page number"), c.left) << what;
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("right page number"))->y, c.rightY) << what;
  }
  // The PDF form's numeral follows 罗马页码 too.
  HouseFrameValues v = HouseFixtureValues();
  v.pageCounter = 10;
  v.romanPageCheck = false;
  EXPECT_EQ(ContinuationText(HouseContinuationFramePdf(v), "right page number"), "一〇");
  EXPECT_EQ(HouseContinuationFramePdf(v).Get<FrameText>(FrameElementName("right page number"))->x, 560 - 25);
}

TEST(HouseContinuationFrame, FishKeyAndNoPageNumber) {
  HouseFrameValues v = HouseFixtureValues();
  v.fish = "1";
  v.page = "1";
  PageFrame f = HouseContinuationFrame(v);
  ASSERT_TRUE(f.Has(FrameElementName("upper fish tail")));
  EXPECT_EQ(f.Get<FrameFill>(FrameElementName("upper fish tail"))->points.at(0).y, 150);
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("right page number"))->y, 150 - 36);
  v.deletePage = true;
  f = HouseContinuationFrame(v);
  EXPECT_TRUE(f.Has(FrameElementName("upper fish tail")));
  EXPECT_FALSE(f.Has(FrameElementName("right page number")) || f.Has(FrameElementName("left page number")));
  // The PDF form has one fish tail and always draws the fold lines over it.
  const PageFrame pdf = HouseContinuationFramePdf(v);
  EXPECT_FALSE(pdf.Has(FrameElementName("upper fish tail")));
  EXPECT_TRUE(pdf.Has(FrameElementName("fold lines again")));
  EXPECT_EQ(pdf.Get<FrameText>(FrameElementName("book title"))->form, FrameText::Form::Vertical);
  v.fish = "2";
  EXPECT_FALSE(HouseContinuationFrame(v).Has(FrameElementName("fold lines again")));
}

TEST(HouseCompactSheet, GoesOnOneColumnInsideTheRightRuleWithItsHeaderWidth) {
  for (const auto& [spacing, width] : {std::pair{20, 60}, std::pair{21, 42}}) {
    HouseFrameValues v = HouseFixtureValues();
    v.columnSpacing = spacing;
    v.pdf = true;  // the printer form on a PDF page too
    const HouseCompactSheet sheet = HouseCompactSheetOf(v);
    EXPECT_EQ(sheet.columnX, 30 + 20 + 1000 - 8 - spacing);
    EXPECT_EQ(sheet.headerWidth, width);
    EXPECT_EQ(HouseHeaderWidth(HouseFrameKind::Compact, v), width);
    EXPECT_EQ(sheet.frame.Names(), HouseContinuationFrame(v).Names());
  }
}

}  // namespace
