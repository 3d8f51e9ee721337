// The on-screen layout: rows, advances, centring, right to left, the depth
// limit, the undrawn root, generation labels and the box labels.
#include "ChartFixture.h"
#include "print/DeviceContext.h"
#include "print/DrawnBounds.h"
#include "print/RecordingDevice.h"

namespace {

using ChartLayoutTest = ChartFixture;

// A box is one glyph cell of the base font (孙 at 10 x 10: 20 x 10) per line.
TEST_F(ChartLayoutTest, BoxesAreOneGlyphCellPerLineInTheRowOfTheirDepth) {
  // The root fills row 0, so the father stands in row 1 and the son in row 2; a box's y is its row
  // times 150 plus 100.
  TreeItem* root = Root();
  TreeItem* father = Add(QStringLiteral("陈父"), root, 1, QStringLiteral("男"), {QStringLiteral("李氏")});
  TreeItem* son = Add(QStringLiteral("陈甲"), father, 2);
  chart.ExpandAll(root);
  Configure([](ChartSettings& s) { s.printSpouses = 1; });
  const ChartLayout layout = chart.LayoutWith(view, 500);
  ASSERT_EQ(layout.boxes.size(), 2u);
  const ChartBox* f = BoxOf(layout, father);
  const ChartBox* s = BoxOf(layout, son);
  ASSERT_TRUE(f && s);
  EXPECT_EQ(f->label, QStringLiteral("[陈父]T李氏"));
  // Two lines, the name and one spouse, at 20 each make the width 40, while the height stays at
  // one cell.
  EXPECT_EQ(QRect(f->x, f->y, f->width, f->height), QRect(230, 150 + 100, 40, 10));
  // A member without spouses still ends in "T": two lines wide.
  EXPECT_EQ(QRect(s->x, s->y, s->width, s->height), QRect(230, 2 * 150 + 100, 40, 10));
  // The extents are the far edges of the boxes: 230 + 40 to the right and 400 + 10 down.
  EXPECT_EQ(layout.maxX, 270);
  EXPECT_EQ(layout.maxY, 410);
}

// The genealogy's own node takes its place in the row but draws no box.
TEST_F(ChartLayoutTest, TheRootItemIsNotDrawnButItsChildrenAre) {
  TreeItem* root = Root();
  Add(QStringLiteral("陈父"), root, 1);
  chart.ExpandAll(root);
  const ChartLayout layout = chart.LayoutWith(view, 500);
  EXPECT_EQ(BoxOf(layout, root), nullptr);
  ASSERT_EQ(layout.boxes.size(), 1u);
  EXPECT_TRUE(layout.lines.empty()) << "the undrawn root draws no connectors";
}

struct CentringCase {
  const char* what;
  int children;
  bool expanded;
  int parentX;   // where the parent stands
  int nextX;     // the x the row goes on from after the parent
};

class ChartCentringTest : public ChartFixture, public ::testing::WithParamInterface<CentringCase> {};

// Leaves advance by width + spacing (20 + 41); a parent is centred over its
// children unless that puts it within one spacing of the first child.
TEST_P(ChartCentringTest, ParentsStandOverTheirChildren) {
  const CentringCase c = GetParam();
  TreeItem* parent = Add(QStringLiteral("陈父"), nullptr, 1);
  for (int i = 0; i < c.children; ++i) Add(QStringLiteral("子%1").arg(i), parent, 2);
  TreeItem* neighbour = Add(QStringLiteral("陈叔"), nullptr, 1);
  chart.Expand(parent, c.expanded);
  const ChartLayout layout = chart.LayoutWith(view, 500);
  ASSERT_TRUE(BoxOf(layout, parent));
  EXPECT_EQ(BoxOf(layout, parent)->x, c.parentX) << c.what;
  ASSERT_TRUE(BoxOf(layout, neighbour));
  EXPECT_EQ(BoxOf(layout, neighbour)->x, c.nextX) << c.what;
  const ChartBox* child = BoxOf(layout, parent->firstChild);
  // A leaf's firstChild is null, which matches no box, so the same lookup serves the leaf case
  // too.
  EXPECT_EQ(child != nullptr, c.expanded && c.children > 0) << "closed branches draw no children";
  if (child) {
    EXPECT_EQ(child->x, 230) << c.what;
  }
}

// Three children stand at 230, 291 and 352. Their middle, 291, is 61 from the first, more than the
// spacing of 41, so the parent goes there and the row continues at 230 + 3 * 61 = 413. With two
// children the middle is only about 30 from the first, so the parent stays at 230 and the row
// continues at 352.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChartCentringTest,
    ::testing::Values(CentringCase{"a leaf", 0, false, 230, 291},
                      CentringCase{"three children: centred", 3, true, 291, 413},
                      CentringCase{"two children: falls back to the first", 2, true, 230, 352},
                      CentringCase{"collapsed: centred over nothing", 3, false, 230, 291}));

