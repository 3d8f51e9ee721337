// The Ou-column styles of the printing-house book on a recording printer
// (600 dpi): the grid, the print set, the start of a branch print and where
// the walkers put the members. Sheet 836 points wide: half 420, step 39.
#include <gtest/gtest.h>

#include <vector>

#include "../../booktext/MiniGenealogy.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "pages/BookPageSequence.h"
#include "print/DrawnBounds.h"
#include "styles/sujp/HouseOuLayout.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuLayoutValues.h"

namespace {

SuJiapuLayoutValues HouseOuValues() {
  SuJiapuLayoutValues v;
  v.geometry.frontMargin = v.geometry.backMargin = 30;
  v.geometry.topMargin = 100;
  v.geometry.frameWidth = 836;
  v.geometry.frameBottom = 800;
  v.fishWidth = 20;
  v.rightLimit = 821;
  v.columnSpacing = 20;
  v.textCount = 6;
  v.linkPos = 20;
  v.wordSpacing = 30;
  v.textFontSize = 30;
  v.nameFontSize = 45;
  v.topTitleFontSize = 30;
  v.branchFontSize = 40;
  v.startGene = 1;
  v.endGene = 5;
  return v;
}

TEST(HouseOuGridTest, TwentyColumnsOnAnEightHundredThirtySixPointSheet) {
  const HouseOuGrid grid(HouseOuValues());
  EXPECT_EQ(grid.half, 420);
  EXPECT_EQ(grid.step, 39);
  EXPECT_EQ(grid.Centre(0), 30 + 20 + 790);
  EXPECT_EQ(grid.Centre(9), 30 + 20 + 439);
  EXPECT_EQ(grid.Centre(10), 30 + 370);
  EXPECT_EQ(grid.Centre(19), 30 + 19);
}

// 文华 (1) with 德昌 and 德明 (2), 德明's son 启元 (3).
class HouseOuLayoutTest : public ::testing::Test {
 protected:
  HouseOuLayoutTest() {
    family.Fields({{"memo", "", "0"}});
    family.tree.Config().m_strGeneWidth = QStringLiteral("0");
    family.tree.Config().m_strGeneFontWidth = QStringLiteral("20");
    Add("文华", "陈氏", 1).father = QStringLiteral("远祖");
    Add("德昌", "文华", 2);
    Add("德明", "文华", 2);
    Add("启元", "德明", 3);
  }
  struInfo& Add(const char* name, const char* parent, int gene) {
    struInfo& r = family.Add(QString::fromUtf8(name), QStringLiteral("男"), QString::fromUtf8(parent));
    r.gene = QString::number(gene);
    r.memo = QStringLiteral("务农");
    return r;
  }
  void SetUp() override {
    CPrintRX& s = rs.surface;
    s.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(s.OpenPrinter(), 0);
    ASSERT_EQ(s.StartDoc(), 0);
    rs.Clear();
  }
  // Runs a continuous print of `style`, noting the frames drawn.
  void Run(int style) {
    HouseOuContext c(rs.surface, family.tree, family.tree.Config(), values, sequence, true);
    c.minGene = 1;
    c.placements = &placements;
    c.frame = [this](HouseOuFrame frame, int generation) {
      frames << HouseOuFrameName(frame) + QStringLiteral("|%1").arg(generation);
    };
    HouseOuRequest request;
    request.style = style;
    ASSERT_TRUE(HouseOuLayout(c, request));
  }
  QStringList Placed() const {
    QStringList lines;
    for (const HouseOuPlacement& p : placements)
      lines << QStringLiteral("%1|%2|%3|%4").arg(p.sheet).arg(p.name).arg(p.column).arg(p.x);
    return lines;
  }
  // The boxes, in points, of the glyphs set within [top, bottom) on each sheet.
  std::vector<std::vector<QRectF>> GlyphBoxes(double top, double bottom) const {
    std::vector<std::vector<QRectF>> sheets;
    for (const RecordedCall& call : *rs.log) {
      if (call.op == QStringLiteral("begin-page")) sheets.emplace_back();
      if (call.op != QStringLiteral("text") || sheets.empty()) continue;
      std::vector<QRectF>& boxes = sheets.back();
      const QRectF b = DrawnBounds(call);
      const double k = 72.0 / call.units.perInch;
      const QRectF box(b.x() * k, b.y() * k, b.width() * k, b.height() * k);
      if (!box.isNull() && box.top() >= top && box.top() < bottom) boxes.push_back(box);
    }
    return sheets;
  }
  // The first pair of boxes that overlap by more than a hair, described.
  static std::string Overlap(const std::vector<std::vector<QRectF>>& sheets) {
    for (const std::vector<QRectF>& boxes : sheets)
      for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const QRectF both = boxes[i].intersected(boxes[j]);
        if (both.width() > 0.5 && both.height() > 0.5)
          return QStringLiteral("%1,%2 %3x%4 and %5,%6 %7x%8")
              .arg(boxes[i].x()).arg(boxes[i].y()).arg(boxes[i].width()).arg(boxes[i].height())
              .arg(boxes[j].x()).arg(boxes[j].y()).arg(boxes[j].width()).arg(boxes[j].height())
              .toStdString();
      }
    return {};
  }
  // Every glyph the surface set, in order.
  QString Glyphs() const {
    QString all;
    for (const RecordedCall& call : rs.Calls(QStringLiteral("text"))) all += call.text;
    return all;
  }

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(842, 595)}};
  ScriptedMessages messages;
  RecordedSurface rs{0};
  MiniGenealogy family;
  SuJiapuLayoutValues values = HouseOuValues();
  BookPageSequence sequence;
  std::vector<HouseOuPlacement> placements;
  QStringList frames;
};

