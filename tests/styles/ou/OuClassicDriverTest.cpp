// The classic Ou-style driver over the column page of OuColumnPage, whose
// flows draw nothing and move x by `flowReturn`: members share a page until
// the left limit, with a separator line between them; a text that a fresh
// page cannot shorten stops the run with a message instead of turning pages
// for ever; 隐藏失考 and the stop member.
#include <gtest/gtest.h>

#include "OuClassicDriverPage.h"

namespace {

using OuClassicDriverTest = OuClassicDriverPage;

TEST_F(OuClassicDriverTest, MembersShareAPageUntilTheLeftLimitWithASeparatorBetween) {
  const PrintRecordMap map = Generation3({"司马文", "司马武", "欧阳文"});
  flowReturn = -60;
  EXPECT_EQ(Print(map), (std::vector<QStringList>{{"司马文", "司马武", "欧阳文"}}));
  // None after the last member of the generation.
  EXPECT_EQ(Separators(), 2u) << rs.Dump().toStdString();
  ASSERT_EQ(places.size(), 3u);
  EXPECT_GT(places[0].x, places[1].x);
  EXPECT_GT(places[1].x, places[2].x);

  // A member that ends at the left limit sends the next one to a new page,
  // without a separator.
  rs.Clear();
  flowReturn = -420;
  EXPECT_EQ(Print(map), (std::vector<QStringList>{{"司马文"}, {"司马武"}, {"欧阳文"}}));
  EXPECT_EQ(Separators(), 0u);
}

TEST_F(OuClassicDriverTest, ATextNoFreshPageShortensStopsTheRun) {
  more = true;  // every flow leaves the same rest
  const PrintRecordMap map = Generation3({"司马文", "司马武"});
  // The member's first page and the one fresh page that could not take the rest.
  EXPECT_EQ(Print(map), (std::vector<QStringList>{{"司马文"}, {}}));
  EXPECT_EQ(aborted, QStringLiteral("内容无法排入页面，打印已停止！"));
}

TEST_F(OuClassicDriverTest, HiddenLostMembersAndTheStopMember) {
  flowReturn = -60;
  const PrintRecordMap map = Generation3({"司马文", " ? ", "失考", "司马武", "欧阳文"});
  values.hideLost = true;
  EXPECT_EQ(Print(map), (std::vector<QStringList>{{"司马文", "司马武", "欧阳文"}}));
  values.hideLost = false;
  EXPECT_EQ(Print(map), (std::vector<QStringList>{{"司马文", " ? ", "失考", "司马武", "欧阳文"}}));

  PrintConfig stop;
  stop.m_nPrintName = 1;
  stop.m_strMemberNameLabel = QStringLiteral("司马武");
  EXPECT_EQ(Print(map, stop), (std::vector<QStringList>{{"司马文", " ? ", "失考", "司马武"}}));
  EXPECT_TRUE(stopped);
}

}  // namespace