TEST_F(ChartLayoutTest, RightToLeftRowsGrowLeftwardsFromTheCanvasWidth) {
  Configure([](ChartSettings& s) {
    s.rightToLeft = 1;
    s.canvasWidth = 1500;
  });
  TreeItem* parent = Add(QStringLiteral("陈父"), nullptr, 1);
  TreeItem* a = Add(QStringLiteral("陈甲"), parent, 2);
  TreeItem* b = Add(QStringLiteral("陈乙"), parent, 2);
  chart.ExpandAll(parent);
  const ChartLayout layout = chart.LayoutWith(view, 500);
  // The first child stands at the canvas width itself and each next one 61 further left, so the
  // brother is at 1439.
  EXPECT_EQ(BoxOf(layout, a)->x, 1500);
  EXPECT_EQ(BoxOf(layout, b)->x, 1500 - 20 - 41);
  // Not exactly above the first child, but one spacing to its left: 1459.
  EXPECT_EQ(BoxOf(layout, parent)->x, 1500 - 41) << "over its first (rightmost) child";
}

TEST_F(ChartLayoutTest, DepthLimitOneDrawsOnlyTheTopItemsAsLeaves) {
  TreeItem* a = Add(QStringLiteral("陈甲"), nullptr, 1);
  Add(QStringLiteral("陈丙"), a, 2);
  TreeItem* b = Add(QStringLiteral("陈乙"), nullptr, 1);
  // The item is open, so it is the depth limit alone that keeps its child out.
  chart.ExpandAll(a);
  const ChartLayout layout = chart.LayoutWith(view, 1);
  ASSERT_EQ(layout.boxes.size(), 2u);
  EXPECT_EQ(BoxOf(layout, a)->x, 230);
  // At the limit an item advances like a leaf, 20 + 41, whatever lies below it.
  EXPECT_EQ(BoxOf(layout, b)->x, 291);
  EXPECT_TRUE(layout.lines.empty());
}

// Stored 打印代数 n draws n + 1 generations; 0 draws them all.
TEST_F(ChartLayoutTest, StoredGenerationsBecomeTheDepthLimit) {
  // A fresh ChartSettings has 0 generations stored, and its limit of 500 is the depth the other
  // layout tests pass in.
  ChartSettings s;
  EXPECT_EQ(s.DepthLimit(), 500);
  s.generations = 2;
  EXPECT_EQ(s.DepthLimit(), 3);
}

TEST_F(ChartLayoutTest, ConnectorsAreElbowsFromParentToEachChild) {
  TreeItem* parent = Add(QStringLiteral("陈父"), nullptr, 1);
  TreeItem* child = Add(QStringLiteral("陈甲"), parent, 2);
  chart.ExpandAll(parent);
  const ChartLayout layout = chart.LayoutWith(view, 500);
  // One child takes three segments: down from the parent, across, then down to the child.
  ASSERT_EQ(layout.lines.size(), 3u);
  const ChartBox* p = BoxOf(layout, parent);
  const ChartBox* c = BoxOf(layout, child);
  // The line starts at half the box's width of 20. The parent is in row 0 at y 100, so sy is 149.
  const int sx = p->x + 10, sy = 100 + 9 + 10 + 30;
  const int ex = c->x + 10, ey = c->y - 40;
  // The crossbar lies a third of the way down, in whole pixels: the child's y is 250, ey is 210,
  // and 149 + 61 / 3 = 169.
  const int my = sy + (ey - sy) / 3;
  EXPECT_EQ(layout.lines[0].from, QPoint(sx, sy));
  EXPECT_EQ(layout.lines[0].to, QPoint(sx, my));
  EXPECT_EQ(layout.lines[1].to, QPoint(ex, my));
  EXPECT_EQ(layout.lines[2].to, QPoint(ex, ey));
}

