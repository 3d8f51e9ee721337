// The batch field update over members and spouses.
#include <iterator>

#include "TextsFixture.h"
#include "store/MemberRecordReads.h"
#include "store/SyntheticGenealogy.h"
#include "tools/BatchFieldUpdate.h"

namespace {

// Checks a text replacement within one named field on two sides at once: the database rows, read
// back by SQL, and the records and item texts held by the open tree. The first fixture edits a few
// known rows, so results can be traced character by character. The second generates a larger
// genealogy and compares the updated tree with one freshly opened from the same rows. Rows are
// written before the tree opens, so that it starts out agreeing with the database.
class BatchFieldUpdate : public TextsFixture {
 protected:
  BatchFieldUpdate() {
    Exec("update info set ad='福建县县城', happy='某县' where name='陈甲'");
    Exec("update info set ad='省城' where name='陈乙'");
    Exec("insert into wife (bname,husband,name,ad,happy,marrylist) values (?,'陈父','李氏','某县','县山',1)",
         {genealogy});
    Open();
  }
  // The column name is spliced into the SQL because a placeholder can bind only a value; the
  // member's name is bound.
  QString Member(const char* column, const char* name) {
    return Value(QStringLiteral("select %1 as v from info where name=?").arg(QLatin1String(column)), {name});
  }
  QString Spouse(const char* column) {
    return Value(QStringLiteral("select %1 as v from wife where name='李氏'").arg(QLatin1String(column)));
  }
};

TEST_F(BatchFieldUpdate, FieldNamesMapToTheirColumnsInBothTables) {
  EXPECT_EQ(BatchFieldNames().size(), 16);
  // An empty column means the table has no such field, as for 家庭地址 with spouses or an unknown name
  // with either. One column name can serve different fields: "happy" is a member's 出生地址 but a
  // spouse's 安葬地址.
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
  // The result counts rows, not occurrences: 福建县县城 holds 县 twice and becomes 福建区区城, yet the count
  // is 1.
  EXPECT_EQ(ReplaceFieldText(tree, QStringLiteral("家庭地址"), QStringLiteral("县"), QStringLiteral("区"), false), 1);
  EXPECT_EQ(Member("ad", "陈甲"), QStringLiteral("福建区区城"));
  EXPECT_EQ(Member("ad", "陈乙"), QStringLiteral("省城"));
  // The record in the open tree must follow the row without a reopen.
  EXPECT_EQ(tree.FindMember(QStringLiteral("陈甲"))->ad, QStringLiteral("福建区区城"));
  // An empty new text deletes the old one; an empty old text changes nothing.
  EXPECT_EQ(ReplaceFieldText(tree, QStringLiteral("家庭地址"), QStringLiteral("区"), QString(), false), 1);
  EXPECT_EQ(Member("ad", "陈甲"), QStringLiteral("福建城"));
  EXPECT_EQ(ReplaceFieldText(tree, QStringLiteral("家庭地址"), QString(), QStringLiteral("x"), false), 0);
}

TEST_F(BatchFieldUpdate, OneFieldNameChangesDifferentColumnsForSpouses) {
  EXPECT_EQ(ReplaceFieldText(tree, QStringLiteral("出生地址"), QStringLiteral("某"), QStringLiteral("本"), true), 1);
  EXPECT_EQ(Spouse("ad"), QStringLiteral("本县"));
  // The member's 出生地址 also holds 某, so this would change if the spouse flag were ignored.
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
  // Created only after the setup update, which writes 陈丙 itself and would be refused too. SQLite's
  // abort undoes just the failing statement, so rows changed by earlier statements need a rollback
  // of their own.
  Exec("create trigger refuse before update on info when new.name='陈丙' begin select raise(abort,'no'); end");
  EXPECT_EQ(ReplaceFieldText(tree, QStringLiteral("家庭地址"), QStringLiteral("县"), QStringLiteral("区"), false),
            std::nullopt);
  // 陈父 also holds 县 but is not refused, so it shows whether a partial change stays behind in the
  // row or the record.
  for (const char* name : {"陈父", "陈丙"}) {
    EXPECT_EQ(Member("ad", name), QStringLiteral("县")) << name;
    EXPECT_EQ(tree.FindMember(QString::fromUtf8(name))->ad, QStringLiteral("县")) << name;
  }
  EXPECT_EQ(Member("ad", "陈甲"), QStringLiteral("福建县县城"));
}

// A generated genealogy (dates, addresses, spouses) opened with the item
// details shown, a few records built before the update and the rest packed:
// afterwards the records, built or not, and the item texts are those a
// fresh open of the changed rows gives, and no record was built for it.
class BatchFieldUpdateOfManyRecords : public TextsFixture {
 protected:
  BatchFieldUpdateOfManyRecords() {
    for (const char* table : {"tre", "info", "wife"}) Exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    // Only an EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(GenerateSyntheticMembers(genealogy, 300));
    tree.SetShowDetails(true);
  }

