// The plain print-configuration rows: a typed text goes in as a bound value
// (quotes and all), and every row's tab column comes back in table order.
#include <gtest/gtest.h>

#include "GenealogyFixture.h"
#include "store/ConfigTabRows.h"

namespace {

class ConfigTabRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Open(data);
    t.messages.clear();
  }
  GenealogyTest t;
  CTreeListData data;
};

}  // namespace

TEST_F(ConfigTabRowsTest, TypedTextsAreStoredAsTheyAreAndReadBackAfterTheOthers) {
  const std::optional<QStringList> before = ReadConfigTabs();
  ASSERT_TRUE(before.has_value());
  const QStringList typed = {QStringLiteral("甲"), QStringLiteral("it's'); drop table tre; --"),
                             QString()};
  for (const QString& tab : typed) EXPECT_TRUE(InsertConfigTabRow(tab)) << tab.toStdString();
  EXPECT_TRUE(t.messages.shown().empty());
  const std::optional<QStringList> after = ReadConfigTabs();
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(*after, *before + typed);
  EXPECT_EQ(t.Count("select count(*) as n from infocfg where bname='1' and name='1' and "
                    "listnum=1 and inter='1' and cfgname is null",
                    {}),
            3);
  EXPECT_EQ(t.Count("select count(*) as n from sqlite_master where name='tre'", {}), 1);
}