// Each generation is labelled once, by its first member, also generation 0
// and generations beyond any fixed table.
TEST_F(ChartLayoutTest, EveryGenerationIsLabelledOncePerLayout) {
  // With this off the number is written in digits, 300世; otherwise it is spelled out, as in 十二世.
  Configure([](ChartSettings& s) { s.chinese = 0; });
  TreeItem* zero = Add(QStringLiteral("始祖"), nullptr, 0);
  TreeItem* a = Add(QStringLiteral("陈甲"), zero, 300);
  Add(QStringLiteral("陈乙"), zero, 300);
  Add(QStringLiteral("陈丙"), a, 301);
  chart.ExpandAll(zero);
  // The second pass shows that the note of which generations have their label starts afresh with
  // each layout; kept over, it would leave the second layout without labels.
  for (int pass = 0; pass < 2; ++pass) {
    const ChartLayout layout = chart.LayoutWith(view, 500);
    ASSERT_EQ(layout.labels.size(), 3u);
    EXPECT_EQ(layout.labels[0].text, QStringLiteral("0世"));
    EXPECT_EQ(layout.labels[0].y, 70);
    EXPECT_EQ(layout.labels[1].text, QStringLiteral("300世"));
    // The label follows the row, not the generation number: generation 300 sits in row 1, at 150 +
    // 70, 30 above that row's boxes.
    EXPECT_EQ(layout.labels[1].y, 150 + 70);
    EXPECT_EQ(layout.labels[1].x, 50);
    EXPECT_EQ(layout.labels[2].text, QStringLiteral("301世"));
  }
}

TEST_F(ChartLayoutTest, ChineseLabelsCarryTheGenerationName) {
  // The name is looked up by generation number and added in brackets; it must be in the map before
  // the layout is made.
  tree.theGenerationNameMap[12] = QStringLiteral("德");
  Add(QStringLiteral("陈甲"), nullptr, 12);
  const ChartLayout layout = chart.LayoutWith(view, 500);
  ASSERT_EQ(layout.labels.size(), 1u);
  EXPECT_EQ(layout.labels[0].text, QStringLiteral("十二世（德）"));
}

struct LabelCase {
  // Three settings and the member's sex go in; the label and the box width are what must come out.
  int printSpouses, spouseLeft, printRank;
  const char* sex;
  const char* label;
  int width;
};

class ChartLabelTest : public ChartFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ChartLabelTest, ComposesTheBoxLabel) {
  const LabelCase c = GetParam();
  Configure([&](ChartSettings& s) {
    s.printSpouses = c.printSpouses;
    s.spouseLeft = c.spouseLeft;
    s.printRank = c.printRank;
  });
  TreeItem* item = Add(QStringLiteral("陈甲"), nullptr, 1, QString::fromUtf8(c.sex), {QStringLiteral("李氏")});
  const ChartLayout layout = chart.LayoutWith(view, 500);
  // With a single member the box can be taken by index.
  ASSERT_EQ(layout.boxes.size(), 1u);
  EXPECT_EQ(layout.boxes[0].label, QString::fromUtf8(c.label));
  EXPECT_EQ(layout.boxes[0].width, c.width) << "spouse left with one spouse takes two columns";
  EXPECT_EQ(layout.boxes[0].item, item);
}

// The mark {女} appears only for a woman with printRank off, and adds nothing to the width. The
// name takes 20 and a spouse on the right 20 more. A spouse on the left counts for two columns, so
// that box is 60 wide.
INSTANTIATE_TEST_SUITE_P(
    Forms, ChartLabelTest,
    ::testing::Values(LabelCase{0, 0, 0, "男", "[陈甲]", 20}, LabelCase{0, 0, 0, "女", "[陈甲]{女}", 20},
                      LabelCase{0, 0, 1, "女", "[陈甲]", 20}, LabelCase{1, 0, 0, "男", "[陈甲]T李氏", 40},
                      LabelCase{1, 0, 0, "女", "[陈甲]{女}T李氏", 40},
                      LabelCase{1, 1, 0, "男", "李氏T[陈甲]", 60},
                      LabelCase{1, 1, 0, "女", "李氏T[陈甲]{女}", 60}));

