// The older lineage chart on a printer page (600 dpi): front margin 30, top
// margin 100, so a page's first column stands at 30 + 450 = 480 after a
// front title page has not yet been drawn (30 + 425 = 455 after it), the
// generation rows are (734 - 100) / 5 = 126 points apart from y = 120, and
// a connector under the first generation's row starts at 2 x 133 + 80 -
// 133 = 213. The column routine is a recorder that moves 15 points left.
#include <gtest/gtest.h>

#include "../../booktext/MiniGenealogy.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "print/PrintRX.h"
#include "styles/su/SuOlderLineageChart.h"

namespace {

struct ColumnCall {
  int x;
  int y;
  QString text;
};

class SuOlderLineageChartTest : public ::testing::Test {
 protected:
  SuOlderLineageChartTest() {
    v.geometry.frontMargin = 30;
    v.geometry.topMargin = 100;
    v.columnStep = 20;
    v.charsPerColumn = 10;
    v.bodyGlyph = 50;
    v.lineOut = 20;
    v.lineInter = 8;
    v.addressGlyph = 40;
    family.tree.m_strWifeWord = QStringLiteral("配");
  }

  void SetUp() override {
    rs.surface.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartDoc(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    rs.Clear();
  }

  // Adds `name` under `parent` in the given generation.
  void Add(const char* name, const char* parent, int generation) {
    family.Add(QString::fromUtf8(name), QStringLiteral("男"), QString::fromUtf8(parent)).gene =
        QString::number(generation);
  }

  // The chart walked from `name` with a recording column routine.
  std::vector<ColumnCall> Walk(const char* name, SuOlderChartPosition& at, int endGeneration = 20) {
    CSuOlderLineageChart chart(rs.surface, family.tree, v, endGeneration);
    std::vector<ColumnCall> calls;
    chart.column = [&calls](CPrintRX&, int x, int y, int, int, const QString& text, int w, int h) {
      EXPECT_EQ(w, 80);
      EXPECT_EQ(h, 80);
      calls.push_back({x, y, text});
      return x - 15;
    };
    const TreeItem* item = family.tree.FindItemByMemberName(family.tree.Tree(), family.tree.Tree().GetRootItem(),
                                                            QString::fromUtf8(name));
    EXPECT_NE(item, nullptr) << name;
    chart.PrintLineageTitlesOld(item, at);
    return calls;
  }

  // The connectors: the vertical lines of the 5-unit pen, in points.
  std::vector<std::pair<int, int>> Connectors() const {
    std::vector<std::pair<int, int>> out;
    for (const RecordedCall& c : rs.Calls(QStringLiteral("line")))
      if (c.pen && c.pen->width == 5) {
        EXPECT_EQ(c.points.at(0).x(), c.points.at(1).x());
        EXPECT_EQ(int(c.points.at(1).y()), 745 * 600 / 72);
        out.push_back({int(c.points.at(0).x()), int(c.points.at(0).y())});
      }
    return out;
  }

  static int Device(int points) { return points * 600 / 72; }

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  ScriptedMessages messages;
  RecordedSurface rs{0};
  MiniGenealogy family;
  SuFrameValues v;
};

TEST_F(SuOlderLineageChartTest, ThreeChildrenFollowOneAnotherWithAConnectorBeforeTheSecondAndThird) {
  Add("文华", "陈氏", 1);
  Add("德昌", "文华", 2);
  Add("永安", "德昌", 3);
  Add("德明", "文华", 2);
  Add("德光", "文华", 2);
  SuOlderChartPosition at;
  const std::vector<ColumnCall> calls = Walk("文华", at);
  struct Expected {
    int x;
    int y;
    const char* text;
  };
  // The first child begins where its parent began, a row lower; each
  // younger sibling ten points left of where the elder's family ended.
  const Expected expected[] = {
      {480, 120, "[[文华]T]"}, {480, 246, "[[德昌]T]"}, {480, 372, "[[永安]T]"},
      {455, 246, "[[德明]T]"}, {430, 246, "[[德光]T]"},
  };
  ASSERT_EQ(calls.size(), std::size(expected));
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].x, expected[i].x) << expected[i].text;
    EXPECT_EQ(calls[i].y, expected[i].y) << expected[i].text;
    EXPECT_EQ(calls[i].text, QString::fromUtf8(expected[i].text));
  }
  const std::vector<std::pair<int, int>> connectors = {{Device(485), Device(213)}, {Device(460), Device(213)}};
  EXPECT_EQ(Connectors(), connectors);
  EXPECT_EQ(at.columnCount, 2);
  EXPECT_EQ(at.x, 415);
  EXPECT_TRUE(rs.Calls(QStringLiteral("begin-document")).empty());
}

