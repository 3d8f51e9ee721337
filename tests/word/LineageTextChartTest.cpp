// 家谱世系图: the text lineage chart of the selected member's branch.
#include <gtest/gtest.h>

#include <QFile>

#include "../booktext/MiniGenealogy.h"
#include "../support/TestSupport.h"
#include "platform/WorkingFolder.h"
#include "word/LineageTextChart.h"

namespace {

// Pins the text of the lineage chart byte for byte on a small tree: A over B and C, with D under
// B. The chart tests mostly go through Chart, which selects an item, runs WriteLineageTextChart
// and reads back the file at the returned path. The folder, the recorded messages and the tree are
// state that a test may change between two charts. The last test needs no fixture and checks which
// brackets of an item's text are kept.
class LineageChart : public ::testing::Test {
 protected:
  LineageChart() {
    // The tree's root item is the genealogy's own item A; B and C under it,
    // D under B. Plain texts: the chart writes them whole.
    g.Add("B", "男", "A");
    g.Add("D", "男", "B");
    g.Add("C", "男", "A");
    // The expected bytes hold bare names, so each item's text is replaced by the name read out of
    // it. Items a test adds later need the same step by hand.
    for (TreeItem* item = g.tree.Tree().GetRootItem(); item; item = TreeModel::NextBelow(item, nullptr))
      g.tree.Tree().SetItemText(item, g.tree.GetItemMemberName(item->text));
  }

  QByteArray Chart(const QString& select, LineageChartOptions options = {}) {
    if (select == "A") g.tree.Tree().SelectItem(g.tree.Tree().GetRootItem());
    else g.Select(select);
    const QString path = WriteLineageTextChart(g.tree, options);
    return path.isEmpty() ? QByteArray("<none>") : ReadFileBytes(path);
  }

  TempWorkingFolder folder{false};
  ScriptedMessages messages;
  MiniGenealogy g{QStringLiteral("A")};
};

TEST_F(LineageChart, TheRootSelectedGivesTheWholeTreeUnderItsTitle) {
  // ┣ marks a child with a later sibling, ┗ the last one. C still follows B, so B's column stays
  // open and D's line is ┃┗D.
  EXPECT_EQ(Chart("A"), QByteArray("谱A\r\n┃\r\n┣B\r\n┃┃\r\n┃┗D\r\n┃\r\n┗C\r\n"));
  // UTF-8 without a byte-order mark, named after the item, in file.
  EXPECT_TRUE(QFile::exists(folder.file("file/A.txt")));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].caption, "已生成， 文件保存到file目录 ");
  EXPECT_EQ(messages.shown()[0].text, QDir::toNativeSeparators(folder.file("file/A.txt")));
}

TEST_F(LineageChart, AMemberSelectedStartsAtItsParentWithTheEldestBrotherAsTitle) {
  // B moves up into the title and gets no ┣B line; its child D and its brother C follow.
  EXPECT_EQ(Chart("B"), QByteArray("谱B\r\n┃┃\r\n┃┗D\r\n┃\r\n┗C\r\n"));
  // The younger brother selected: the eldest still titles the chart, the
  // file is named after the selected one.
  EXPECT_EQ(Chart("C"), QByteArray("谱B\r\n┃┃\r\n┃┗D\r\n┃\r\n┗C\r\n"));
  EXPECT_TRUE(QFile::exists(folder.file("file/C.txt")));
}

TEST_F(LineageChart, ClosedColumnsAreTwoBlanksAndARunReplacesTheFile) {
  g.Add("E", "男", "C");
  g.Add("F", "男", "E");
  for (const char* name : {"E", "F"})
    g.tree.Tree().SetItemText(g.tree.FindItemByMemberName(g.tree.Tree(), g.tree.Tree().GetRootItem(), name), name);
  // C is a last child, so its column becomes two blanks before E; E is one too, which puts F
  // behind four.
  EXPECT_EQ(Chart("B"), QByteArray("谱B\r\n┃┃\r\n┃┗D\r\n┃\r\n┗C\r\n  ┃\r\n  ┗E\r\n    ┃\r\n    ┗F\r\n"));
  // The second chart is shorter, so bytes left over from the first would show.
  g.tree.Tree().DeleteItem(g.tree.FindItemByMemberName(g.tree.Tree(), g.tree.Tree().GetRootItem(), "E"));
  EXPECT_EQ(Chart("B"), QByteArray("谱B\r\n┃┃\r\n┃┗D\r\n┃\r\n┗C\r\n"));
}

TEST_F(LineageChart, NothingSelectedWritesTheWholeTreeUnderTheGenealogysName) {
  EXPECT_EQ(Chart(""), QByteArray("谱A\r\n┃\r\n┣B\r\n┃┃\r\n┃┗D\r\n┃\r\n┗C\r\n"));
  EXPECT_TRUE(QFile::exists(folder.file("file/A.txt")));
  EXPECT_FALSE(QFile::exists(folder.file("file/.txt")));
}

TEST_F(LineageChart, NamesThatWouldLeaveTheFolderAndAMissingGenealogyAreRefused) {
  TreeItem* b = g.tree.FindItemByMemberName(g.tree.Tree(), g.tree.Tree().GetRootItem(), "B");
  for (const char* text : {"../B", "B/x", "B\\x", ".."}) {
    // Cleared in each round, so that exactly one refusal is expected per text.
    messages.clear();
    g.tree.Tree().SetItemText(b, QString::fromUtf8(text));
    g.tree.Tree().SelectItem(b);
    EXPECT_TRUE(WriteLineageTextChart(g.tree, {}).isEmpty()) << text;
    EXPECT_EQ(messages.texts(), QStringList{"名称不能含有 / \\ 或 .. ！"}) << text;
  }
  EXPECT_TRUE(QDir(folder.file("file")).entryList(QDir::Files).isEmpty());

  messages.clear();
  g.tree.m_strGenealogy.clear();
  // B is still selected with the text "..", yet only the missing genealogy is reported, so that
  // check comes first.
  EXPECT_TRUE(WriteLineageTextChart(g.tree, {}).isEmpty());
  EXPECT_EQ(messages.texts(), QStringList{"请先打开族谱   !"});
}

TEST(LineageChartItemText, TheTwoBoxesKeepTheRankAndTheDateBrackets) {
  const QString text = QStringLiteral("陈甲[王氏][2世][长子][1900~1960]");
  struct Case {
    bool rank, dates;
    const char* expected;
  };
  // The brackets [王氏] and [2世] stay in all four cases; only the rank and the dates depend on the
  // options.
  for (const Case& c : {Case{false, false, "陈甲[王氏][2世]"}, Case{true, false, "陈甲[王氏][2世][长子]"},
                        Case{false, true, "陈甲[王氏][2世][1900~1960]"},
                        Case{true, true, "陈甲[王氏][2世][长子][1900~1960]"}}) {
    EXPECT_EQ(LineageChartItemText(text, true, {c.rank, c.dates}), QString::fromUtf8(c.expected))
        << c.rank << c.dates;
    // Plain names, and texts without brackets, stay whole.
    EXPECT_EQ(LineageChartItemText(text, false, {c.rank, c.dates}), text);
    EXPECT_EQ(LineageChartItemText(QStringLiteral("陈氏"), true, {c.rank, c.dates}), "陈氏");
  }
}

}  // namespace