  // Every member's and spouse's fields and every item text, read without
  // building a record.
  static QStringList State(const CTreeListData& data) {
    QStringList lines;
    // Goes by key alone and reads through ReadMember, so that taking the state does not itself
    // raise the count of built records.
    for (auto it = data.theMemberMap.begin(); it != data.theMemberMap.end(); ++it) {
      const std::optional<struInfo> m = ReadMember(data, it.Key());
      QStringList fields = {it.Key(), QString::number(m->listnum), m->portrait};
      for (QString struInfo::*field : PackedMemberFields()) fields << (*m).*field;
      lines << fields.join(u'|');
    }
    for (auto it = data.theSpouseMap.begin(); it != data.theSpouseMap.end(); ++it)
      for (const struInfo& s : ReadSpouses(data, it.Key())) {
        QStringList fields = {s.husband};
        for (const SpouseColumn& column : PackedSpouseColumns()) fields << s.*column.field;
        lines << fields.join(u'|');
      }
    const TreeModel& items = data.Tree();
    for (TreeItem* top : items.TopLevelItems()) {
      lines << top->text;
      // Starts at the first child because the top item's text is already added, then walks
      // everything beneath it. Order matters, since the two lists are compared line by line.
      for (TreeItem* item = top->firstChild; item; item = TreeModel::NextBelow(item, top)) lines << item->text;
    }
    return lines;
  }
};

TEST_F(BatchFieldUpdateOfManyRecords, RecordsAndItemTextsAreThoseOfAFreshOpen) {
  // The column is spelled out so that the expected count does not depend on the field mapping
  // under test.
  const struct {
    const char *field, *from, *to;
    bool spouse;
    const char* column;
  } cases[] = {
      {"家庭地址", "吉安", "泰和", false, "ad"},
      {"出生日期", "-", "/", false, "bdate"},          // shown in the item texts
      {"去世日期", "17", "一七", false, "date2"},       // also in the item texts, longer
      {"其他描述信息", "事迹", "", false, "memo"},
      {"出生地址", "江西", "赣", true, "ad"},
  };
  // The cases share one database, so each starts from the rows the previous one changed.
  for (const auto& c : cases) {
    const QString table = c.spouse ? QStringLiteral("wife") : QStringLiteral("info");
    const int holding = Count(QStringLiteral("select count(*) as v from %1 where instr(%2,?)>0")
                                  .arg(table, QLatin1String(c.column)),
                              {QString::fromUtf8(c.from)});
    // Guards against a case that passes because hardly any row holds the text.
    ASSERT_GT(holding, 10) << c.field;
    Open();
    // A few records built and changed before, as the member page leaves them.
    const QString built[] = {QStringLiteral("陈文武"), QStringLiteral("陈文德"), QStringLiteral("陈文仁")};
    // Looking a member up builds its record, so these three exist before the update.
    for (const QString& name : built) ASSERT_NE(tree.FindMember(name), nullptr) << name.toStdString();
    tree.theSpouseMap.at(QStringLiteral("陈文武"));

    EXPECT_EQ(ReplaceFieldText(tree, QString::fromUtf8(c.field), QString::fromUtf8(c.from),
                               QString::fromUtf8(c.to), c.spouse),
              holding)
        << c.field;
    // Still the three looked up above: the update changed the other records in their packed form.
    EXPECT_EQ(tree.theMemberMap.ReachedCount(), std::size(built)) << c.field;
    EXPECT_EQ(tree.theSpouseMap.ReachedCount(), 1u) << c.field;
    CTreeListData reopened;
    // Set before opening, as on the first tree; otherwise the item texts would differ for reasons
    // unrelated to the update.
    reopened.SetShowDetails(true);
    ASSERT_TRUE(reopened.OpenGenealogy(genealogy, tree.OpenOptions()));
    EXPECT_EQ(State(tree), State(reopened)) << c.field;
  }
}

}  // namespace
