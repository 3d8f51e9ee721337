// The page driver of the chart print on a printer whose spooler keeps the
// jobs: documents per page, and the chart on screen left as it was.
#include "ChartFixture.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "chart/ChartPrint.h"
#include "print/PrintRX.h"

namespace {

// Prints a small chart through PrintChart into a fake spooler, then checks what reached the
// spooler and what became of the chart. The fixture builds a father with sons and the paging
// options. Each printing test makes its FakeSpooler before the call and keeps it in scope, since
// PrintChart is not handed it. The last test prints nothing: it replaces the chart with a deeper
// tree and asks CollectStartItems directly.
const PrinterChoice kHallPrinter{QStringLiteral("Hall"), 1, QSizeF(595, 842)};

class ChartPrintRunTest : public ChartFixture {
 protected:
  ChartPrintRunTest() {
    tree.Config().m_fWordDiffer2 = 2.25;
    father = Add(QStringLiteral("陈父"), nullptr, 1);
    // Six sons at three a page give two pages, the fewest that can tell one job from one job per
    // page.
    for (int i = 0; i < 6; ++i) Add(QStringLiteral("陈子%1").arg(i), father, 2);
    options.multiPage = 1;
    options.pageWidth = 1000;  // three children a page
    options.fontFace = QStringLiteral("宋体");
  }
  TreeItem* father = nullptr;
  ChartPrintOptions options;
};

TEST_F(ChartPrintRunTest, SingleJobFlagDecidesJobsPerPage) {
  struct Case {
    int single, adobe;
    std::size_t jobs;
  };
  // Either flag alone puts both pages into one job; with neither set, the two pages become two
  // jobs.
  const Case cases[] = {{0, 1, 1}, {1, 0, 1}, {0, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "single " << c.single << " adobe " << c.adobe);
    FakeSpooler spooler{kHallPrinter};
    tree.Config().m_nPrintSingle = c.single;
    tree.Config().m_nPrintAdobe = c.adobe;
    CPrintRX rx;
    const ChartPrintResult result = PrintChart(chart, tree, rx, father, options);
    EXPECT_TRUE(result.printed);
    EXPECT_EQ(result.log.pages, 2);
    EXPECT_EQ(spooler.jobs.size(), c.jobs);
  }
}

TEST_F(ChartPrintRunTest, PagedPrintLeavesTheChartWhole) {
  FakeSpooler spooler{kHallPrinter};
  const int before = chart.Tree().GetCount();
  CPrintRX rx;
  const ChartPrintResult result = PrintChart(chart, tree, rx, father, options);
  EXPECT_TRUE(result.unplaced.isEmpty()) << result.unplaced.join(u' ').toStdString();
  EXPECT_EQ(chart.Tree().GetCount(), before);
  EXPECT_EQ(chart.RecordCount(), std::size_t(before));
  // A second run prints the same pages.
  CPrintRX again;
  EXPECT_EQ(PrintChart(chart, tree, again, father, options).log.boxes.size(), result.log.boxes.size());
}

TEST_F(ChartPrintRunTest, CancelledPrinterDialogPrintsNothing) {
  FakeSpooler spooler{std::nullopt};
  ScriptedMessages messages;
  CPrintRX rx;
  EXPECT_FALSE(PrintChart(chart, tree, rx, father, options).printed);
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(" 打印机打开失败！ ")});
}

TEST_F(ChartPrintRunTest, StartItemsOfPagedPrinting) {
  // 陈父 ─ 陈甲 ─ 陈丙 ─ 陈己
  //      └ 陈乙      └ 陈庚 (childless)
  chart.DeleteAllItems();
  TreeItem* f = Add(QStringLiteral("陈父"), nullptr, 1);
  TreeItem* a = Add(QStringLiteral("陈甲"), f, 2);
  Add(QStringLiteral("陈乙"), f, 2);
  TreeItem* c = Add(QStringLiteral("陈丙"), a, 3);
  Add(QStringLiteral("陈庚"), a, 3);
  Add(QStringLiteral("陈己"), c, 4);
  const ChartPrintTree branch(f);
  struct Case {
    int depth;
    QStringList names;
  };
  // A start item needs children: 陈乙 at depth 1 and 陈庚 at depth 2 are passed over, and depth 3
  // holds just the childless 陈己, so its list is empty.
  const Case cases[] = {{0, {"陈父T"}}, {1, {"陈甲T"}}, {2, {"陈丙T"}}, {3, {}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.depth);
    QStringList names;
    for (int item : CollectStartItems(branch, 0, k.depth)) names << branch[item].text;
    EXPECT_EQ(names, k.names);
  }
}

}  // namespace
