// The drivers of the column layouts over the column page of OuColumnPage,
// whose flows draw nothing and move x by `flowReturn`: under 配偶打印 the
// generations run on from page to page; 隐藏失考 leaves out the members who
// died young or were adopted out; the stop member ends the walk; under 并列配偶
// each generation starts a page.
#include <gtest/gtest.h>

#include "OuColumnPage.h"
#include "booktext/BookPageRecords.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuColumnDriver.h"
#include "styles/ou/OuPageRun.h"

namespace {

class OuColumnDriverTest : public OuColumnPage {
 protected:
  // Generations 2 and 3 of the family, in tree order.
  static PrintRecordMap Generations() {
    PrintRecordMap map;
    for (const auto& [g, name] : std::initializer_list<std::pair<int, const char*>>{
             {2, "司马德一"}, {2, "欧阳德一公"}, {3, "司马文"}, {3, "司马武"}, {3, "欧阳文"}, {3, "欧阳全"}}) {
      PrintRecord record;
      record.name = QString::fromUtf8(name);
      map.Add(g, record);
    }
    return map;
  }
  // Prints generations 2 and 3 and returns the members of each page.
  std::vector<QStringList> Print(PrintConfig config = {}) {
    config.m_nPrintAdobe = 1;
    OuColumnContext columns = Context();
    OuPageRun run(rs.surface, family.tree, values, config);
    run.decorations = OuDecorations{};
    run.StartRun();
    const OuBiographies biographies(family.tree, run.config, run.values, 7);
    BookPageRecords pages;
    std::vector<OuMemberPlace> places;
    OuColumnDriver driver(run, columns, biographies, pages, places);
    EXPECT_TRUE(driver.Print(Generations(), 2, 3));
    run.CloseLastPage();
    std::vector<QStringList> members;
    for (const BookPageLog& page : run.sequence.pages) members.push_back(page.members);
    return members;
  }
};

TEST_F(OuColumnDriverTest, SpousePagesRunTheGenerationsOnAndSideBySideStartsEach) {
  flowReturn = -30;
  values.spousePages = true;
  EXPECT_EQ(Print(), (std::vector<QStringList>{{"司马德一", "欧阳德一公", "司马文", "司马武", "欧阳文", "欧阳全"}}));
  values.spousePages = false;
  values.sideBySide = true;
  EXPECT_EQ(Print(), (std::vector<QStringList>{{"司马德一", "欧阳德一公"}, {"司马文", "司马武", "欧阳文", "欧阳全"}}));
}

TEST_F(OuColumnDriverTest, HiddenMembersAndTheStopMember) {
  flowReturn = -30;
  values.spousePages = true;
  values.hideLost = true;
  family.tree.theMemberMap[QStringLiteral("司马武")].love = QStringLiteral("夭");
  family.tree.theMemberMap[QStringLiteral("欧阳文")].love = QStringLiteral("出祧");
  EXPECT_EQ(Print(), (std::vector<QStringList>{{"司马德一", "欧阳德一公", "司马文", "欧阳全"}}));
  // 并列配偶 leaves out only "?" and "失考".
  values.spousePages = false;
  values.sideBySide = true;
  EXPECT_EQ(Print()[1], (QStringList{"司马文", "司马武", "欧阳文", "欧阳全"}));

  values.sideBySide = false;
  values.spousePages = true;
  values.hideLost = false;
  PrintConfig stop;
  stop.m_nPrintName = 1;
  stop.m_strMemberNameLabel = QStringLiteral("欧阳德一公");
  EXPECT_EQ(Print(stop), (std::vector<QStringList>{{"司马德一", "欧阳德一公"}}));
}

}  // namespace
