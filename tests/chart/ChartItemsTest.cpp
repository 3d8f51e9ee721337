// Items and their layout records, clicks on the painted boxes, scrolling.
#include "ChartFixture.h"
#include "chart/ChartImage.h"
#include "print/DeviceContext.h"
#include "print/RecordingDevice.h"

namespace {

using ChartItemsTest = ChartFixture;

// Each inserted item must have a layout record at once, and clearing the chart must empty the tree
// and the records together.
TEST_F(ChartItemsTest, AThousandItemsAndTheirRecordsGoWithDeleteAllItems) {
  TreeItem* parent = nullptr;
  for (int i = 0; i < 1000; ++i) {
    // Every tenth item is a top item and the parent of the nine after it: item 20 holds items 21
    // to 29.
    TreeItem* item = chart.InsertItem(QStringLiteral("项%1").arg(i), i % 10 == 0 ? nullptr : parent);
    if (i % 10 == 0) parent = item;
    ASSERT_TRUE(chart.FindItemViewport(item));
  }
  EXPECT_EQ(chart.RecordCount(), 1000u);
  // After DeleteAllItems this pointer is stale. It serves only as a lookup key and must not be
  // dereferenced.
  TreeItem* first = chart.RootItem();
  chart.DeleteAllItems();
  EXPECT_EQ(chart.RecordCount(), 0u);
  EXPECT_EQ(chart.Tree().GetCount(), 0);
  EXPECT_EQ(chart.FindItemViewport(first), nullptr);
}

// Deleting an item drops its descendants' records too.
TEST_F(ChartItemsTest, DeletingAnItemDropsTheRecordsOfItsBranch) {
  TreeItem* a = Add(QStringLiteral("陈甲"), nullptr, 1);
  TreeItem* b = Add(QStringLiteral("陈乙"), a, 2);
  Add(QStringLiteral("陈丙"), b, 3);
  TreeItem* other = Add(QStringLiteral("陈丁"), nullptr, 1);
  // Entered by hand, so that the test can see the deletion also clears the node map, where a stale
  // pointer would otherwise remain.
  chart.theChartNodeMap[7] = b;
  chart.DeleteItem(b);
  // Of four records, those of 陈乙 and its child 陈丙 are gone.
  EXPECT_EQ(chart.RecordCount(), 2u);
  EXPECT_TRUE(chart.FindItemViewport(a));
  EXPECT_TRUE(chart.FindItemViewport(other));
  EXPECT_EQ(chart.theChartNodeMap.count(7), 0u) << "no map entry names a deleted item";
}

TEST_F(ChartItemsTest, SwapFontNameReturnsThePreviousFace) {
  EXPECT_EQ(chart.SwapFontName(QStringLiteral("楷体")), QString());
  // The returned face is what a caller needs to put the old font back, as the next swap does.
  const QString previous = chart.SwapFontName(QString());
  EXPECT_EQ(previous, QStringLiteral("楷体"));
  chart.SwapFontName(previous);
  EXPECT_EQ(chart.Settings().fontFace, QStringLiteral("楷体"));
}

TEST_F(ChartItemsTest, CharsetNamesMatchExactly) {
  EXPECT_EQ(chart.Charset(), 1) << "the default charset until the open command sets one";
  // The lower-case name matches nothing and gets 134, although the case before it left 136: an
  // unmatched name sets a value and does not keep the last one.
  const std::pair<const char*, int> cases[] = {{"GB2312_CHARSET", 134}, {"HANGUL_CHARSET", 129},
                                               {"HANGEUL_CHARSET", 129}, {"ANSI_CHARSET", 0},
                                               {"DEFAULT_CHARSET", 1}, {"OEM_CHARSET", 255},
                                               {"CHINESEBIG5_CHARSET", 136}, {"gb2312_charset", 134},
                                               {"", 134}};
  for (const auto& [name, value] : cases) {
    chart.SetCharsetByName(QString::fromLatin1(name));
    EXPECT_EQ(chart.Charset(), value) << name;
  }
}

TEST_F(ChartItemsTest, FaceTableGivesTheChartsDefaultsForAnUnknownFace) {
  // Of the comma-separated numbers the first comes back as the body ratio and the fourth as the
  // name weight. 宋体 has no entry here, so it gets 1.5, 400 and 700.
  tree.Config().m_fontMetricTexts[QStringLiteral("楷体")] = QStringLiteral("1.2,500,2.0,800");
  EXPECT_FLOAT_EQ(chart.GetBodyRatio(QStringLiteral("宋体")), 1.5f);
  EXPECT_FLOAT_EQ(chart.GetBodyWeight(QStringLiteral("宋体")), 400);
  EXPECT_FLOAT_EQ(chart.GetNameWeight(QStringLiteral("宋体")), 700);
  EXPECT_FLOAT_EQ(chart.GetBodyRatio(QStringLiteral("楷体")), 1.2f);
  EXPECT_FLOAT_EQ(chart.GetNameWeight(QStringLiteral("楷体")), 800);
}

// A chart painted through the recording device, clicked in window points.
class ChartClickTest : public ChartFixture {
 protected:
  // Hit tests answer for the boxes last painted, so a test must call this before its first click
  // and again after each change it wants to click on. The scroll bars are updated last, from the
  // extents of the layout just painted.
  void Paint() {
    RecordingDevice device;
    device.BeginDocument({});
    device.BeginPage(QSizeF(view));
    CDC dc(72);
    dc.Attach(&device);
    chart.Paint(dc, view);
    const ChartLayout& layout = chart.Layout(view);
    chart.Scroll().Update(layout.maxX, layout.maxY, view);
  }
  QRect Box(const TreeItem* item) {
    const CVerticalTree::ItemViewport* r = chart.FindItemViewport(item);
    // An item without a record gives a null rectangle.
    return r ? QRect(r->x, r->y, r->width, r->height) : QRect();
  }
};

TEST_F(ChartClickTest, ABoxAnswersOnItsEdgesAndNotBeyond) {
  TreeItem* parent = Add(QStringLiteral("陈父"), nullptr, 1);
  Add(QStringLiteral("陈甲"), parent, 2);
  Paint();
  const QRect box = Box(parent);
  // QRect::bottomRight() would be one pixel short on each axis. The box still answers at x +
  // width, and stops at x + width + 1.
  const QPoint corners[] = {box.topLeft(), QPoint(box.x() + box.width(), box.y() + box.height())};
  for (const QPoint& p : corners) EXPECT_EQ(chart.HitTest(p), parent);
  EXPECT_EQ(chart.HitTest(QPoint(box.x() + box.width() + 1, box.y())), nullptr);
  EXPECT_EQ(chart.HitTest(QPoint(box.x() - 1, box.y())), nullptr);
}

TEST_F(ChartClickTest, AClickOpensAndClosesABranchAndClosedBoxesStopAnswering) {
  TreeItem* parent = Add(QStringLiteral("陈父"), nullptr, 1);
  TreeItem* child = Add(QStringLiteral("陈甲"), parent, 2);
  Paint();
  EXPECT_EQ(chart.Click(Box(parent).topLeft()), parent);
  EXPECT_TRUE(parent->expanded);
  EXPECT_EQ(chart.SelectedItem(), parent);
  // Opening the branch does not place the child by itself; its record holds a painted position
  // only after this.
  Paint();
  const QRect childBox = Box(child);
  EXPECT_EQ(chart.HitTest(childBox.topLeft()), child);
  EXPECT_EQ(chart.Click(Box(parent).topLeft()), parent);
  EXPECT_FALSE(parent->expanded);
  Paint();
  EXPECT_EQ(chart.HitTest(childBox.topLeft()), nullptr) << "the closed branch's box was not painted";
}

TEST_F(ChartClickTest, AClickOutsideEveryBoxChangesNothing) {
  TreeItem* parent = Add(QStringLiteral("陈父"), nullptr, 1);
  Add(QStringLiteral("陈甲"), parent, 2);
  Paint();
  // The chart's boxes begin well to the right of and below this point.
  EXPECT_EQ(chart.Click(QPoint(5, 5)), nullptr);
  EXPECT_FALSE(parent->expanded);
  EXPECT_EQ(chart.SelectedItem(), nullptr);
}

TEST_F(ChartClickTest, ADeletedItemNeverAnswers) {
  TreeItem* parent = Add(QStringLiteral("陈父"), nullptr, 1);
  TreeItem* child = Add(QStringLiteral("陈甲"), parent, 2);
  chart.ExpandAll(parent);
  Paint();
  // Taken before the deletion, because the child's record goes away with its parent's branch.
  const QRect box = Box(child);
  chart.DeleteItem(parent);
  // There is no repaint in between, so the boxes remembered from the last paint must drop the
  // deleted items themselves.
  EXPECT_EQ(chart.HitTest(box.topLeft()), nullptr);
}

// Only the boxes in view are painted; a scroll step repaints from the same
// layout with the new offsets.
TEST_F(ChartClickTest, AScrollStepPaintsTheBoxesInViewFromTheSameLayout) {
  TreeItem* top = Add(QStringLiteral("陈父"), nullptr, 1);
  for (int i = 0; i < 200; ++i) Add(QStringLiteral("子%1").arg(i), top, 2);
  chart.ExpandAll(top);
  Configure([](ChartSettings& s) { s.canvasWidth = 0; });
  view = QSize(600, 800);
  Paint();
  const int firstPaint = chart.boxesPainted();
  // 201 boxes are laid out, but a view 600 pixels wide takes in only a few of them.
  EXPECT_GT(firstPaint, 3);
  EXPECT_LT(firstPaint, 30);
  ASSERT_TRUE(chart.Scroll().horizontal.visible);
  // Set after the first paint, which gave the bar its range and made it visible.
  chart.Scroll().horizontal.pos = 6000;
  Paint();
  // Both paints, and the extra Layout call in each, share one layout, as the view size stays the
  // same.
  EXPECT_EQ(chart.layoutCount(), 1);
  EXPECT_LT(chart.boxesPainted(), 30);
  EXPECT_EQ(chart.HitTest(Box(top->firstChild).topLeft()), nullptr) << "scrolled out of view";
}

struct StepCase {
  // The position before the step and the one expected after it; both step tables use this type.
  int code, pos, expected;
};

TEST(ChartScrollTest, ScrollStepsFollowTheTable) {
  // page 300, limit 1000, thumb 77
  const StepCase cases[] = {{kLineUp, 1, 0},      {kLineUp, 0, 0},       {kLineUp, 5, 4},
                            {kLineDown, 5, 6},    {kLineDown, 1000, 1000}, {kPageUp, 200, 0},
                            {kPageUp, 500, 200},  {kPageDown, 800, 1000}, {kPageDown, 100, 400},
                            {kThumbPosition, 5, 77}, {kThumbTrack, 5, 77}, {8, 5, 5}};
  // A line moves 1 and a page 300, held within 0 and 1000: page up from 200 stops at 0, page down
  // from 800 at 1000. The thumb codes take 77 whatever the position, and a code outside the named
  // ones leaves it alone.
  for (const StepCase& c : cases)
    EXPECT_EQ(ChartScroll::Step(c.code, c.pos, 300, 1000, 77), c.expected) << c.code << " at " << c.pos;
}

// The lineage page's own steps: top and bottom move 5 from where it is.
TEST(ChartScrollTest, PageStepsMoveByLinesOfOneAndPagesOfTen) {
  // Nothing is clamped here: a line up from 0 gives -1 and a page up from 5 gives -5.
  const StepCase cases[] = {{kLineUp, 0, -1},      {kLineDown, 5, 6},  {kPageUp, 5, -5},
                            {kPageDown, 5, 15},    {kThumbPosition, 5, 77}, {kThumbTrack, 5, 77},
                            {kTop, 20, 15},        {kBottom, 20, 25},  {8, 5, 5}};
  for (const StepCase& c : cases)
    EXPECT_EQ(PageScrollStep(c.code, c.pos, 77), c.expected) << c.code << " at " << c.pos;
}

// Sample items: four a level, the last made first; the generator's number
// below 8191 picks the long text. The generator is asked in the order the
// items are made (depth first).
TEST_F(ChartItemsTest, SampleItemsFillFourALevelLastMadeFirst) {
  TreeItem* root = Root();
  int draws = 0;
  // Tests both sides of the limit: the second draw is 8190 and gives the long text, the others are
  // exactly 8191 and give the short one.
  chart.FillSampleItems(root, 0, [&] { return draws++ == 1 ? 8190 : 8191; });
  EXPECT_EQ(draws, 4);
  QStringList texts;
  for (TreeItem* c = root->firstChild; c; c = c->nextSibling) texts << c->text;
  // Items are made from 4.0 to 4.3 and each new one goes to the front, so the list reads backwards
  // and the second draw shows up at 4.1.
  EXPECT_EQ(texts, (QStringList{"Child 4.3", "Child 4.2", "Child some longer name ...4.1", "Child 4.0"}));

  chart.DeleteAllItems();
  root = Root();
  draws = 0;
  // The fifth draw is the first item below "Child 3.0".
  chart.FillSampleItems(root, 1, [&] { return draws++ == 1 ? 0 : 32767; });
  // Four items with four below each make 20, plus the root.
  EXPECT_EQ(chart.Tree().GetCount(), 1 + 20);
  EXPECT_EQ(chart.RecordCount(), 21u);
  // The last child is the one made first. Its branch is filled before its next brother is made, so
  // the second draw, 0, falls to its own first child, 4.0.
  const TreeItem* last = root->lastChild;
  EXPECT_EQ(last->text, QStringLiteral("Child 3.0"));
  EXPECT_EQ(last->lastChild->text, QStringLiteral("Child some longer name ...4.0"));
  EXPECT_EQ(last->firstChild->text, QStringLiteral("Child 4.3"));
}

TEST(ChartScrollTest, BarsFollowTheExtentsAndOffsetsTheirPositions) {
  ChartScroll scroll;
  scroll.vertical.pos = 50;
  // 8 is added to each extent before it is compared with the view: 308 fits into 400, while 2008
  // does not fit into 500.
  scroll.Update(300, 2000, QSize(400, 500));
  EXPECT_FALSE(scroll.horizontal.visible) << "300 + 8 is less than the width";
  EXPECT_TRUE(scroll.vertical.visible);
  EXPECT_EQ(scroll.vertical.max, 2008);
  EXPECT_EQ(scroll.vertical.page, 500);
  EXPECT_EQ(scroll.HorizontalOffset(), 0);
  // A visible bar shifts the chart by its position and 30 more; without a bar the offset is 0.
  EXPECT_EQ(scroll.VerticalOffset(), -50 - 30);
  // Now 108 fits into 500. The position must return to 0 with the bar, or the chart would stay
  // shifted with no bar to move it back.
  scroll.Update(300, 100, QSize(400, 500));
  EXPECT_FALSE(scroll.vertical.visible);
  EXPECT_EQ(scroll.vertical.pos, 0);
  EXPECT_EQ(scroll.VerticalOffset(), 0);
}

}  // namespace
