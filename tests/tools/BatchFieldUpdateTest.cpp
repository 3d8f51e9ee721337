// The batch field update over members and spouses.
#include "TextsFixture.h"
#include "tools/BatchFieldUpdate.h"

namespace {

class BatchFieldUpdate : public TextsFixture {
 protected:
  BatchFieldUpdate() {
    Exec("update info set ad='福建县县城', happy='某县' where name='陈甲'");
    Exec("update info set ad='省城' where name='陈乙'");
    Exec("insert into wife (bname,husband,name,ad,happy,marrylist) values (?,'陈父','李氏','某县','县山',1)",
         {genealogy});
    Open();
  }
  QString Member(const char* column, const char* name) {
    return Value(QStringLiteral("select %1 as v from info where name=?").arg(QLatin1String(column)), {name});
  }
  QString Spouse(const char* column) {
    return Value(QStringLiteral("select %1 as v from wife where name='李氏'").arg(QLatin1String(column)));
  }
};

TEST_F(BatchFieldUpdate, FieldNamesMapToTheirColumnsInBothTables) {
  EXPECT_EQ(BatchFieldNames().size(), 16);
  const struct {
    const char *field, *member, *spouse;
  } cases[] = {{"出生地址", "happy", "ad"}, {"安葬地址", "ad2", "happy"}, {"家庭地址", "ad", ""},
               {"子女", "son", ""},         {"通讯方式", "live", "live"}, {"曾用名", "weight", "weight"},
               {"无此字段", "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(BatchFieldColumn(QString::fromUtf8(c.field), false), QLatin1String(c.member)) << c.field;
    EXPECT_EQ(BatchFieldColumn(QString::fromUtf8(c.field), true), QLatin1String(c.spouse)) << c.field;
  }
}

TEST_F(BatchFieldUpdate, EveryOccurrenceIsReplacedInRowsThatHoldIt) {
  EXPECT_EQ(ReplaceFieldText(tree, QStringLiteral("家庭地址"), QStringLiteral("县"), QStringLiteral("区"), false), 1);
  EXPECT_EQ(Member("ad", "陈甲"), QStringLiteral("福建区区城"));
  EXPECT_EQ(Member("ad", "陈乙"), QStringLiteral("省城"));
  EXPECT_EQ(tree.FindMember(QStringLiteral("陈甲"))->ad, QStringLiteral("福建区区城"));
  // An empty new text deletes the old one; an empty old text changes nothing.
  EXPECT_EQ(ReplaceFieldText(tree, QStringLiteral("家庭地址"), QStringLiteral("区"), QString(), false), 1);
  EXPECT_EQ(Member("ad", "陈甲"), QStringLiteral("福建城"));
  EXPECT_EQ(ReplaceFieldText(tree, QStringLiteral("家庭地址"), QString(), QStringLiteral("x"), false), 0);
}

TEST_F(BatchFieldUpdate, OneFieldNameChangesDifferentColumnsForSpouses) {
  EXPECT_EQ(ReplaceFieldText(tree, QStringLiteral("出生地址"), QStringLiteral("某"), QStringLiteral("本"), true), 1);
  EXPECT_EQ(Spouse("ad"), QStringLiteral("本县"));
  EXPECT_EQ(Member("happy", "陈甲"), QStringLiteral("某县"));
  EXPECT_EQ(tree.theSpouseMap.at(QStringLiteral("陈父")).front().ad, QStringLiteral("本县"));
  EXPECT_EQ(ReplaceFieldText(tree, QStringLiteral("出生地址"), QStringLiteral("某"), QStringLiteral("本"), false), 1);
  EXPECT_EQ(Member("happy", "陈甲"), QStringLiteral("本县"));
  EXPECT_EQ(Spouse("happy"), QStringLiteral("县山"));
  // Spouses have no home address and no children field.
  EXPECT_EQ(ReplaceFieldText(tree, QStringLiteral("家庭地址"), QStringLiteral("县"), QStringLiteral("区"), true),
            std::nullopt);
}

TEST_F(BatchFieldUpdate, AFailingRowLeavesEveryRowAndRecordAsItWas) {
  Exec("update info set ad='县' where name in ('陈父','陈丙')");
  Open();
  Exec("create trigger refuse before update on info when new.name='陈丙' begin select raise(abort,'no'); end");
  EXPECT_EQ(ReplaceFieldText(tree, QStringLiteral("家庭地址"), QStringLiteral("县"), QStringLiteral("区"), false),
            std::nullopt);
  for (const char* name : {"陈父", "陈丙"}) {
    EXPECT_EQ(Member("ad", name), QStringLiteral("县")) << name;
    EXPECT_EQ(tree.FindMember(QString::fromUtf8(name))->ad, QStringLiteral("县")) << name;
  }
  EXPECT_EQ(Member("ad", "陈甲"), QStringLiteral("福建县县城"));
}

}  // namespace