TEST_F(ChartLayoutTest, AnItemTextWithoutTShowsAsItIs) {
  Add(QStringLiteral("陈父"), nullptr, 1);
  // This text has no "T" to split at and its member was never put in the map, so the box shows it
  // whole and without brackets.
  TreeItem* stub = chart.InsertItem(QStringLiteral("陈叔 李氏"), nullptr);
  const ChartLayout layout = chart.LayoutWith(view, 500);
  ASSERT_TRUE(BoxOf(layout, stub));
  EXPECT_EQ(BoxOf(layout, stub)->label, QStringLiteral("陈叔 李氏"));
  EXPECT_EQ(layout.labels.size(), 1u) << "a stub has no member and no label";
}

// The layout is redone only when items, expansion, settings or size change;
// the records hold its boxes.
TEST_F(ChartLayoutTest, TheLayoutIsKeptUntilSomethingItDependsOnChanges) {
  TreeItem* parent = Add(QStringLiteral("陈父"), nullptr, 1);
  Add(QStringLiteral("陈甲"), parent, 2);
  chart.Layout(view);
  chart.Layout(view);
  EXPECT_EQ(chart.layoutCount(), 1);
  // Scrolling shifts the painting only; a new layout for each scroll step would be wasted work on
  // a large chart.
  chart.Scroll().horizontal = {true, 30, 2000, 500};
  chart.Layout(view);
  EXPECT_EQ(chart.layoutCount(), 1) << "a scroll step keeps the layout";
  chart.Expand(parent, true);
  chart.Layout(view);
  EXPECT_EQ(chart.layoutCount(), 2);
  Configure([](ChartSettings& s) { s.xSpacing = 60; });
  chart.Layout(view);
  EXPECT_EQ(chart.layoutCount(), 3);
  chart.Layout(QSize(800, 600));
  // The view size is part of what the layout depends on, so another size means a new layout even
  // with the items untouched.
  EXPECT_EQ(chart.layoutCount(), 4);
  // The latest layout must have written its boxes into the records, which is where clicks and
  // lookups read them.
  const CVerticalTree::ItemViewport* record = chart.FindItemViewport(parent->firstChild);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->y, 150 + 100);
}

TEST_F(ChartLayoutTest, WithoutAMemberTreeNothingIsLaidOut) {
  Add(QStringLiteral("陈父"), nullptr, 1);
  // Detaching the member tree leaves the items in the chart, yet the layout has to come back empty
  // with zero extents.
  chart.SetMemberTree(nullptr);
  const ChartLayout layout = chart.LayoutWith(view, 500);
  EXPECT_TRUE(layout.boxes.empty());
  EXPECT_EQ(layout.maxX, 0);
}

}  // namespace

// The female mark after a name painted on screen stands below the name's
// last glyph, not over it.
TEST(ChartPaintTest, TheFemaleMarkStandsBelowTheName) {
  CTreeListData tree;
  tree.Config().m_strGenerationWord = QStringLiteral("世");
  CVerticalTree chart;
  chart.SetMemberTree(&tree);
  ChartSettings s;
  s.canvasWidth = 0;
  chart.SetSettings(s);
  // The second name ends in a character outside the basic plane, two UTF-16 units long, so the
  // position of the mark cannot rest on one unit for each glyph.
  for (const char* member : {"陈淑", "陈𪚥"}) {
    SCOPED_TRACE(member);
    // The chart is used again for each name, so the previous item and its record have to go first.
    chart.DeleteAllItems();
    struInfo r;
    r.name = QString::fromUtf8(member);
    r.gene = QStringLiteral("1");
    r.sex = QStringLiteral("女");
    chart.theChartMemberMap.emplace(r.name, r);
    chart.InsertItem(r.name + u'T', nullptr);
    RecordingDevice device;
    device.BeginDocument({});
    device.BeginPage(QSizeF(400, 300));
    CDC dc(72);
    dc.Attach(&device);
    chart.Paint(dc, QSize(400, 300));
    std::vector<QRectF> name;
    QRectF mark;
    for (const RecordedCall& c : device.log()) {
      if (c.op != u"text") continue;
      // The mark is a text of its own. Other texts count only if they are part of the name, which
      // leaves out the brackets and the generation label.
      if (c.text == u"女") mark = DrawnBounds(c);
      else if (r.name.contains(c.text)) name.push_back(DrawnBounds(c));
    }
    // Without these two checks a missing mark would be compared as an empty rectangle, and back()
    // would be called on an empty vector.
    ASSERT_FALSE(mark.isNull());
    ASSERT_FALSE(name.empty());
    // y grows downwards, and back() is the glyph of the name that was painted last.
    EXPECT_GE(mark.top(), name.back().bottom()) << "the mark runs into the last glyph";
    EXPECT_GE(mark.left(), name.back().left());
    EXPECT_LE(mark.right(), name.back().right()) << "the mark stands in the name's column";
  }
}

