// The plain Su style's three frames. The sheet of HouseFrameFixture.h:
// left 30, right edge 1050, top 100, bottom 700, column step S 20, fold
// 520..560, fish tail at 300, hall name at 150.
#include <gtest/gtest.h>

#include <tuple>

#include "HouseFrameFixture.h"
#include "styles/sujp/HouseFrames.h"

namespace {

QStringList PlainLabels(const PageFrame& f) {
  QStringList labels;
  for (int k = 1; k <= 5; ++k) {
    const FrameText* t = f.Get<FrameText>(FrameElementName(QStringLiteral("label %1").arg(k)));
    labels << (t ? t->text : QStringLiteral("<none>"));
  }
  return labels;
}

// The number passed to the frame is the generation of label 1, and each later label adds one. Up
// to ten the label carries 第; from eleven it drops it, so every label here stays three glyphs
// long. A block starting at 9 crosses that change between its second and third labels.
TEST(HousePlainFrames, LabelTheBlocksGenerationsWithTheGenerationWord) {
  HouseFrameValues v = HouseFixtureValues();
  EXPECT_EQ(PlainLabels(HousePlainFrame(v, 1)), QStringList({"第一世", "第二世", "第三世", "第四世", "第五世"}));
  EXPECT_EQ(PlainLabels(HousePlainFrame2(v, 9)), QStringList({"第九世", "第十世", "十一世", "十二世", "十三世"}));
  EXPECT_EQ(PlainLabels(HousePlainFrame2(v, 11)), QStringList({"十一世", "十二世", "十三世", "十四世", "十五世"}));
  v.generationWord = "代";
  EXPECT_EQ(PlainLabels(HousePlainFrame(v, 3)).first(), "第三代");
  // A PDF page says 世 whatever the word.
  EXPECT_EQ(PlainLabels(HousePlainFramePdf(v, 3)).first(), "第三世");
  // Hiding the generations takes away only the words: the boxes are still drawn, so the strip
  // looks the same but empty.
  v.hideGenerations = true;
  const PageFrame hidden = HousePlainFrame2(v, 3);
  EXPECT_TRUE(hidden.Has(FrameElementName("label box fill 5")));
  EXPECT_FALSE(hidden.Has(FrameElementName("label 1")));
}

// Worked on the fixture with S = 20 and the right edge at 1050. The opening sheet's boxes stand at
// 900 to 920, far enough in to leave room for the branch and lineage strips, while a block sheet's
// boxes start at 1008, next to the border.
TEST(HousePlainFrames, BoxesStandInTheirStripAndTheLayoutKeepsItsWidth) {
  const HouseFrameValues v = HouseFixtureValues();
  const PageFrame opening = HousePlainFrame(v, 1);
  const FrameBox* fill = opening.Get<FrameBox>(FrameElementName("label box fill 1"));
  ASSERT_NE(fill, nullptr);
  // xB = xR - 8S + 10; Y0 = T + 20, less the upward shift 10.
  EXPECT_EQ(fill->rect.left, 1050 - 160 + 10);
  // A box is one column step wide, and its outline starts 5 points further left than its fill, at
  // 895. The corner differs by box: 65 on the first, 100 on the third.
  EXPECT_EQ(fill->rect.right, 1050 - 160 + 10 + 20);
  EXPECT_EQ(fill->rect.top, 110);
  EXPECT_EQ(fill->rect.bottom, 110 + 87);
  EXPECT_EQ(fill->corner, 65);
  EXPECT_EQ(opening.Get<FrameBox>(FrameElementName("label box fill 3"))->corner, 100);
  EXPECT_EQ(opening.Get<FrameBox>(FrameElementName("label box 1"))->rect.left, 1050 - 160 + 10 - 5);
  EXPECT_EQ(opening.Get<FrameText>(FrameElementName("label 1"))->form, FrameText::Form::CellStep);
  // Three glyphs of 208 x 216 / 600 = 74: 222 high in an 87-point box.
  EXPECT_EQ(opening.Get<FrameText>(FrameElementName("label 1"))->y, 110 + (87 - 222) / 2);
  // The width told to the layout must cover the strips drawn: six steps, 120, for the opening
  // sheet, and three, 60, for a block sheet. The continuation has no strip and gives -1.
  EXPECT_EQ(HouseHeaderWidth(HouseFrameKind::Plain, v), 120);

  const PageFrame block = HousePlainFrame2(v, 6);
  EXPECT_EQ(block.Get<FrameBox>(FrameElementName("label box fill 1"))->rect.left, 1050 - 40 - 2);
  EXPECT_EQ(block.Get<FrameLine>(FrameElementName("strip rule"))->from.x, 1050 - 60 + 4);
  EXPECT_EQ(block.Get<FrameLine>(FrameElementName("strip rule"))->from.y, 90);
  EXPECT_EQ(HouseHeaderWidth(HouseFrameKind::Plain2, v), 60);
  EXPECT_EQ(HouseHeaderWidth(HouseFrameKind::Plain3, v), -1);
  // The PDF boxes centre their labels in 100 points.
  EXPECT_EQ(HousePlainFrame2Pdf(v, 6).Get<FrameText>(FrameElementName("label 1"))->y, 110 + (100 - 222) / 2);
}

// The strips from the border inward hold the branch name, the lineage text and the label boxes.
// With rules at 982, 934 and 886, the branch at 998, the lineage at 938 and the boxes at 900 each
// fall inside their own strip.
TEST(HousePlainFrames, TheOpeningSheetHasThreeStripsAndItsHeaderRuleStopsAtTheBranch) {
  HouseFrameValues v = HouseFixtureValues();
  v.lineageText = "世系";
  const PageFrame f = HousePlainFrame(v, 1);
  // The strip rules share one name, so a lookup by name cannot tell them apart; walking the
  // elements gathers them all in the order the frame holds them. The name is tested first because
  // std::get throws when the shape is not a line.
  QList<int> strips;
  for (const FrameElement& e : f.Elements())
    if (e.name.Text() == "strip rule") strips << std::get<FrameLine>(e.shape).from.x;
  // Each rule is three steps further in than the last, less 12 points, so the strips are 48 apart.
  EXPECT_EQ(strips, QList<int>({1050 - 60 - 8, 1050 - 120 + 4, 1050 - 180 + 16}));
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("top strip right"))->to.x, 1050 - 120 + 4);
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("branch name"))->x, 1050 - 80 + 28);
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("branch name"))->h, 100);
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("lineage column"))->x, 1050 - 140 + 28);
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("lineage column"))->text, "世系");
  // No branch or lineage text on a block sheet; its header rule crosses the strip.
  const PageFrame block = HousePlainFrame2(v, 6);
  EXPECT_FALSE(block.Has(FrameElementName("branch name")) || block.Has(FrameElementName("lineage column")));
  EXPECT_EQ(block.Get<FrameLine>(FrameElementName("top strip right"))->to.x, 1050 - 8);
}

