// The Gua placement on a recording printer page: lines of descent row
// under row, a page broken after a line that ends below the bottom limit,
// the continuing branch's ancestor repeated on the next page, and no page
// that holds only its frame.
#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>

#include "GuaPage.h"
#include "styles/gua/GuaPlacement.h"

namespace {

class GuaPlacementTest : public GuaPage {
 protected:
  void SetUp() override {
    Grow({{"陈氏", "文华"}, {"文华", "德一"}, {"德一", "永一"}, {"德一", "永二"},
          {"文华", "德二"}, {"德二", "永三"}, {"文华", "德三"}, {"德三", "永四"}});
    config.m_strDifferColor = QStringLiteral("1");
    values.bottomSpacing = 50;
  }
  // The book from 文华 over generations 1 to 3 on frames `height` points high.
  void Print(int height) {
    values.geometry.frameBottom = height;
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

// A member's spouses reach below his sons' rows where the member spacing
// is small: the row of his next brother starts under his last spouse, not
// under the last son's row (which set the rows' bottom after him), for
// sons of one line and of several.
class GuaSpouseRowsTest : public GuaPage {
 protected:
  void SetUp() override {
    Grow({{"陈氏", "文华"}, {"文华", "德一"}, {"德一", "永一"}, {"德一", "永二"}, {"文华", "德二"}});
    tree.theMemberMap[QStringLiteral("德一")].wife = QStringLiteral("李氏,王氏,张氏");
    config.m_strDifferColor = QStringLiteral("1");
    values.geometry.frameBottom = 800;
    values.bottomSpacing = 50;
  }
};

TEST_F(GuaSpouseRowsTest, ANextRowStartsBelowTheLastSpouseInItsColumns) {
  for (const int spacing : {2, 5, 10, 25}) {
    values.memberSpacing = spacing;
    rs.Clear();
    QMap<QString, int> nameY;
    int lowestSpouse = 0;
    GuaBlockContext context{rs.surface, tree, values, config, GuaBlockKind::Normal, 1, {}};
    BookPageSequence sequence(1, true);
    sequence.StartRun();
    GuaPlacement placement(context, sequence, true);
    placement.lastGeneration = 3;
    placement.startGeneration = 1;
    placement.textPlaced = [&](const GuaPlacedText& t) {
      if (t.spouse) lowestSpouse = std::max(lowestSpouse, t.y);
      else nameY.insert(t.member, t.y);
    };
    rs.surface.StartDoc();
    placement.PrintBlock({Item("文华")}, 1);
    rs.surface.EndPage();
    rs.surface.EndDoc();
    ASSERT_TRUE(nameY.contains(QStringLiteral("德二"))) << spacing;
    // A spouse line of size 8 is 8 x 8 x 2.5 printer dots: 9 points.
    EXPECT_GE(nameY.value(QStringLiteral("德二")), lowestSpouse + 9)
        << "族人间距 " << spacing << ": 德二 at " << nameY.value(QStringLiteral("德二")) << ", the third spouse at "
        << lowestSpouse;
  }
}

}  // namespace
