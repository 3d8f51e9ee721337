// The generation header strips drawn away from the sheet's right edge. The
// sheet of the frames' tests: fold band 520 to 560, S 60.
#include <gtest/gtest.h>

#include "styles/sujp/HouseHeaderColumns.h"

namespace {

HouseFrameValues StripValues() {
  HouseFrameValues v;
  v.geometry.frontMargin = 30;
  v.geometry.frameWidth = 1000;
  v.geometry.topMargin = 100;
  v.geometry.frameBottom = 700;
  v.fishWidth = 20;
  v.columnSpacing = 20;
  v.lineInter = 125;
  v.geneWidth = 10;
  v.geneFontWidth = 208;
  v.generationLabel = [](int n) { return QStringLiteral(" %1世 ").arg(n); };
  return v;
}

std::vector<int> LineXs(const PageFrame& f) {
  std::vector<int> xs;
  for (const FrameElement& e : f.Elements())
    if (const FrameLine* l = std::get_if<FrameLine>(&e.shape); l && l->stroke == FrameLine::Stroke::Pen)
      xs.push_back(l->from.x);
  return xs;
}

TEST(HouseHeaderColumns, TheCompactStripMovesAgainstTheFoldBandWhenWithinTenPoints) {
  struct Case {
    int x;
    int boxLeft;
    std::vector<int> lines;
    int xAfter;
  };
  const Case cases[] = {
      {560 + 60, 560 - 60 + 15 + 60, {560, 620}, 620},  // strip's left edge on the band: case C
      {560 + 60 + 5, 560 + 15, {620}, 520 + 60},         // case A: moved 5 left
      {520, 520 - 60 + 15, {460, 520}, 520},             // case C: ends on the band's edge
      {519, 520 - 60 + 15, {460}, 520},                  // case B: moved 1 right
  };
  for (const Case& c : cases) {
    const HouseHeaderStrip s = HouseGenerationHeaderColumnsCompact(StripValues(), 1, c.x);
    EXPECT_EQ(s.headerWidth, 60);
    EXPECT_EQ(s.x, c.xAfter) << c.x;
    EXPECT_EQ(LineXs(s.frame), c.lines) << c.x;
    EXPECT_EQ(s.frame.Get<FrameBox>(FrameElementName("label box fill 1"))->rect.left, c.boxLeft) << c.x;
  }
}

TEST(HouseHeaderColumns, TheTotalStripsLabelTheTotalGenerations) {
  HouseFrameValues v = StripValues();
  v.totalGenerationCheck = true;
  v.totalOffset = 20;
  v.totalHeading = "总";
  // Against the band: two columns of 60, the heading before the padded
  // label (its blank kept), the labels at two thirds of the size.
  HouseHeaderStrip s = HouseGenerationHeaderColumns(v, 3);
  EXPECT_EQ(s.headerWidth, 120);
  EXPECT_EQ(LineXs(s.frame), (std::vector<int>{400, 460, 520}));
  EXPECT_EQ(s.frame.Get<FrameText>(FrameElementName("total label 1"))->text, "总 23世");
  EXPECT_EQ(s.frame.Get<FrameText>(FrameElementName("total label 1"))->w, 138);
  EXPECT_EQ(s.frame.Get<FrameText>(FrameElementName("label 1"))->text, "3世");
  // At the caller's x, never moved: the label trimmed before the heading.
  v.totalSimpleCheck = true;
  s = HouseGenerationHeaderColumnsCompact(v, 3, 800);
  EXPECT_EQ(s.x, 800);
  EXPECT_EQ(s.headerWidth, 120);
  EXPECT_EQ(s.frame.Get<FrameText>(FrameElementName("total label 1"))->text, "总23世");
  EXPECT_FALSE(s.frame.Has(FrameElementName("total label box fill 1")));
  EXPECT_TRUE(s.frame.Has(FrameElementName("label box fill 1")));
}

TEST(HouseHeaderColumns, SeparatorsAreClearedInTheStripAndDirectDrawsBoxesOnly) {
  HouseFrameValues v = StripValues();
  v.styleChoice = 1;
  const HouseHeaderStrip s = HouseGenerationHeaderColumns(v, 1);
  const FrameLine* clear = s.frame.Get<FrameLine>(FrameElementName("strip clear 1"));
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->stroke, FrameLine::Stroke::White);
  EXPECT_EQ(clear->from.x, 460);
  EXPECT_EQ(clear->to.x, 520);
  const HouseHeaderStrip direct = HouseGenerationHeaderColumnsDirect(v, 1, 300);
  EXPECT_EQ(direct.headerWidth, -1);
  EXPECT_TRUE(LineXs(direct.frame).empty());
  EXPECT_EQ(direct.frame.Get<FrameBox>(FrameElementName("label box fill 1"))->rect.left, 300);
  v.hideGenerations = true;
  EXPECT_FALSE(HouseGenerationHeaderColumnsDirect(v, 1, 300).frame.Has(FrameElementName("label 1")));
}

}  // namespace
