// Two copies of the program on one working folder: each member added gets
// an id and a birth order of its own, and a write kept waiting says why.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <vector>

#include "GenealogyFixture.h"

namespace {

TEST(ConcurrentWritesTest, CopiesOpenedTogetherNeverShareAnIdOrABirthOrder) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  CTreeListData first;
  CTreeListData second;
  t.Open(first);
  t.Open(second);
  struct Step {
    CTreeListData* copy;
    const char* child;
  };
  const Step steps[] = {{&first, "乙"}, {&second, "丙"}, {&first, "丁"}, {&second, "戊"}};
  for (const Step& s : steps) {
    GenealogyTest::Select(*s.copy, "甲");
    ASSERT_TRUE(s.copy->AddMember(s.child, 0)) << s.child;
  }
  EXPECT_EQ(t.Value("select group_concat(name || ':' || id, ' ') as v from "
                    "(select name, id from tre where up='甲' order by id)"),
            "乙:2 丙:3 丁:4 戊:5");
  EXPECT_EQ(t.Value("select group_concat(name || ':' || listnum, ' ') as v from "
                    "(select name, listnum from info where up='甲' order by listnum)"),
            "乙:1 丙:2 丁:3 戊:4");
  EXPECT_TRUE(t.messages.texts().isEmpty());
}

// Tree rows written by another copy after this one opened the genealogy:
// the next member's id is above every number they hold as an id or as a
// parent id, also beside values of other kinds, which sort above numbers.
TEST(ConcurrentWritesTest, AnAddTakesItsIdAboveEveryNumberStoredSinceTheOpen) {
  const struct {
    const char* what;
    std::vector<const char*> rows;  // id, upid
    const char* expected;
  } cases[] = {
      {"a member added elsewhere", {"40,-1"}, "41"},
      {"a parent id above every id", {"5,70"}, "71"},
      {"a text id beside a larger number", {"'x',-1", "60,-1"}, "61"},
      {"a text parent id beside a larger one", {"30,'abc'", "31,90"}, "91"},
      {"a fractional id", {"50.5,-1"}, "51"},
  };
  for (const auto& c : cases) {
    GenealogyTest t;
    t.Add({.name = "甲", .id = 1});
    CTreeListData data;
    t.Open(data);
    int n = 0;
    for (const char* row : c.rows)
      t.Exec(QStringLiteral("insert into tre (bname,name,sex,up,upsex,id,upid,flag) values "
                            "(?,?,'男','甲','男',%1,0)")
                 .arg(QLatin1String(row)),
             {t.genealogy, QStringLiteral("外%1").arg(++n)});
    GenealogyTest::Select(data, "甲");
    ASSERT_TRUE(data.AddMember("新", 0)) << c.what;
    EXPECT_EQ(t.Value("select id as v from tre where name='新'"), c.expected) << c.what;
  }
}

// Another program holds the write lock past the busy timeout.
TEST(ConcurrentWritesTest, AWriteKeptWaitingSaysWhyAndChangesNothing) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  CTreeListData data;
  t.Open(data);
  CQXDataBase::SetBusyTimeout(50);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(t.folder.file("systeminfo.db")).constData(), &other),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  GenealogyTest::Select(data, "甲");
  EXPECT_FALSE(data.AddMember("乙", 0));
  EXPECT_EQ(t.messages.texts(), QStringList{"数据库正被其他程序使用，请稍后再试！"});
  EXPECT_EQ(data.FindMember("乙"), nullptr);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Once the other program is done, the same write goes through.
  t.messages.clear();
  GenealogyTest::Select(data, "甲");
  EXPECT_TRUE(data.AddMember("乙", 0));
  EXPECT_TRUE(t.messages.texts().isEmpty());
  EXPECT_EQ(t.Count("select count(*) as n from tre where name='乙'"), 1);
  CQXDataBase::SetBusyTimeout(5000);
}

}  // namespace
