// The Gua placement on a recording printer page: lines of descent row
// under row, a page broken after a line that ends below the bottom limit,
// the continuing branch's ancestor repeated on the next page, and no page
// that holds only its frame.
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "store/TreeListData.h"
#include "styles/gua/GuaLayoutValues.h"
#include "styles/gua/GuaPlacement.h"

namespace {

class GuaPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    for (const auto& [parent, name] :
         {std::pair{"陈氏", "文华"}, std::pair{"文华", "德一"}, std::pair{"德一", "永一"}, std::pair{"德一", "永二"},
          std::pair{"文华", "德二"}, std::pair{"德二", "永三"}, std::pair{"文华", "德三"}, std::pair{"德三", "永四"}}) {
      const QString p = QString::fromUtf8(parent);
      TreeItem* item = p == u"陈氏" ? tree.Tree().GetRootItem() : Item(parent);
      ASSERT_NE(item, nullptr) << parent;
      tree.Tree().SelectItem(item);
      ASSERT_TRUE(tree.AddMember(QString::fromUtf8(name), 0));
    }
    config = tree.Config();
    config.m_strLineContent = QStringLiteral("1.6");
    config.m_strDifferColor = QStringLiteral("1");
    config.m_nPrintAdobe = 1;
    values.left = 31;
    values.right = 48;
    values.top = 100;
    values.frameWidth = 459;
    values.memberSpacing = 25;
    values.bottomSpacing = 50;
    values.bodyFontSize = 10;
    values.spouseFontSize = 8;
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    rs.Clear();
  }
  TreeItem* Item(const char* name) {
    return tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QString::fromUtf8(name));
  }
  // The book from 文华 over generations 1 to 3 on frames `height` points high.
  void Print(int height) {
    values.height = height;
    GuaBlockContext context{rs.surface, tree, values, config, GuaBlockKind::Normal, 1, {}};
    sequence = BookPageSequence(1, true);
    sequence.StartRun();
    GuaPlacement placement(context, sequence, true);
    placement.lastGeneration = 3;
    placement.startGeneration = 1;
    placement.frame = [this](bool front, int g0) { frames << QStringLiteral("%1:%2").arg(front ? "front" : "back").arg(g0); };
    rs.surface.StartDoc();
    placement.PrintBlock({Item("文华")}, 1);
    rs.surface.EndPage();
    rs.surface.EndDoc();
  }
  QStringList PageMembers() const {
    QStringList pages;
    for (const BookPageLog& page : sequence.pages) pages << QStringLiteral("%1:%2").arg(page.printedPage).arg(page.members.join(u' '));
    return pages;
  }

  TempWorkingFolder folder;
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  ScriptedMessages messages;
  CTreeListData tree;
  PrintConfig config;
  GuaLayoutValues values;
  RecordedSurface rs{0};
  BookPageSequence sequence;
  QStringList frames;
};

TEST_F(GuaPlacementTest, AFullPageBreaksAfterALineAndRepeatsTheContinuingAncestor) {
  // Limit 200 - 50 - 25 = 125: 永三's row (135) ends a line below it.
  Print(200);
  EXPECT_EQ(PageMembers(), (QStringList{"1:文华 德一 永一 永二 德二 永三", "2:德三 永四"}));
  EXPECT_EQ(frames, (QStringList{"front:1", "back:1"}));
  EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), 2u);
  // 文华 heads the second page again, as the ancestor 德三 hangs from.
  int pagesWithHead = 0, page = 0;
  for (const RecordedCall& call : *rs.log) {
    if (call.op == u"begin-page") ++page;
    if (call.op == u"text" && call.text == u"华" && page == 2) ++pagesWithHead;
  }
  EXPECT_EQ(pagesWithHead, 1) << rs.Dump().toStdString();
}

// A line that fills the page as the block ends begins no page of its own.
TEST_F(GuaPlacementTest, ABreakAfterTheLastLineBeginsNoPage) {
  // Limit 25: every line of descent fills its page; the last one leaves
  // nothing to place, so no fifth page is begun.
  Print(100);
  EXPECT_EQ(PageMembers(), (QStringList{"1:文华 德一 永一", "2:永二", "3:德二 永三", "4:德三 永四"}));
  EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), 4u);
  EXPECT_EQ(frames, (QStringList{"front:1", "back:1", "front:1", "back:1"}));
}

}  // namespace