// The heavy border stands 8 points outside the sheet's edges: left 30 - 8 = 22, right 1058, bottom
// 708. The top reaches higher, to 100 - 79 = 21, to take in the strip above the frame.
TEST(HousePlainFrames, BorderIsHeavyOutsideAndTheFoldCarriesOneNumeral) {
  HouseFrameValues v = HouseFixtureValues();
  v.page = "0";  // digits elsewhere: these frames still print a numeral
  v.pageCounter = 3;
  // With the side check on, both sides of the fold show the sheet's own count, 三 twice, and not a
  // separate number for each half.
  v.pageSideCheck = true;
  const PageFrame f = HousePlainFrame3(v);
  const FrameLine* outer = f.Get<FrameLine>(FrameElementName("outer left line"));
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->width, 60);
  EXPECT_EQ(outer->from.x, 22);
  EXPECT_EQ(outer->from.y, 100 - 79);
  EXPECT_EQ(outer->to.y, 708);
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("top outer rule"))->to.x, 1058);
  EXPECT_FALSE(f.Has(FrameElementName("strip rule")));
  EXPECT_FALSE(f.Has(FrameElementName("label box 1")));
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("right page number"))->text, "三");
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("right page number"))->x, 560 - 25);
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("left page number"))->text, "三");
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("left page number"))->x, 520 + 5);
  v.deletePage = true;
  EXPECT_FALSE(HousePlainFrame3(v).Has(FrameElementName("right page number")));
}

