/*
 * Drives the database password through setting, asking, changing, taking over clear text and
 * hashing. A test builds a fixture and then tree objects that work on the fixture's database, so
 * one object can write the password and another read it back. Results are checked in three places:
 * the return value, the message boxes gathered in the fixture, and the row in the password table.
 * The tests call LoadDatabasePassword on an object before they ask for, match or change the
 * password with it.
 */
#include <gtest/gtest.h>

#include "store/DatabasePassword.h"
#include "GenealogyFixture.h"

namespace {

// The request dialog answered with a scripted entry; counts how often it showed.
class ScriptedTree : public CTreeListData {
 public:
  QString entry;
  bool cancel = false;
  int requests = 0;

 protected:
  // The entry is handed over even when the request is cancelled, so the caller has to go by the
  // return value and not by the text.
  bool RunPasswordRequest(QString& typed) override {
    ++requests;
    typed = entry;
    return !cancel;
  }
};

// The query names no row, so the answer is meaningful just while the table holds a single one;
// tests that write count the rows separately.
QString StoredPassword(GenealogyTest& t) {
  return t.Value("select password as v from password");
}

TEST(DatabasePasswordTest, WithoutAPasswordNothingIsAsked) {
  GenealogyTest t;
  // The second round drops the table, so a missing table has to behave like an empty one. It also
  // leaves the table missing for the SetDatabasePassword call after the loop.
  for (bool dropTable : {false, true}) {
    if (dropTable) t.Exec("drop table password");
    ScriptedTree tree;
    tree.LoadDatabasePassword();
    EXPECT_FALSE(tree.m_bHasPassword);
    EXPECT_TRUE(tree.AskDatabasePassword());
    EXPECT_EQ(tree.requests, 0);
  }
  // A table that an older file lacks is made when a password is set.
  CTreeListData data;
  ASSERT_TRUE(data.SetDatabasePassword("秘密"));
  EXPECT_TRUE(IsDatabasePasswordHash(StoredPassword(t)));
}

TEST(DatabasePasswordTest, ASetPasswordIsHashedAndInForceAtOnce) {
  GenealogyTest t;
  ScriptedTree tree;
  tree.LoadDatabasePassword();
  ASSERT_TRUE(tree.CanSetDatabasePassword());
  // One leading and two trailing blanks: the trailing ones are dropped and the leading one belongs
  // to the password, which is why the entry given below still starts with a blank.
  ASSERT_TRUE(tree.SetDatabasePassword(" 秘密Ab  "));
  EXPECT_EQ(t.messages.texts().last(), "密码设置成功！ ");
  const QString stored = StoredPassword(t);
  EXPECT_TRUE(IsDatabasePasswordHash(stored)) << stored.toStdString();
  EXPECT_FALSE(stored.contains("秘密"));
  EXPECT_EQ(t.Count("select count(*) as n from password"), 1);

  // No restart needed: the request is asked now, and setting again refused.
  tree.entry = " 秘密Ab";
  EXPECT_TRUE(tree.AskDatabasePassword());
  EXPECT_EQ(tree.requests, 1);
  EXPECT_FALSE(tree.CanSetDatabasePassword());
  EXPECT_EQ(t.messages.texts().last(), "密码不能重复设置！ ");
}

TEST(DatabasePasswordTest, TheRequestIgnoresTrailingBlanksOnly) {
  GenealogyTest t;
  // Set through a temporary object, so the tree below can learn of the password from the database
  // alone.
  ASSERT_TRUE(CTreeListData().SetDatabasePassword("Key"));
  struct Case {
    QString entry;
    bool cancel;
    bool accepted;
    const char* message;  // empty: none
  };
  // Entries are trimmed at the end before they are compared: "Key \t " loses blank, tab and blank
  // and matches, while " Key" keeps its blank and fails. Three blanks trim to nothing and get a
  // message of their own. A cancelled request is refused silently, even with the right entry.
  const Case cases[] = {
      {"Key", false, true, ""},
      {"Key \t ", false, true, ""},
      {" Key", false, false, " 密码错误 "},
      {"key", false, false, " 密码错误 "},
      {"   ", false, false, " 请填密码 "},
      {"Key", true, false, ""},
  };
  ScriptedTree tree;
  tree.LoadDatabasePassword();
  for (const Case& c : cases) {
    t.messages.clear();
    tree.entry = c.entry;
    tree.cancel = c.cancel;
    EXPECT_EQ(tree.AskDatabasePassword(), c.accepted) << c.entry.toStdString();
    const QStringList expected =
        *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
    EXPECT_EQ(t.messages.texts(), expected) << c.entry.toStdString();
  }
}

TEST(DatabasePasswordTest, ChangingTakesEffectAtOnce) {
  GenealogyTest t;
  ASSERT_TRUE(CTreeListData().SetDatabasePassword("old"));
  CTreeListData tree;
  tree.LoadDatabasePassword();
  t.messages.clear();
  // The right old password does not help a blank new one; the dialog stays open for another try,
  // whereas a wrong old password closes it.
  EXPECT_EQ(tree.ChangeDatabasePassword("old", "  "), CTreeListData::PasswordChange::KeepOpen);
  EXPECT_EQ(tree.ChangeDatabasePassword("wrong", "new"), CTreeListData::PasswordChange::Close);
  EXPECT_EQ(t.messages.texts(), (QStringList{"新密码不能为空", " 原密码不正确 "}));
  EXPECT_TRUE(tree.MatchDatabasePassword("old"));

  EXPECT_EQ(tree.ChangeDatabasePassword("old ", "new "), CTreeListData::PasswordChange::Close);
  EXPECT_EQ(t.messages.texts().last(), " 更新成功 ");
  EXPECT_TRUE(tree.MatchDatabasePassword("new"));
  EXPECT_FALSE(tree.MatchDatabasePassword("old"));
  // A fresh object knows what the table holds, so this match proves that the new password was
  // written and not just kept in memory.
  CTreeListData restarted;
  restarted.LoadDatabasePassword();
  EXPECT_TRUE(restarted.MatchDatabasePassword("new"));
}

TEST(DatabasePasswordTest, AFailedWriteKeepsThePasswordThere) {
  GenealogyTest t;
  ASSERT_TRUE(CTreeListData().SetDatabasePassword("old"));
  const QString before = StoredPassword(t);
  // The trigger aborts each insert into the table, so storing the new hash fails partway. Whatever
  // the change did to the old row before that has to be undone, or the checks of the stored value
  // and the row count below fail.
  t.Exec("create trigger refuse before insert on password "
         "begin select raise(abort, 'refused'); end");
  CTreeListData tree;
  tree.LoadDatabasePassword();
  t.messages.clear();
  tree.ChangeDatabasePassword("old", "new");
  EXPECT_EQ(t.messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(StoredPassword(t), before);
  EXPECT_TRUE(tree.MatchDatabasePassword("old"));
  EXPECT_EQ(t.Count("select count(*) as n from password"), 1);
}

TEST(DatabasePasswordTest, AClearTextRowIsAcceptedAndReplacedByItsHash) {
  GenealogyTest t;
  t.Exec("insert into password (password) values ('旧密码  ')");
  ScriptedTree tree;
  tree.LoadDatabasePassword();
  ASSERT_TRUE(tree.m_bHasPassword);
  // Read before anything is asked: loading alone has already replaced the clear text.
  const QString stored = StoredPassword(t);
  EXPECT_TRUE(IsDatabasePasswordHash(stored));
  EXPECT_EQ(t.Count("select count(*) as n from password"), 1);
  tree.entry = "旧密码";
  EXPECT_TRUE(tree.AskDatabasePassword());

  // An empty clear-text row guards nothing.
  t.Exec("delete from password");
  t.Exec("insert into password (password) values ('')");
  CTreeListData empty;
  empty.LoadDatabasePassword();
  EXPECT_FALSE(empty.m_bHasPassword);
}

TEST(DatabasePasswordTest, TheSettingDialogNeedsTwoEqualEntries) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  QString accepted;
  EXPECT_FALSE(CTreeListData::AcceptNewPassword("", "a", &accepted));
  EXPECT_FALSE(CTreeListData::AcceptNewPassword("a", "b", &accepted));
  // Both entries trim to " a" and so count as equal; the trimmed text is what the caller receives.
  EXPECT_TRUE(CTreeListData::AcceptNewPassword(" a ", " a", &accepted));
  EXPECT_EQ(accepted, " a");
  EXPECT_EQ(messages.texts(), (QStringList{"密码不能为空!", "请重新输密码!"}));
}

// Tests hash at the least cost; the program keeps the interactive one. A
// hash names its cost, and either cost verifies through the same call.
TEST(DatabasePasswordTest, HashCostIsNamedInTheHashAndEitherVerifies) {
  struct Case {
    PasswordHashCost cost;
    const char* parameters;
  };
  const Case cases[] = {
      {PasswordHashCost::Interactive, "$argon2id$v=19$m=65536,t=2,p=1$"},
      {PasswordHashCost::LeastForTests, "$argon2id$v=19$m=8,t=1,p=1$"},
  };
  for (const Case& c : cases) {
    SetPasswordHashCostForTests(c.cost);
    const QString hash = HashDatabasePassword("秘密 ");
    // The cost is a global setting. Putting it back before the checks means the interactive hash
    // is verified while the least cost is set, so verification must take its cost from the hash;
    // it also keeps later tests fast.
    SetPasswordHashCostForTests(PasswordHashCost::LeastForTests);
    EXPECT_TRUE(hash.startsWith(c.parameters)) << hash.toStdString();
    EXPECT_TRUE(VerifyDatabasePassword(hash, "秘密"));
    EXPECT_FALSE(VerifyDatabasePassword(hash, "秘"));
  }
}

}  // namespace