// The start generation's label takes three columns (with the branch-name
// column), every other one two; one empty column between two members.
TEST_F(HouseOuLayoutTest, LabelsTakeThreeColumnsAtTheStartAndTwoAfter) {
  Run(kSjStyleOuColumns);
  const HouseOuGrid grid(values);
  EXPECT_EQ(Placed(), QStringList({QStringLiteral("1|文华|3|%1").arg(grid.Centre(3)),
                                   QStringLiteral("1|德昌|6|%1").arg(grid.Centre(6)),
                                   QStringLiteral("1|德明|8|%1").arg(grid.Centre(8)),
                                   QStringLiteral("1|启元|11|%1").arg(grid.Centre(11))}));
  EXPECT_EQ(frames, QStringList({"DrawOuColumnsPageFrame|0"}));
  // 德昌's line names his father, reversed; his brother's the rank alone.
  const QString glyphs = Glyphs();
  EXPECT_TRUE(glyphs.contains(QStringLiteral("子长华文"))) << glyphs.toStdString();
  EXPECT_TRUE(glyphs.contains(QStringLiteral("子次"))) << glyphs.toStdString();
  EXPECT_FALSE(glyphs.contains(QStringLiteral("子次华文"))) << glyphs.toStdString();
}

// A text ending in column 17 puts the next member in column 19, whose text
// goes on at column 0 of a new sheet.
TEST_F(HouseOuLayoutTest, AMemberInTheLastColumnGoesOnOnTheNextSheet) {
  // 德昌 from column 6: eleven full columns of six glyphs, then three.
  family.tree.theMemberMap[QStringLiteral("德昌")].memo = QString(69, QChar(u'农'));
  family.tree.theMemberMap[QStringLiteral("德明")].memo = QString(9, QChar(u'农'));
  Run(kSjStyleOuColumns);
  const QStringList placed = Placed();
  ASSERT_GE(placed.size(), 3);
  EXPECT_EQ(placed[2], QStringLiteral("1|德明|19|49"));
  EXPECT_EQ(sequence.pages.size(), 2u);
  EXPECT_EQ(frames, QStringList({"DrawOuColumnsPageFrame|0", "DrawOuColumnsPageFrame|0"}));
}

// A last member that fills the sheet to its last column turns to no empty
// sheet: 启元 from column 11, seven full columns of six glyphs and three more.
TEST_F(HouseOuLayoutTest, TheBookNeverEndsOnAnEmptySheet) {
  family.tree.theMemberMap[QStringLiteral("启元")].memo = QString(45, QChar(u'农'));
  Run(kSjStyleOuColumns);
  EXPECT_EQ(sequence.pages.size(), 1u);
  EXPECT_EQ(frames, QStringList({"DrawOuColumnsPageFrame|0"}));
}

