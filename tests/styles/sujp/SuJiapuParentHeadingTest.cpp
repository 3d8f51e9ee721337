// The heading over a member's first column: the father and the rank, the
// 公 of a counted father, a mother's line, a father named apart from the
// recorded parent, and none for a member under the genealogy itself on a
// sheet of his own.
#include <gtest/gtest.h>

#include "../../booktext/MiniGenealogy.h"
#include "booktext/BookText.h"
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

// An heir text prints in place of the rank up to its first "*": the mark
// and what follows it (a running number, a note naming the line the heir
// came from) are the field's own and never reach the page, in the
// headings of the folded styles and the Ou styles' relation lines alike.
TEST(SuJiapuParentHeading, AnHeirTextPrintsUpToItsMark) {
  const struct {
    const char* son2;
    const char* printed;  // nullptr: the sibling rank
  } cases[] = {{"嗣子", "嗣子"},           {"嗣子*2", "嗣子"},  {" 继子 *长房三子", "继子"},
               {"兼祧*二房*三房", "兼祧"}, {"*长房", nullptr}, {"0", nullptr},
               {"1*长房", nullptr},        {"", nullptr}};
  for (const auto& c : cases) {
    MiniGenealogy family;
    family.tree.Config().m_nTitleCount = 4;
    family.Add(QStringLiteral("德"), QStringLiteral("男"), QStringLiteral("陈氏"));
    family.Add(QStringLiteral("子一"), QStringLiteral("男"), QStringLiteral("德")).son2 = QString::fromUtf8(c.son2);
    const PrintConfig& config = family.tree.Config();
    const QString heading = SuJiapuParentHeading(family.tree, config, QStringLiteral("子一"), false);
    EXPECT_FALSE(heading.contains(u'*')) << c.son2 << " -> " << heading.toStdString();
    EXPECT_EQ(HouseHeirText(family.tree, QStringLiteral("子一")), c.printed ? QString::fromUtf8(c.printed) : QString())
        << c.son2;
    if (c.printed) {
      EXPECT_EQ(heading, QStringLiteral("德T") + QString::fromUtf8(c.printed)) << c.son2;
      EXPECT_EQ(HouseRankWord(family.tree, config, QStringLiteral("子一")), QString::fromUtf8(c.printed)) << c.son2;
    } else {
      // The sibling rank ("1" before the mark still marks him as his
      // father's heir: no rank).
      const CBookText words(family.tree, config);
      const QString rank = words.GetRankTitle(words.GetSiblingOrder(QStringLiteral("子一")), QStringLiteral("子一"));
      EXPECT_EQ(HouseRankWord(family.tree, config, QStringLiteral("子一")), rank) << c.son2;
    }
  }
}

}  // namespace