// The convert function wraps its argument in brackets, so the text of an element shows whether it
// went through conversion. Paper converts the book and hall names; the PDF form leaves both as
// typed.
TEST(HousePlainFrames, PaperAndPdfSetTheFoldApart) {
  HouseFrameValues v = HouseFixtureValues();
  v.convert = [](const QString& s) { return QStringLiteral("〈") + s + QStringLiteral("〉"); };
  const PageFrame paper = HousePlainFrame3(v);
  const PageFrame pdf = HousePlainFrame3Pdf(v);
  EXPECT_EQ(paper.Get<FrameFill>(FrameElementName("lower fish tail"))->points.at(2).y, 336);
  // The PDF fish tail reaches 10 points lower than the paper one, and the volume below it moves
  // down by the same 10, from 335 to 345. Its fold text stands at a fixed 490, while on paper it
  // follows the volume's length: 335 + 158 + 26 = 519.
  EXPECT_EQ(pdf.Get<FrameFill>(FrameElementName("lower fish tail"))->points.at(2).y, 346);
  EXPECT_EQ(pdf.Get<FrameFill>(FrameElementName("lower fish tail"))->points.at(3).y, 328);
  EXPECT_EQ(pdf.Get<FrameLine>(FrameElementName("lower fish tail stroke 2"))->from.y, 343);
  // Below the volume's two glyphs, set in the hall name's size 333 (a step
  // of 333 x 2 x 72 / 600 = 79 points), not the volume size's 14.
  EXPECT_EQ(paper.Get<FrameText>(FrameElementName("fold text"))->y, 300 + 35 + 2 * 79 + 26);
  EXPECT_EQ(paper.Get<FrameText>(FrameElementName("fold text"))->x, 560 - 25);
  EXPECT_EQ(pdf.Get<FrameText>(FrameElementName("fold text"))->y, 490);
  EXPECT_EQ(paper.Get<FrameText>(FrameElementName("volume"))->y, 335);
  EXPECT_EQ(pdf.Get<FrameText>(FrameElementName("volume"))->y, 345);
  EXPECT_EQ(paper.Get<FrameText>(FrameElementName("book title"))->text, "〈陈氏族谱〉");
  EXPECT_EQ(pdf.Get<FrameText>(FrameElementName("book title"))->text, "陈氏族谱");
  // A PDF page prints the hall name unconverted, as the first sheet does.
  EXPECT_EQ(pdf.Get<FrameText>(FrameElementName("hall name"))->text, "颍川堂");
  EXPECT_EQ(paper.Get<FrameText>(FrameElementName("hall name"))->text, "〈颍川堂〉");
  // The book name is stepped by the configuration's step, never by 0, and
  // never so close that its 70-point glyphs overprint.
  EXPECT_EQ(paper.Get<FrameText>(FrameElementName("book title"))->step, 69);
  // The fixture's step of 12 was raised to 69 above; 100 is already wide enough and is kept, so
  // the floor acts only on steps that are too small.
  v.bookNameWordDiffer = 100;
  EXPECT_EQ(HousePlainFrame3(v).Get<FrameText>(FrameElementName("book title"))->step, 100);
  EXPECT_EQ(paper.Get<FrameText>(FrameElementName("book title"))->h, 70);
}

