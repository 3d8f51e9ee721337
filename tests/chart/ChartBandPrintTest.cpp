// Paging by generation bands: the limited layout that stops at the band
// limit, the step that puts the overflow's ancestors back into play, and the
// band walker over a printer whose spooler keeps the jobs.
#include <QStringList>

#include "ChartFixture.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "chart/ChartBandPrint.h"
#include "chart/ChartPrintLayout.h"
#include "print/DeviceContext.h"
#include "print/PrintRX.h"
#include "print/RecordingDevice.h"

namespace {

const PrinterChoice kPrinter{QStringLiteral("Hall"), 1, QSizeF(595, 842)};

class ChartBandLayoutTest : public ChartFixture {
 protected:
  ChartBandLayoutTest() {
    tree.Config().m_fWordDiffer2 = 2.25;
    tree.Config().m_strLineContent = QStringLiteral("10");
    device.BeginDocument({});
    device.BeginPage(QSizeF(595, 842));
    dc.Attach(&device);
    o.fontFace = QStringLiteral("宋体");
  }
  void Start(TreeItem* top) {
    branch = std::make_unique<ChartPrintTree>(top);
    layout = std::make_unique<ChartPrintLayout>(chart, tree, o, dc, *branch, page, log);
  }
  int Node(const QString& name) const {
    for (int i = 0; i < branch->size(); ++i)
      if (CVerticalTree::CutAtLineBreak((*branch)[i].text) == name) return i;
    return -1;
  }
  QStringList Names(int from = 0) const {
    QStringList names;
    for (std::size_t i = std::size_t(from); i < log.boxes.size(); ++i) names << log.boxes[i].name;
    return names;
  }
  int Lines() const {
    int n = 0;
    for (const RecordedCall& c : device.log()) n += c.op == u"line";
    return n;
  }