// 欧式资料: the first member block starts 15 points left of the label's
// rule; 2 x 20 = 40 is wide, so two header columns: 30 + 836 + 20 - 8 - 80 - 48 = 750.
TEST_F(HouseOuLayoutTest, DataBlocksStartLeftOfTheLabelRule) {
  Run(kSjStyleOuData);
  ASSERT_FALSE(placements.empty());
  EXPECT_EQ(Placed().first(), QStringLiteral("1|文华|-1|735"));
  EXPECT_EQ(frames.first(), QStringLiteral("DrawOuDataPageFrame|0"));
}

// A generation label drawn near the left edge stays on its sheet; the
// generation's members begin at the right edge of the next one.
TEST_F(HouseOuLayoutTest, DataLabelAtTheLeftEdgeSendsTheMembersOn) {
  HouseOuContext c(rs.surface, family.tree, family.tree.Config(), values, sequence, true);
  c.placements = &placements;
  c.startGene = 1;
  c.frame = [this](HouseOuFrame frame, int generation) {
    frames << HouseOuFrameName(frame) + QStringLiteral("|%1").arg(generation);
  };
  sequence.StartNextPage(rs.surface, true, {});
  PrintRecordMap ouMap;
  HouseCollectDescendantsOu(family.tree, family.tree.Tree().GetRootItem(), ouMap);
  int x = 60;  // the label's rule at 12, past the left half's end
  HouseOuPlaceData(c, ouMap.Generation(2), 2, x);
  EXPECT_EQ(frames, QStringList({"DrawOuDataPageFrame2|2"}));
  ASSERT_EQ(placements.size(), 2u);
  // A member block on a fresh sheet starts at 30 + 836 + 20 - 28 = 858.
  EXPECT_EQ(placements[0].sheet, 2);
  EXPECT_EQ(placements[0].x, 858);
}

// Relation lines wider than a member's two columns (a top-text size of 48
// points) are set smaller: no two lines overlap, none reaches into the fold
// band or past the sheet's edges, also from the last column of a half,
// whose name keeps clear of the fold rule.
TEST_F(HouseOuLayoutTest, RelationLinesStayClearOfEachOtherAndOfTheFold) {
  values.topTitleFontSize = 200;
  // 文华 takes two columns (3, 4); the label 5 and 6; his seven sons from
  // column 7 on, one every other column: 9 and 19 are the halves' last.
  family.tree.theMemberMap[QStringLiteral("文华")].memo = QString(9, QChar(u'农'));
  for (const char* son : {"德光", "德辉", "德盛", "德茂", "德华"}) Add(son, "文华", 2);
  Run(kSjStyleOuColumns);
  const QStringList placed = Placed();
  ASSERT_GE(placed.size(), 8) << placed.join(u' ').toStdString();
  EXPECT_TRUE(placed[3].startsWith(QStringLiteral("1|德光|11|")) && placed[7].startsWith(QStringLiteral("1|德华|19|")))
      << placed.join(u' ').toStdString();
  const std::vector<std::vector<QRectF>> lines = GlyphBoxes(0, values.geometry.topMargin - 20);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_FALSE(lines[0].empty());
  EXPECT_EQ(Overlap(lines), "");
  const HouseOuGrid grid(values);
  const int foldLeft = grid.left + 10 * grid.step, foldRight = grid.left + grid.half + grid.fishWidth;
  for (const QRectF& box : lines[0]) {
    EXPECT_TRUE(box.right() <= foldLeft + 0.5 || box.left() >= foldRight - 0.5) << box.x() << " " << box.right();
    EXPECT_GE(box.left(), grid.left - 0.5);
    EXPECT_LE(box.right(), foldRight + 10 * grid.step + 0.5);
  }
  // The names keep 4 points clear of the frame's fold rules (its columns
  // begin 8 points right of the grid's: the band 8 + fish either side of L + half).
  const std::vector<std::vector<QRectF>> names = GlyphBoxes(values.geometry.topMargin, values.geometry.topMargin + 90);
  const int ruleLeft = grid.left + grid.half + 8 - grid.fishWidth, ruleRight = grid.left + grid.half + 8 + grid.fishWidth;
  for (const QRectF& box : names[0])
    EXPECT_TRUE(box.right() <= ruleLeft - 4 || box.left() >= ruleRight + 4) << box.x() << " " << box.right();
}