// The older plain frames: band rules across the member area (k = 1 to 5 at
// T - 8 + k x (B - T + 2) / 5: 212, 332 ... 692), the opening sheet with
// two strips, the branch alone and converted, its boxes 5S - 2 inside.
TEST(HousePlainFrames, OlderFramesRuleTheBandsAndOpenWithTheBranchAlone) {
  // The frames in the table below are built from these values as it is initialised, so every
  // setting has to be made before it.
  HouseFrameValues v = HouseFixtureValues();
  v.lineageText = "世系";
  v.branchName = "长房";
  v.convert = [](const QString& s) { return QStringLiteral("〈") + s + QStringLiteral("〉"); };
  // The right-hand band rules start at the fold and stop where the header begins: at the second
  // strip rule, 934, on the opening sheet, at the only one, 994, on a block sheet, and at the
  // inner border, 1042, on a continuation, which has no header.
  const struct {
    const char* what;
    PageFrame frame;
    int bandRuleEnd;  // 0: no band rules
  } cases[] = {
      {"opening", HousePlainFrameOld(v, 1), 1050 - 120 + 4},
      {"opening, PDF", HousePlainFrameOldPdf(v, 1), 1050 - 120 + 4},
      {"block", HousePlainFrameOld2(v, 6), 1050 - 60 + 4},
      {"block, PDF", HousePlainFrameOld2Pdf(v, 6), 1050 - 60 + 4},
      {"continuation", HousePlainFrameOld3(v), 1050 - 8},
      {"continuation, PDF", HousePlainFrameOld3Pdf(v), 1050 - 8},
      {"live opening", HousePlainFrame(v, 1), 0},
      {"live continuation", HousePlainFrame3(v), 0},
  };
  for (const auto& c : cases) {
    const FrameLine* first = c.frame.Get<FrameLine>(FrameElementName("band rule right 1"));
    // The live frames are in the table to show that they have no band rules; the row ends here
    // because there is no line to measure.
    if (c.bandRuleEnd == 0) {
      EXPECT_EQ(first, nullptr) << c.what;
      continue;
    }
    ASSERT_NE(first, nullptr) << c.what;
    EXPECT_EQ(first->from.y, 212) << c.what;
    EXPECT_EQ(first->from.x, 560) << c.what;
    EXPECT_EQ(first->to.x, c.bandRuleEnd) << c.what;
    // The band height is divided in whole numbers before it is multiplied: 602 / 5 is 120, so the
    // fifth rule lies at 92 + 600 = 692. Multiplying first would give 694.
    EXPECT_EQ(c.frame.Get<FrameLine>(FrameElementName("band rule left 5"))->from.y, 692) << c.what;
    EXPECT_EQ(c.frame.Get<FrameLine>(FrameElementName("band rule left 5"))->to.x, 520) << c.what;
  }
  const PageFrame opening = HousePlainFrameOld(v, 1);
  QList<int> strips;
  for (const FrameElement& e : opening.Elements())
    if (e.name.Text() == "strip rule") strips << std::get<FrameLine>(e.shape).from.x;
  // Without a lineage strip there is one rule fewer than on the live opening sheet, and the header
  // rule stops at the first of them, 982, instead of the second. The boxes move out from 900 to
  // 948, into the strip between 934 and 982.
  EXPECT_EQ(strips, QList<int>({1050 - 60 - 8, 1050 - 120 + 4}));
  EXPECT_EQ(opening.Get<FrameLine>(FrameElementName("top strip right"))->to.x, 1050 - 60 - 8);
  const FrameText* branch = opening.Get<FrameText>(FrameElementName("branch name"));
  ASSERT_NE(branch, nullptr);
  EXPECT_EQ(std::tuple(branch->x, branch->y, branch->text), std::tuple(1050 - 60 - 2, 100 - 58, QStringLiteral("〈长房〉")));
  EXPECT_FALSE(opening.Has(FrameElementName("lineage column")));
  EXPECT_EQ(opening.Get<FrameBox>(FrameElementName("label box fill 1"))->rect.left, 1050 - 100 - 2);
  EXPECT_EQ(PlainLabels(opening).first(), "第一世");
  // Its PDF form sets the fold text as the PDF frames do, the fish tail as on paper.
  const PageFrame pdf = HousePlainFrameOldPdf(v, 1);
  EXPECT_EQ(pdf.Get<FrameText>(FrameElementName("fold text"))->y, 490);
  EXPECT_EQ(pdf.Get<FrameFill>(FrameElementName("lower fish tail"))->points.at(2).y, 336);
  EXPECT_EQ(pdf.Get<FrameLine>(FrameElementName("lower fish tail stroke 2"))->from.y, 333);
  // The later sheets are the live ones with the band rules.
  EXPECT_EQ(HousePlainFrameOld2(v, 6).Elements().size(), HousePlainFrame2(v, 6).Elements().size() + 10);
  EXPECT_EQ(HousePlainFrameOld3Pdf(v).Elements().size(), HousePlainFrame3Pdf(v).Elements().size() + 10);
}

// With style 2 chosen, the older flag alone switches all three roles to the older kinds. The
// opening sheet then reports 60, where the live one reports 120, because it lacks the lineage
// strip.
TEST(HousePlainFrames, TheOlderDriverChoosesTheOlderFramesAndTheirWidths) {
  HouseFrameValues v = HouseFixtureValues();
  v.styleChoice = 2;
  v.olderPlainFrames = true;
  const struct {
    HouseSheetRole role;
    bool pdf;
    const char* name;
    int headerWidth;
  } cases[] = {
      {HouseSheetRole::FirstOfRun, false, "DrawPlainPageFrameOld", 60},
      {HouseSheetRole::FirstOfRun, true, "DrawPlainPageFrameOldPdf", 60},
      {HouseSheetRole::Generation, false, "DrawPlainPageFrameOld2", 60},
      {HouseSheetRole::Generation, true, "DrawPlainPageFrameOld2Pdf", 60},
      {HouseSheetRole::Continuation, false, "DrawPlainPageFrameOld3", -1},
      {HouseSheetRole::Continuation, true, "DrawPlainPageFrameOld3Pdf", -1},
  };
  for (const auto& c : cases) {
    // The kind depends on the PDF flag, so the flag is set before the kind is asked for. The paper
    // and PDF kinds of a role differ in name but must report the same width.
    v.pdf = c.pdf;
    const HouseFrameKind kind = HouseFrameKindOf(v, c.role);
    EXPECT_EQ(HouseFrameName(kind), QString::fromUtf8(c.name));
    EXPECT_EQ(HouseHeaderWidth(kind, v), c.headerWidth) << c.name;
  }
}

}  // namespace