  RecordingDevice device;
  CDC dc{600};
  ChartPrintOptions o;
  ChartPageState page;
  ChartPrintLog log;
  std::unique_ptr<ChartPrintTree> branch;
  std::unique_ptr<ChartPrintLayout> layout;
};

TEST_F(ChartBandLayoutTest, TheLimitedLayoutStopsAtTheBandLimitAndGoesOnWhereItStopped) {
  TreeItem* father = Add(QStringLiteral("陈父"), nullptr, 1);
  for (int i = 0; i < 6; ++i) Add(QStringLiteral("陈子%1").arg(i), father, 2);
  Start(father);
  // A column 130 across and 65 between: children at 3900, 4095, 4290; the
  // fourth would stand at 4485.
  layout->LayoutLimitedItem(0, 3900, 0, 5);
  EXPECT_EQ(Names(), QStringList({"陈子0", "陈子1", "陈子2", "陈父"}));
  ASSERT_EQ(layout->overflow().size(), 1u);
  EXPECT_EQ(*layout->overflow().begin(), Node(QStringLiteral("陈子3")));
  // The father stands over the three placed children, joined to each.
  EXPECT_EQ(log.boxes.back().x, 4095);
  EXPECT_EQ(Lines(), 3 * 3);

  // The next pass draws the father again over the children still waiting.
  layout->UnmarkOverflowAncestors(0);
  EXPECT_TRUE(layout->overflow().empty());
  layout->StartBandPass();
  const std::size_t before = log.boxes.size();
  const int lines = Lines();
  layout->LayoutLimitedItem(0, 400, 0, 5);
  EXPECT_EQ(Names(int(before)), QStringList({"陈子3", "陈子4", "陈子5", "陈父"}));
  EXPECT_TRUE(layout->overflow().empty());
  EXPECT_EQ(Lines() - lines, 3 * 3) << "no connector to a child printed on the page before";
  EXPECT_EQ(layout->runningX(), 400 + 3 * 195);
}

TEST_F(ChartBandLayoutTest, UnmarkingWalksUpFromEachOverflowItemToTheStopItem) {
  // 陈甲 ─ 陈乙 ─ 陈丁
  //      │     └ 陈戊
  //      └ 陈丙 ─ 陈己
  TreeItem* jia = Add(QStringLiteral("陈甲"), nullptr, 1);
  TreeItem* yi = Add(QStringLiteral("陈乙"), jia, 2);
  Add(QStringLiteral("陈丁"), yi, 3);
  Add(QStringLiteral("陈戊"), yi, 3);
  TreeItem* bing = Add(QStringLiteral("陈丙"), jia, 2);
  Add(QStringLiteral("陈己"), bing, 3);
  struct Case {
    QStringList overflow;
    const char* stop;
    QStringList unprinted;
  };
  const Case cases[] = {
      // Each line once, the walk for 陈己 passing the stop item's branch by to the top.
      {{"陈丁", "陈己"}, "陈乙", {"陈甲", "陈乙", "陈丙"}},
      {{"陈丁"}, "陈甲", {"陈甲", "陈乙"}},
      // The stop item itself overflowing: the walk ends at the top.
      {{"陈丁"}, "陈丁", {"陈甲", "陈乙"}},
      {{}, "陈甲", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop);
    Start(jia);
    layout->ClearBandState();
    layout->LayoutLimitedItem(0, 400, 0, 5);
    // Laid out again beyond the limit, each childless member overflows.
    for (const QString& name : c.overflow) layout->LayoutLimitedItem(Node(name), 5000, 2, 5);
    EXPECT_EQ(int(layout->overflow().size()), int(c.overflow.size()));
    layout->UnmarkOverflowAncestors(Node(QString::fromUtf8(c.stop)));
    QStringList unprinted;
    for (int i = 0; i < branch->size(); ++i)
      if (!layout->printed(i)) unprinted << CVerticalTree::CutAtLineBreak((*branch)[i].text);
    EXPECT_EQ(unprinted, c.unprinted);
  }
}

TEST_F(ChartBandLayoutTest, TheUnprintedLayoutPassesPrintedChildrenBy) {
  TreeItem* father = Add(QStringLiteral("陈父"), nullptr, 1);
  for (int i = 0; i < 6; ++i) Add(QStringLiteral("陈子%1").arg(i), father, 2);
  Start(father);
  layout->LayoutLimitedItem(0, 3900, 0, 5);
  layout->StartBandPass();
  const std::size_t before = log.boxes.size();
  const int next = layout->LayoutUnprintedItem(0, 400, 0, 5);
  EXPECT_EQ(next, 400 + 3 * 195);
  EXPECT_EQ(layout->runningX(), next);
  EXPECT_EQ(Names(int(before)), QStringList({"陈子3", "陈子4", "陈子5", "陈父"}));
}

class ChartBandPrintTest : public ChartFixture {
 protected:
  ChartBandPrintTest() {
    tree.Config().m_fWordDiffer2 = 2.25;
    tree.Config().m_nPrintSingle = 1;
    o.fontFace = QStringLiteral("宋体");
  }
  // The names of each page, in drawing order.
  static std::vector<QStringList> Pages(const ChartPrintResult& r) {
    std::vector<QStringList> pages(std::size_t(r.log.pages));
    for (const ChartPrintLog::Box& b : r.log.boxes) pages[std::size_t(b.page - 1)] << b.name;
    return pages;
  }
  ChartPrintOptions o;
};

TEST_F(ChartBandPrintTest, BandsOverlapByOneGenerationAndEveryPageIsAJob) {
  TreeItem* one = Add(QStringLiteral("陈一"), nullptr, 1);
  TreeItem* two = Add(QStringLiteral("陈二"), one, 2);
  TreeItem* three = Add(QStringLiteral("陈三"), two, 3);
  Add(QStringLiteral("陈四"), three, 4);
  struct Case {
    int interval, generations;
    std::vector<QStringList> pages;
  };
  const Case cases[] = {
      {2, 4, {{"陈二", "陈一"}, {"陈三", "陈二"}, {"陈四", "陈三"}, {"陈四"}}},
      {3, 2, {{"陈三", "陈二", "陈一"}}},
      // One generation a band: one member a page, and the walk still ends.
      {1, 4, {{"陈一"}, {"陈二"}, {"陈三"}, {"陈四"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    FakeSpooler spooler{kPrinter};
    o.generationInterval = c.interval;
    o.generations = c.generations;
    CPrintRX rx;
    const ChartPrintResult r = PrintChartDirect(chart, tree, rx, one, o);
    EXPECT_TRUE(r.printed);
    EXPECT_EQ(Pages(r), c.pages);
    EXPECT_EQ(r.log.jobs, r.log.pages);
    EXPECT_EQ(spooler.jobs.size(), c.pages.size());
  }
}

TEST_F(ChartBandPrintTest, ABranchPastTheBandLimitGoesOnOnTheNextPage) {
  FakeSpooler spooler{kPrinter};
  TreeItem* father = Add(QStringLiteral("陈父"), nullptr, 1);
  for (int i = 0; i < 40; ++i) Add(QStringLiteral("陈子%1").arg(i), father, 2);
  o.generationInterval = 2;
  o.generations = 1;
  CPrintRX rx;
  const ChartPrintResult r = PrintChartDirect(chart, tree, rx, father, o);
  const std::vector<QStringList> pages = Pages(r);
  ASSERT_EQ(pages.size(), 2u);
  // From x 400 in steps of 195 (a column 130 across, 65 between), twenty
  // children stay under 4300.
  EXPECT_EQ(pages[0].size(), 21);
  EXPECT_EQ(pages[1].size(), 21);
  EXPECT_EQ(pages[1].front(), u"陈子20");
  EXPECT_EQ(pages[1].back(), u"陈父") << "the father heads the second page again";
  EXPECT_TRUE(r.unplaced.isEmpty());
  EXPECT_EQ(chart.Tree().GetCount(), 41) << "the chart on screen keeps its members";
}

TEST_F(ChartBandPrintTest, WithoutAStartItemNothingIsPrinted) {
  FakeSpooler spooler{kPrinter};
  ScriptedMessages messages;
  CPrintRX rx;
  EXPECT_FALSE(PrintChartDirect(chart, tree, rx, nullptr, o).printed);
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选择族人输出！")});
  EXPECT_TRUE(spooler.jobs.empty());
}

TEST_F(ChartBandPrintTest, PagesOnAnOpenedPrinterTakeNoMarginShift) {
  TreeItem* one = Add(QStringLiteral("陈一"), nullptr, 1);
  o.printFrame = 1;
  o.front = 1;
  // Far enough right that the box stands inside the frame either way (a
  // box left of the frame's inner rule is moved inside it).
  o.marginLeft = 600;
  FakeSpooler spooler{kPrinter};
  CPrintRX dialog;
  const ChartPrintResult framed = PrintChart(chart, tree, dialog, one, o);
  ASSERT_FALSE(framed.log.boxes.empty());
  EXPECT_EQ(framed.log.boxes.front().x, 600 + 350 + 500);
  CPrintRX opened;
  ASSERT_EQ(opened.OpenPrinter(QStringLiteral("Hall")), 0);
  const ChartPrintResult direct = PrintChartPages(chart, tree, opened, one, o);
  ASSERT_FALSE(direct.log.boxes.empty());
  EXPECT_EQ(direct.log.boxes.front().x, 600 + 500);
}

}  // namespace