// 欧式资料: a 字间距 less than a glyph's height never sets the glyphs of a
// member's column over each other.
TEST_F(HouseOuLayoutTest, DataTextGlyphsNeverOverlap) {
  values.textFontSize = 75;  // 18 points
  values.wordSpacing = 141;  // 14.1 points
  values.textCount = 10;
  family.tree.theMemberMap[QStringLiteral("文华")].memo = QStringLiteral("务农为业勤俭持家乐善好施乡里称贤");
  Run(kSjStyleOuData);
  const std::vector<std::vector<QRectF>> text = GlyphBoxes(values.geometry.topMargin + 90, values.geometry.frameBottom);
  ASSERT_FALSE(text.empty());
  ASSERT_GE(text[0].size(), 10u);
  EXPECT_EQ(Overlap(text), "");
}

// A generation label whose rule lands just right of the fold band's
// limits sends the members to the left half: no name column in the fold.
TEST_F(HouseOuLayoutTest, DataNamesStayOutOfTheFold) {
  HouseOuContext c(rs.surface, family.tree, family.tree.Config(), values, sequence, true);
  c.startGene = 1;
  sequence.StartNextPage(rs.surface, true, {});
  PrintRecordMap ouMap;
  HouseCollectDescendantsOu(family.tree, family.tree.Tree().GetRootItem(), ouMap);
  const HouseOuGrid grid(values);
  const int foldCentre = grid.left + grid.half + 8;
  // The label's rule at 8 + fish + 20 + 8 right of the fold's centre: past
  // a small glyph width plus 竖行文字间距 20.
  int x = foldCentre + grid.fishWidth + 28 + 48;
  HouseOuPlaceData(c, ouMap.Generation(2), 2, x);
  const std::vector<std::vector<QRectF>> names = GlyphBoxes(values.geometry.topMargin, values.geometry.topMargin + 90);
  ASSERT_FALSE(names.empty());
  ASSERT_FALSE(names[0].empty());
  for (const QRectF& box : names[0])
    EXPECT_TRUE(box.right() <= foldCentre - grid.fishWidth + 0.5 || box.left() >= foldCentre + grid.fishWidth - 0.5)
        << box.x() << " " << box.right();
}

// A continuous print of the second column style lays the genealogy out
// as the first does.
TEST_F(HouseOuLayoutTest, TheSecondColumnStylePrintsContinuously) {
  Run(kSjStyleOuColumns2);
  EXPECT_EQ(placements.size(), 4u);
}

TEST_F(HouseOuLayoutTest, TheCollectorsSkipStaleItemsAndNameTheFirstGenerationsFather) {
  family.tree.theMemberMap.erase(QStringLiteral("德昌"));
  PrintRecordMap ouMap;
  HouseCollectDescendantsOu(family.tree, family.tree.Tree().GetRootItem(), ouMap);
  ASSERT_EQ(ouMap.Generation(1).size(), 1u);
  EXPECT_EQ(ouMap.Generation(1)[0]->up, QStringLiteral("远祖"));
  ASSERT_EQ(ouMap.Generation(2).size(), 1u);
  EXPECT_EQ(ouMap.Generation(2)[0]->name, QStringLiteral("德明"));
  EXPECT_EQ(ouMap.Generation(3).size(), 1u);
}

TEST_F(HouseOuLayoutTest, ABranchPrintStartsBelowTheSelectedMemberUnlessCurrentNode) {
  CTreeListData& t = family.tree;
  TreeItem* root = t.Tree().GetRootItem();
  const TreeItem* deming = t.FindItemByMemberName(t.Tree(), root, QStringLiteral("德明"));
  EXPECT_EQ(HouseOuBranchStart(t, deming, false), 3);
  EXPECT_EQ(HouseOuBranchStart(t, deming, true), 2);
  EXPECT_EQ(HouseOuBranchStart(t, root, false), 1);
  family.tree.theMemberMap.erase(QStringLiteral("德明"));
  EXPECT_EQ(HouseOuBranchStart(t, deming, true), std::nullopt);
}

}  // namespace
