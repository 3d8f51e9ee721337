// The chart's print layouts on a small fixed branch, through a recording
// device at 600 units to the inch:
//   陈甲 (1) ── 陈乙 (2) ── 陈丁 (3)
//            └─ 陈丙 (2)
#include <QStringList>
#include <algorithm>
#include <map>

#include "ChartFixture.h"
#include "chart/ChartPrintLayout.h"
#include "print/DeviceContext.h"
#include "print/DrawnBounds.h"
#include "print/RecordingDevice.h"

namespace {

class ChartPrintLayoutTest : public ChartFixture {
 protected:
  ChartPrintLayoutTest() {
    tree.Config().m_fWordDiffer2 = 2.25;
    tree.Config().m_strLineContent = QStringLiteral("125");
    tree.Config().m_strGeneFontWidth = QStringLiteral("208");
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
  // Rows at depth x 3 x 竖向间距 + 200 + 顶边距; a one-column box is a
  // full-width glyph of 字体大小 65 (130 across) and keeps 横向间距 65 from
  // the next: 陈丙 at 750 + 130 + 65, 陈甲 centred over 750 .. 1075.
  const Expected expected[] = {
      {"陈丁", 750, 2 * 591 + 450}, {"陈乙", 750, 591 + 450}, {"陈丙", 945, 591 + 450}, {"陈甲", 847, 450}};
  ASSERT_EQ(log.boxes.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(log.boxes[i].name, QString::fromUtf8(expected[i].name));
    EXPECT_EQ(log.boxes[i].x, expected[i].x);
    EXPECT_EQ(log.boxes[i].y, expected[i].y);
  }
  EXPECT_EQ(next, 1140);
  // The first connector of 陈甲 runs down from the middle of its column,
  // across and down to the middle of 陈乙's.
  const std::vector<RecordedCall> lines = Lines();
  ASSERT_GE(lines.size(), 6u);
  const RecordedCall& down = lines[lines.size() - 6];
  EXPECT_EQ(down.points.at(0), QPointF(912, 839));
  EXPECT_EQ(down.points.at(1), QPointF(912, 915));
  EXPECT_EQ(lines[lines.size() - 4].points.at(1), QPointF(815, 991));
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
  // Each column of glyphs is 130 across; 横向间距 65 follows the last.
  const Case cases[] = {
      {"no spouse: one slot", {}, 0, 750 + 130 + 65},
      {"a spouse column", {QStringLiteral("李氏")}, 0, 750 + 2 * 130 + 65},
      // Two names two blanks apart become two further columns.
      {"spouse line breaks", {QStringLiteral("李氏  王氏")}, 1, 750 + 3 * 130 + 65},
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
  // 陈父 with a spouse column over one narrow child: the next member keeps
  // 横向间距 from the father's spouse column.
  o.printSpouses = 1;
  chart.DeleteAllItems();
  TreeItem* father = Add(QStringLiteral("陈父"), nullptr, 1, QStringLiteral("男"), {QStringLiteral("李氏")});
  Add(QStringLiteral("陈子"), father, 2);
  int next = 0;
  Run([&](ChartPrintLayout& l) { next = l.LayoutPrintItem(0, 750, 0); }, father);
  EXPECT_EQ(next, 750 + 2 * 130 + 65);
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
  EXPECT_EQ(log.boxes[1].x, 945);
  EXPECT_EQ(log.boxes[2].x, 1140);
  // The parent midway between its first and last child; no labels.
  EXPECT_EQ(log.boxes[3].x, 945);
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

// The glyph cells drawn since `from` whose left edge is at or right of `left`
// (boxes) or left of it (labels), from the recording device.
std::vector<QRectF> Cells(const RecordingDevice& device, std::size_t from, bool boxes, int left = 750) {
  std::vector<QRectF> cells;
  for (std::size_t i = from; i < device.log().size(); ++i) {
    const RecordedCall& c = device.log()[i];
    if (c.op != u"text") continue;
    const QRectF cell = DrawnBounds(c);
    if ((cell.left() >= left) == boxes) cells.push_back(cell);
  }
  return cells;
}

TEST_F(ChartPrintLayoutTest, NeighbouringColumnsKeepTheHorizontalSpacing) {
  // 陈父 over four children, the second with a spouse column, the third
  // with a son: in every row the columns of glyphs stand 横向间距 apart.
  chart.DeleteAllItems();
  TreeItem* father = Add(QStringLiteral("陈父"), nullptr, 1);
  Add(QStringLiteral("王月"), father, 2);
  Add(QStringLiteral("王隆"), father, 2, QStringLiteral("男"), {QStringLiteral("李氏")});
  TreeItem* third = Add(QStringLiteral("王淑"), father, 2, QStringLiteral("女"));
  Add(QStringLiteral("王甲"), third, 3);
  Add(QStringLiteral("王乙"), father, 2);
  o.printSpouses = 1;
  struct Case {
    const char* name;
    std::function<void(ChartPrintLayout&)> run;
  };
  const Case cases[] = {
      {"one page", [](ChartPrintLayout& l) { l.LayoutPrintItem(0, 750, 0); }},
      {"compact", [](ChartPrintLayout& l) { l.LayoutCompactItem(0, 750, 0); }},
      {"paged", [this](ChartPrintLayout& l) {
         o.multiPage = 1;
         l.PagedPass(0, 750);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    o.multiPage = 0;
    const std::size_t from = device.log().size();
    Run(c.run, father);
    // The cells of one row, joined where they touch (one box's columns).
    std::map<int, std::vector<std::pair<double, double>>> rows;
    for (const QRectF& cell : Cells(device, from, true)) rows[int(cell.top() - 450) / 591].push_back({cell.left(), cell.right()});
    ASSERT_EQ(rows.size(), 3u);
    for (auto& [row, spans] : rows) {
      std::sort(spans.begin(), spans.end());
      double right = spans.front().second;
      for (const auto& [l, r] : spans) {
        if (l > right) {
          EXPECT_GE(l - right, o.xSpacing) << "row " << row << " at " << l;
        }
        right = std::max(right, r);
      }
    }
  }
}

TEST_F(ChartPrintLayoutTest, GenerationLabelsStayInTheirRows) {
  // Long labels (numeral and 字辈) in a base size far taller than a row.
  tree.theGenerationNameMap = {{1, QStringLiteral("德")}, {2, QStringLiteral("文章")}, {3, QStringLiteral("学")}};
  struct Case {
    const char* name;
    int chinese;
    bool compact;
  };
  const Case cases[] = {{"Chinese numerals", 1, false}, {"Arabic numerals", 0, false}, {"compact", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    o.chinese = c.chinese;
    const std::size_t from = device.log().size();
    const ChartPrintLog log = Run([&](ChartPrintLayout& l) {
      if (c.compact) {
        l.LayoutCompactItem(0, 750, 0);
        l.SetGenerationLabels(0, 3, false);
      } else {
        l.LayoutPrintItem(0, 750, 0);
      }
    });
    ASSERT_EQ(log.labels.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(log.labels[std::size_t(i)].y, 450 + i * 591) << "label " << i;
    // Each glyph inside the row of its label: the labels neither overlap
    // nor reach into the next generation's row.
    const std::vector<QRectF> cells = Cells(device, from, false);
    ASSERT_FALSE(cells.empty());
    for (const QRectF& cell : cells) {
      // The typesetter starts a label at its row's y in whole points (up to
      // 600 / 72 units higher).
      const int row = int(cell.top() - 450 + 600 / 72) / 591;
      EXPECT_LE(cell.bottom(), 450 + (row + 1) * 591) << "a label glyph at " << cell.top() << " runs into the next row";
    }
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