TEST_F(SuOlderLineageChartTest, TheWalkStopsAtTheBlocksFifthGenerationOrTheEndGeneration) {
  const char* names[] = {"一", "二", "三", "四", "五", "六", "七"};
  Add(names[0], "陈氏", 1);
  for (int i = 1; i < 7; ++i) Add(names[i], names[i - 1], i + 1);
  struct Case {
    const char* from;
    int blockStart;
    int endGeneration;
    std::vector<int> generations;  // of the columns, in order
  };
  const Case cases[] = {
      {"一", 1, 20, {1, 2, 3, 4, 5}},  // five generations from the block's first
      {"三", 3, 20, {3, 4, 5, 6, 7}},
      {"二", 1, 20, {2, 3, 4, 5}},  // a walk begun inside the block ends with it
      {"一", 1, 3, {1, 2, 3}},      // 结束世代 comes first
  };
  for (const Case& c : cases) {
    SuOlderChartPosition at;
    at.blockStart = c.blockStart;
    std::vector<int> generations;
    for (const ColumnCall& call : Walk(c.from, at, c.endGeneration))
      generations.push_back((call.y - 120) / 126 + c.blockStart);
    EXPECT_EQ(generations, c.generations) << c.from << " to " << c.endGeneration;
  }
}

// Every sixth column ends the document; the next one opens with the block's
// title page, front and back in turn, and its first column starts afresh
// from the margin of the side the next title page will have.
TEST_F(SuOlderLineageChartTest, EverySixthColumnBeginsANewDocumentWithATitlePage) {
  Add("文华", "陈氏", 1);
  for (int i = 1; i <= 14; ++i) Add(QStringLiteral("子%1").arg(i).toUtf8().constData(), "文华", 2);
  SuOlderChartPosition at;
  at.title = QStringLiteral("文华");
  const std::vector<ColumnCall> calls = Walk("文华", at);
  ASSERT_EQ(calls.size(), 15u);
  EXPECT_EQ(calls[6].x, 480 - 5 * 25);  // 子6: still on the first page
  EXPECT_EQ(calls[7].x, 455);                // 子7: after the front title page
  EXPECT_EQ(calls[13].x, 480);               // 子13: after the back title page
  EXPECT_EQ(at.columnCount, 13);
  EXPECT_TRUE(at.frontTitle);

  QStringList steps;
  for (const RecordedCall& c : *rs.log)
    if (c.op.contains(u"document") || c.op.contains(u"page")) steps << c.op;
  EXPECT_EQ(steps, QStringList({"end-page", "end-document", "begin-document", "begin-page", "end-page",
                                "end-document", "begin-document", "begin-page"}));
  // Each title page is drawn right after its page begins: headed with the
  // lineage's name, its fold strip at the left on the front page and at the
  // right on the back page, so the two frames differ.
  std::vector<QString> texts;
  std::vector<std::vector<QPointF>> lines;
  for (const RecordedCall& c : *rs.log) {
    if (c.op == u"begin-page") {
      texts.emplace_back();
      lines.emplace_back();
    } else if (!texts.empty() && c.op == u"text") {
      texts.back() += c.text;
    } else if (!lines.empty() && c.op == u"line" && c.pen && c.pen->width != 5) {
      lines.back().insert(lines.back().end(), c.points.begin(), c.points.end());
    }
  }
  ASSERT_EQ(texts.size(), 2u);
  for (const QString& t : texts) EXPECT_TRUE(t.contains(QStringLiteral("系"))) << t.toStdString();
  EXPECT_FALSE(lines[0].empty());
  EXPECT_NE(lines[0], lines[1]);
}

TEST_F(SuOlderLineageChartTest, TheMemberTextNamesTheSpousesThatAreThere) {
  Add("文华", "陈氏", 1);
  CSuOlderLineageChart chart(rs.surface, family.tree, v, 20);
  struct Case {
    const char* wife;
    const char* text;
  };
  const Case cases[] = {
      {"", "[文华]T"},
      {"李氏", "[文华]T配李氏"},
      {"李氏,王氏", "[文华]T配李氏,王氏"},
      {"李氏,", "[文华]T配李氏"},  // an empty part names nobody
      {",", "[文华]T"},
  };
  for (const Case& c : cases) {
    family.tree.theMemberMap[QStringLiteral("文华")].wife = QString::fromUtf8(c.wife);
    EXPECT_EQ(chart.MemberText(QStringLiteral("文华")), QString::fromUtf8(c.text)) << c.wife;
  }
  // A mark typed into a name stays text: only the chart's own break is a "T".
  family.tree.theMemberMap[QStringLiteral("文华")].wife = QStringLiteral("Tina");
  EXPECT_EQ(chart.MemberText(QStringLiteral("文华")).count(u'T'), 1);
}

TEST_F(SuOlderLineageChartTest, TheColumnsAreSetOnThePage) {
  Add("文华", "陈氏", 1);
  Add("德昌", "文华", 2);
  CSuOlderLineageChart chart(rs.surface, family.tree, v, 20);
  SuOlderChartPosition at;
  chart.PrintLineageTitlesOld(family.tree.FindItemByMemberName(family.tree.Tree(), family.tree.Tree().GetRootItem(),
                                                               QStringLiteral("德昌")),
                              at);
  QString drawn;
  for (const RecordedCall& c : rs.Calls(QStringLiteral("text"))) drawn += c.text;
  EXPECT_TRUE(drawn.contains(QStringLiteral("德"))) << rs.Dump().toStdString();
  EXPECT_TRUE(drawn.contains(QStringLiteral("昌")));
  EXPECT_FALSE(drawn.contains(u'['));
}

}  // namespace
