// The heading over a member's first column: the father and the rank, the
// 公 of a counted father, a mother's line, a father named apart from the
// recorded parent, and none for a member under the genealogy itself on a
// sheet of his own.
#include <gtest/gtest.h>

#include "../../booktext/MiniGenealogy.h"
#include "styles/sujp/SuJiapuParentHeading.h"

namespace {

TEST(SuJiapuParentHeading, NamesTheParentAndTheRank) {
  MiniGenealogy family;
  family.tree.Config().m_nTitleCount = 4;
  family.Add(QStringLiteral("德"), QStringLiteral("男"), QStringLiteral("陈氏"));
  family.Add(QStringLiteral("子一"), QStringLiteral("男"), QStringLiteral("德"));
  family.Add(QStringLiteral("女一"), QStringLiteral("女"), QStringLiteral("德"));
  family.Add(QStringLiteral("外孙"), QStringLiteral("男"), QStringLiteral("女一"), QStringLiteral("王某"));
  family.Add(QStringLiteral("外孙二"), QStringLiteral("男"), QStringLiteral("女一"));
  const PrintConfig& config = family.tree.Config();
  const QString rank = SuJiapuParentHeading(family.tree, config, QStringLiteral("子一"), false);
  EXPECT_TRUE(rank.startsWith(QStringLiteral("德T"))) << rank.toStdString();
  EXPECT_GT(rank.size(), 2);
  family.tree.theMemberMap[QStringLiteral("德")].statistic = QStringLiteral("1");
  EXPECT_TRUE(SuJiapuParentHeading(family.tree, config, QStringLiteral("子一"), false).startsWith(QStringLiteral("德公T")));
  // A mother's line names her with the rank, whoever the father is.
  EXPECT_TRUE(SuJiapuParentHeading(family.tree, config, QStringLiteral("外孙"), false).startsWith(QStringLiteral("女一T")));
  EXPECT_TRUE(SuJiapuParentHeading(family.tree, config, QStringLiteral("外孙二"), false).startsWith(QStringLiteral("女一T")));
  // Under the genealogy itself: a heading on a shared sheet, none on his own.
  family.tree.theMemberMap[QStringLiteral("德")].father = QStringLiteral("陈氏");
  family.tree.theMemberMap[QStringLiteral("德")].up = QStringLiteral("陈氏");
  EXPECT_EQ(SuJiapuParentHeading(family.tree, config, QStringLiteral("德"), true), QString());
  EXPECT_FALSE(SuJiapuParentHeading(family.tree, config, QStringLiteral("德"), false).isEmpty());
  EXPECT_EQ(SuJiapuParentHeading(family.tree, config, QStringLiteral("无名"), false), QString());
}

// A father who is not the recorded parent is named alone.
TEST(SuJiapuParentHeading, AFatherApartFromTheRecordedParentIsNamedAlone) {
  MiniGenealogy family;
  family.tree.Config().m_nTitleCount = 4;
  family.Add(QStringLiteral("德"), QStringLiteral("男"), QStringLiteral("陈氏"));
  family.Add(QStringLiteral("嗣子"), QStringLiteral("男"), QStringLiteral("德")).father = QStringLiteral("本生父");
  EXPECT_EQ(SuJiapuParentHeading(family.tree, family.tree.Config(), QStringLiteral("嗣子"), false),
            QStringLiteral("本生父"));
}

}  // namespace