// Brothers side by side, the middle one with two wives: every column of
// every name and spouse keeps clear of the next brother's, the spouses
// right or left of the name.
TEST(ChartPaintTest, ASecondSpouseColumnKeepsClearOfTheNextBrother) {
  for (const int spouseLeft : {0, 1}) {
    SCOPED_TRACE(spouseLeft);
    CTreeListData tree;
    tree.Config().m_strGenerationWord = QStringLiteral("世");
    CVerticalTree chart;
    chart.SetMemberTree(&tree);
    // As 设置图形宽度's 普通设置 sets them: spouses shown, 20 between brothers.
    ChartSettings s;
    s.canvasWidth = 0;
    s.printSpouses = 1;
    s.spouseLeft = spouseLeft;
    s.fontSize = 15;
    s.spouseFontSize = 12;
    s.xSpacing = 20;
    chart.SetSettings(s);
    const auto add = [&](const char* name, const QStringList& wives, TreeItem* parent) {
      struInfo r;
      r.name = QString::fromUtf8(name);
      // The top item is generation 1 and everyone under a parent is generation 2, which is enough
      // for this two-row family.
      r.gene = parent ? QStringLiteral("2") : QStringLiteral("1");
      r.sex = QStringLiteral("男");
      r.wife = wives.join(u',');
      chart.theChartMemberMap.emplace(r.name, r);
      return chart.InsertItem(r.name + u'T' + wives.join(u'T'), parent);
    };
    TreeItem* father = add("林父", {}, nullptr);
    add("林德一", {QStringLiteral("陈氏")}, father);
    // He stands between the other two, so a second spouse column that reaches too far would run
    // into a brother.
    add("林德二", {QStringLiteral("张氏"), QStringLiteral("刘氏")}, father);
    add("林德三", {QStringLiteral("王氏")}, father);
    chart.ExpandAll(father);
    RecordingDevice device;
    device.BeginDocument({});
    device.BeginPage(QSizeF(1200, 900));
    CDC dc(72);
    dc.Attach(&device);
    chart.Paint(dc, QSize(1200, 900));
    // Each box is painted as its white rectangle, then its columns.
    struct Glyph {
      QString text;
      QRectF bounds;
      int box;
    };
    std::vector<Glyph> glyphs;
    int box = 0;
    for (const RecordedCall& c : device.log()) {
      // Each rectangle begins a new box, and the texts after it take its number; texts painted
      // before the first one belong to group 0.
      if (c.op == u"rect") ++box;
      // Blank texts leave no ink that could touch a neighbour.
      if (c.op == u"text" && !c.text.trimmed().isEmpty()) glyphs.push_back({c.text, DrawnBounds(c), box});
    }
    // With no glyphs recorded the pair loops below would pass without checking a thing.
    ASSERT_GT(glyphs.size(), 10u);
    // Glyphs of two boxes that share rows keep a gap between them.
    for (size_t i = 0; i < glyphs.size(); ++i)
      for (size_t j = i + 1; j < glyphs.size(); ++j) {
        const Glyph& a = glyphs[i];
        const Glyph& b = glyphs[j];
        // Glyphs of one box may stand close together, and two that share no rows cannot touch
        // sideways, so neither kind of pair is tested.
        if (a.box == b.box || a.bounds.bottom() <= b.bounds.top() || b.bounds.bottom() <= a.bounds.top()) continue;
        // One glyph is widened by 2 on both sides, so near misses fail too: if it ends at 100, a
        // neighbour starting at 101 counts as touching and one at 102 does not.
        EXPECT_FALSE(a.bounds.adjusted(-2, 0, 2, 0).intersects(b.bounds))
            << a.text.toStdString() << " " << a.bounds.left() << "-" << a.bounds.right() << " touches "
            << b.text.toStdString() << " " << b.bounds.left() << "-" << b.bounds.right();
      }
  }
}
