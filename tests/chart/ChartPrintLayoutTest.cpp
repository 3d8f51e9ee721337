// The chart's print layouts on a small fixed branch, through a recording
// device at 600 units to the inch:
//   陈甲 (1) ── 陈乙 (2) ── 陈丁 (3)
//            └─ 陈丙 (2)
#include <QStringList>

#include "ChartFixture.h"
#include "chart/ChartPrintLayout.h"
#include "print/DeviceContext.h"
#include "print/RecordingDevice.h"

namespace {

class ChartPrintLayoutTest : public ChartFixture {
 protected:
  ChartPrintLayoutTest() {
    tree.m_fWordDiffer2 = 2.25;
    tree.m_strLineContent = QStringLiteral("125");
    tree.m_strGeneFontWidth = QStringLiteral("208");
    device.BeginDocument({});
    device.BeginPage(QSizeF(595, 842));
    dc.Attach(&device);
    jia = Add(QStringLiteral("陈甲"), nullptr, 1);
    yi = Add(QStringLiteral("陈乙"), jia, 2);
    Add(QStringLiteral("陈丁"), yi, 3);
    bing = Add(QStringLiteral("陈丙"), jia, 2);
    o.fontFace = QStringLiteral("宋体");
  }

  // Lays the branch of `start` out with `run` and returns the log.
  ChartPrintLog Run(const std::function<void(ChartPrintLayout&)>& run, const TreeItem* start = nullptr) {
    branch = std::make_unique<ChartPrintTree>(start ? start : jia);
    ChartPrintLog log;
    ChartPrintLayout layout(chart, tree, o, dc, *branch, page, log);
    layout.SetStartGeneration(1);
    run(layout);
    return log;
  }
  static const ChartPrintLog::Box* Box(const ChartPrintLog& log, const QString& name) {
    for (const ChartPrintLog::Box& b : log.boxes)
      if (b.name == name) return &b;
    return nullptr;
  }
  std::vector<RecordedCall> Lines() const {
    std::vector<RecordedCall> lines;
    for (const RecordedCall& c : device.log())
      if (c.op == u"line") lines.push_back(c);
    return lines;
  }

  RecordingDevice device;
  CDC dc{600};
  ChartPrintOptions o;
  ChartPageState page;
  std::unique_ptr<ChartPrintTree> branch;
  TreeItem* jia = nullptr;
  TreeItem* yi = nullptr;
  TreeItem* bing = nullptr;
};

TEST_F(ChartPrintLayoutTest, OnePageLayoutCentresParentsOverTheirChildren) {
  int next = 0;
  const ChartPrintLog log = Run([&](ChartPrintLayout& l) { next = l.LayoutPrintItem(0, 750, 0); });
  struct Expected {
    const char* name;
    int x, y;
  };
  // Rows at depth x 3 x 竖向间距 + 200 + 顶边距; a one-column box is 65 wide
  // and each sits 65 from the next.
  const Expected expected[] = {
      {"陈丁", 750, 2 * 591 + 450}, {"陈乙", 750, 591 + 450}, {"陈丙", 880, 591 + 450}, {"陈甲", 815, 450}};
  ASSERT_EQ(log.boxes.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(log.boxes[i].name, QString::fromUtf8(expected[i].name));
    EXPECT_EQ(log.boxes[i].x, expected[i].x);
    EXPECT_EQ(log.boxes[i].y, expected[i].y);
  }
  EXPECT_EQ(next, 1010);
  // The first connector of 陈甲 runs down from its box, across and down to 陈乙.
  const std::vector<RecordedCall> lines = Lines();
  ASSERT_GE(lines.size(), 6u);
  const RecordedCall& down = lines[lines.size() - 6];
  EXPECT_EQ(down.points.at(0), QPointF(872, 839));
  EXPECT_EQ(down.points.at(1), QPointF(872, 915));
  EXPECT_EQ(lines[lines.size() - 4].points.at(1), QPointF(807, 991));
  EXPECT_EQ(down.pen->colour, QColor(255, 0, 0));
  // Labels: one per generation at the left margin - 150.
  ASSERT_EQ(log.labels.size(), 3u);
  EXPECT_EQ(log.labels[0].text, u"一世");
  EXPECT_EQ(log.labels[0].x, 100);
  EXPECT_EQ(log.labels[0].y, 450);
}

TEST_F(ChartPrintLayoutTest, NextXFollowsTheFurtherColumnsOfABox) {
  struct Case {
    const char* name;
    QStringList spouses;
    int spouseBreaks;
    int next;  // after the childless 陈戊 at 750
  };
  const Case cases[] = {
      {"no spouse: one slot", {}, 0, 750 + 130},
      {"a spouse column", {QStringLiteral("李氏")}, 0, 750 + 2 * 130},
      // Two names two blanks apart become two further columns.
      {"spouse line breaks", {QStringLiteral("李氏  王氏")}, 1, 750 + 3 * 130},
  };
  o.printSpouses = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chart.DeleteAllItems();
    TreeItem* wu = Add(QStringLiteral("陈戊") + QString::number(&c - cases), nullptr, 4, QStringLiteral("男"), c.spouses);
    o.spouseSpaceBreak = c.spouseBreaks;
    int next = 0;
    Run([&](ChartPrintLayout& l) { next = l.LayoutPrintItem(0, 750, 0); }, wu);
    EXPECT_EQ(next, c.next);
  }
}

