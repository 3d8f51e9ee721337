// clanbook-driver biography --sentences and rank: the Word documents' member
// sentences and rank words of a stored genealogy.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// Checks the sentence form of a member's biography and the rank command against the same stored
// genealogy. Members are added parent before child, fields and a spouse are then set with sqlite3,
// and the driver reads everything back. The order in which siblings are added decides their rank.
TEST(DriverSentenceBio, SentencesAndRankWordsOfAStoredGenealogy) {
  QTemporaryDir dir;
  auto driver = [&](const QStringList& args) { return RunDriverIn(dir.path(), args); };
  ASSERT_EQ(driver({"init"}).exitCode, 0);
  ASSERT_EQ(driver({"create", "陈氏"}).exitCode, 0);
  for (const auto& [parent, name, sex] : {std::tuple{"陈氏", "陈父", "男"}, {"陈父", "陈甲", "男"},
                                          {"陈父", "陈女", "女"}, {"陈父", "陈乙", "男"}, {"陈甲", "陈丙", "男"}})
    ASSERT_EQ(driver({"add-child", "陈氏", parent, name, sex}).exitCode, 0) << name;
  // The mother field of 陈丙 matches the wife row of 陈甲, which ties the child to that marriage in
  // the sentences.
  ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                                   "update info set sename='德', memo='务农' where name='陈乙';"
                                   "update info set mother='李氏' where name='陈丙';"
                                   "insert into wife (bname,husband,name,marrylist) values ('陈氏','陈甲','李氏',1);"})
                .exitCode,
            0);

  const ProcessOutput second = driver({"biography", "陈氏", "陈乙", "--sentences"});
  ASSERT_EQ(second.exitCode, 0) << second.out.toStdString();
  EXPECT_EQ(second.out, QStringLiteral("陈父次子。字辈德。务农\n"));
  const ProcessOutput first = driver({"biography", "陈氏", "陈甲", "--sentences"});
  ASSERT_EQ(first.exitCode, 0) << first.out.toStdString();
  // Only the start, the 一 and the end are fixed, so the wording between spouse and child stays
  // open.
  EXPECT_TRUE(first.out.startsWith(QStringLiteral("陈父长子。配李氏。"))) << first.out.toStdString();
  EXPECT_TRUE(first.out.contains(QStringLiteral("一"))) << first.out.toStdString();
  EXPECT_TRUE(first.out.endsWith(QStringLiteral("陈丙\n"))) << first.out.toStdString();

  // Sons and daughters are counted apart: 陈乙 is the third child but the second son, so he has
  // order 2 and the title 次子, and 陈女 between the brothers is 长女.
  const std::tuple<const char*, const char*, const char*> ranks[] = {
      {"陈乙", "order=2", "title=次子"}, {"陈女", "order=1", "title=长女"}, {"陈甲", "order=1", "title=长子"}};
  for (const auto& [name, order, title] : ranks) {
    const ProcessOutput rank = driver({"rank", "陈氏", name});
    ASSERT_EQ(rank.exitCode, 0) << rank.out.toStdString();
    EXPECT_EQ(rank.Lines(), (QStringList{order, title})) << name;
  }
  EXPECT_EQ(driver({"rank", "陈氏", "无此人"}).exitCode, 1);
  EXPECT_EQ(driver({"rank", "陈氏"}).exitCode, 2);
}

}  // namespace
