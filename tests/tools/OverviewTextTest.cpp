// The overview text of a genealogy: what is stored, and how often.
#include "TextsFixture.h"
#include "tools/OverviewText.h"

namespace {

using OverviewText = TextsFixture;

TEST_F(OverviewText, SaveDropsTrailingWhiteSpaceKeepsQuotesAndKeepsOneRow) {
  EXPECT_EQ(LoadOverviewText(genealogy), QString());
  // The line break inside the text and the quotes survive; only the run of blank, tab and line
  // ends after 迁闽 is cut. Leading blanks are kept, as the next save shows.
  ASSERT_TRUE(SaveOverviewText(genealogy, QStringLiteral("陈氏源出'颍川'\n迁闽 \t\r\n\n")));
  EXPECT_EQ(LoadOverviewText(genealogy), QStringLiteral("陈氏源出'颍川'\n迁闽"));
  ASSERT_TRUE(SaveOverviewText(genealogy, QStringLiteral("  second")));
  EXPECT_EQ(LoadOverviewText(genealogy), QStringLiteral("  second"));
  EXPECT_EQ(Count("select count(*) as v from remark where bname=?", {genealogy}), 1);
  // An emptied overview keeps its row.
  ASSERT_TRUE(SaveOverviewText(genealogy, QString()));
  EXPECT_EQ(Value("select desc as v from remark where bname=?", {genealogy}), QString());
}

TEST_F(OverviewText, SavingUpdatesEveryRowAndLoadingShowsTheLastRow) {
  // Two rows belong to this genealogy and one to another. The save must rewrite both of the first
  // and leave the third, hence the count of 2 taken without a bname filter.
  Exec("insert into remark (bname,desc) values (?,'一'),(?,'二'),('别谱','三')", {genealogy, genealogy});
  EXPECT_EQ(LoadOverviewText(genealogy), QStringLiteral("二"));
  ASSERT_TRUE(SaveOverviewText(genealogy, QStringLiteral("新")));
  EXPECT_EQ(Count("select count(*) as v from remark where desc='新'"), 2);
  EXPECT_EQ(LoadOverviewText(QStringLiteral("别谱")), QStringLiteral("三"));
}

TEST_F(OverviewText, AFailedWriteReportsFalseAndChangesNothing) {
  ASSERT_TRUE(SaveOverviewText(genealogy, QStringLiteral("旧")));
  // The trigger refuses updates only, so the first save has to come before it: with the row in
  // place, the second save needs the update that is refused.
  Exec("create trigger refuse before update on remark begin select raise(abort, 'no'); end");
  EXPECT_FALSE(SaveOverviewText(genealogy, QStringLiteral("新")));
  EXPECT_EQ(LoadOverviewText(genealogy), QStringLiteral("旧"));
}

}  // namespace