TEST_F(ChartPrintLayoutTest, ParentWiderThanItsChildSetsTheNextX) {
  // 陈乙 with a spouse column over one narrow child: (c + 2) x 横向间距 + box x.
  o.printSpouses = 1;
  chart.DeleteAllItems();
  TreeItem* father = Add(QStringLiteral("陈父"), nullptr, 1, QStringLiteral("男"), {QStringLiteral("李氏")});
  Add(QStringLiteral("陈子"), father, 2);
  int next = 0;
  Run([&](ChartPrintLayout& l) { next = l.LayoutPrintItem(0, 750, 0); }, father);
  EXPECT_EQ(next, (1 + 2) * 65 + 750);
}

TEST_F(ChartPrintLayoutTest, DepthLimitStopsTheRecursion) {
  o.generations = 2;
  const ChartPrintLog log = Run([&](ChartPrintLayout& l) { l.LayoutPrintItem(0, 750, 0); });
  EXPECT_EQ(Box(log, QStringLiteral("陈丁")), nullptr);
  ASSERT_TRUE(Box(log, QStringLiteral("陈乙")));
  EXPECT_EQ(Box(log, QStringLiteral("陈乙"))->x, 750);
  o.generations = 1;
  EXPECT_EQ(Run([&](ChartPrintLayout& l) { l.LayoutPrintItem(0, 750, 0); }).boxes.size(), 1u);
}

TEST_F(ChartPrintLayoutTest, CompactLayoutPacksChildlessSiblings) {
  chart.DeleteAllItems();
  TreeItem* father = Add(QStringLiteral("陈父"), nullptr, 1);
  for (const char* name : {"陈一", "陈二", "陈三"}) Add(QString::fromUtf8(name), father, 2);
  const ChartPrintLog log = Run([&](ChartPrintLayout& l) { l.LayoutCompactItem(0, 750, 0); }, father);
  ASSERT_EQ(log.boxes.size(), 4u);
  EXPECT_EQ(log.boxes[0].x, 750);
  EXPECT_EQ(log.boxes[1].x, 880);
  EXPECT_EQ(log.boxes[2].x, 1010);
  // The parent midway between its first and last child; no labels.
  EXPECT_EQ(log.boxes[3].x, 880);
  EXPECT_TRUE(log.labels.empty());
}

TEST_F(ChartPrintLayoutTest, PagedPassStopsAtTheLimitAndKeepsTheContinuingAncestors) {
  chart.DeleteAllItems();
  TreeItem* father = Add(QStringLiteral("陈父"), nullptr, 1);
  for (int i = 0; i < 6; ++i) Add(QStringLiteral("陈子%1").arg(i), father, 2);
  o.multiPage = 1;
  o.pageWidth = 1000;  // room for three boxes from 750
  ChartPrintLog log = Run([&](ChartPrintLayout& l) {
    l.PagedPass(0, 750);
    EXPECT_TRUE(l.pageFull());
    // The father goes on on the next page; the children it printed are gone.
    EXPECT_FALSE(branch->removed(0));
    EXPECT_EQ((*branch)[0].children.size(), 3u);
    l.NewPage();
    l.PagedPass(0, 750);
  }, father);
  QStringList names;
  for (const ChartPrintLog::Box& b : log.boxes) names << b.name;
  EXPECT_EQ(names.join(u' '),
            QStringLiteral("陈子0 陈子1 陈子2 陈父 陈子3 陈子4 陈子5 陈父"));
}

TEST_F(ChartPrintLayoutTest, AGenerationPastTheOldTableIsLabelledOncePerPage) {
  chart.DeleteAllItems();
  TreeItem* father = Add(QStringLiteral("陈父"), nullptr, 260);
  Add(QStringLiteral("陈一"), father, 261);
  Add(QStringLiteral("陈二"), father, 261);
  o.chinese = 0;
  const ChartPrintLog log = Run([&](ChartPrintLayout& l) { l.LayoutPrintItem(0, 750, 0); }, father);
  QStringList labels;
  for (const ChartPrintLog::Label& label : log.labels) labels << label.text;
  EXPECT_EQ(labels, QStringList({QStringLiteral("260世"), QStringLiteral("261世")}));
}

TEST_F(ChartPrintLayoutTest, GenerationLabelsOfTheCompactLayout) {
  chart.DeleteAllItems();
  TreeItem* father = Add(QStringLiteral("陈父"), nullptr, 5);
  tree.theGenerationNameMap = {{5, QStringLiteral("德")}, {6, QStringLiteral("才")}};
  o.chinese = 0;
  const ChartPrintLog log = Run([&](ChartPrintLayout& l) { l.SetGenerationLabels(0, 3, false); }, father);
  ASSERT_EQ(log.labels.size(), 3u);
  const char* texts[] = {"5世德", "6世才", "7世"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(log.labels[i].text, QString::fromUtf8(texts[i]));
    EXPECT_EQ(log.labels[i].y, 250 + 200 + i * 3 * 197);
    EXPECT_EQ(log.labels[i].x, 100);
  }
}

TEST_F(ChartPrintLayoutTest, HiddenFemaleMarkHoldsForEveryTurnedBox) {
  chart.DeleteAllItems();
  TreeItem* father = Add(QStringLiteral("陈父"), nullptr, 1);
  Add(QStringLiteral("陈芳"), father, 2, QStringLiteral("女"));
  Add(QStringLiteral("陈兰"), father, 2, QStringLiteral("女"));
  o.textDirection = 1;
  o.hideFemaleMark = 1;
  Run([&](ChartPrintLayout& l) { l.LayoutPrintItem(0, 750, 0); }, father);
  for (const RecordedCall& c : device.log()) EXPECT_NE(c.text, u"女") << c.Describe().toStdString();
}

}  // namespace
