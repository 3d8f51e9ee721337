// clanbook-driver page-table and initial-letter: the rows of table page a
// member's page and a page map write, read back and deleted; the initial
// letter of a name's pinyin.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverPageTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    for (const char* name : {"陈氏", "李氏"}) ASSERT_EQ(Driver({"create", name}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "陈父", "男"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈甲", "男"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈乙", "男"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "李氏", "李氏", "李父", "男"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QStringList Rows(const ProcessOutput& out) { return out.Lines().filter(QStringLiteral("row=")); }
  QTemporaryDir dir;
};

// A member's row holds his father (the genealogy for its first member) and
// generation; a page map's rows come generation by generation, by pinyin
// within one, in one unit; each genealogy reads and deletes its own rows.
TEST_F(DriverPageTable, RowsAreWrittenReadAndDeletedByGenealogy) {
  const ProcessOutput one = Driver({"page-table", "陈氏", "write", "陈甲", "7"});
  ASSERT_EQ(one.exitCode, 0) << one.out.toStdString();
  EXPECT_EQ(Rows(one), QStringList{"row=陈甲|陈父|2|7"});

  const ProcessOutput map = Driver({"page-table", "陈氏", "write-map", "陈乙", "3", "陈父", "1", "陈甲", "2"});
  ASSERT_EQ(map.exitCode, 0) << map.out.toStdString();
  EXPECT_EQ(Rows(map), QStringList({"row=陈甲|陈父|2|7", "row=陈父|陈氏|1|1", "row=陈甲|陈父|2|2", "row=陈乙|陈父|2|3"}));
  ASSERT_EQ(Driver({"page-table", "李氏", "write", "李父", "4"}).exitCode, 0);

  EXPECT_EQ(Rows(Driver({"page-table", "李氏", "read"})), QStringList{"row=李父|李氏|1|4"});
  const ProcessOutput deleted = Driver({"page-table", "陈氏", "delete"});
  EXPECT_EQ(deleted.exitCode, 0) << deleted.out.toStdString();
  EXPECT_TRUE(Rows(deleted).isEmpty()) << deleted.out.toStdString();
  EXPECT_EQ(Rows(Driver({"page-table", "李氏", "read"})), QStringList{"row=李父|李氏|1|4"});

  for (const QStringList& bad : {QStringList{"page-table", "陈氏", "write", "陈甲"},
                                 QStringList{"page-table", "陈氏", "write", "陈甲", "七"},
                                 QStringList{"page-table", "陈氏", "write-map", "陈甲"},
                                 QStringList{"page-table", "陈氏", "drop"}})
    EXPECT_EQ(Driver(bad).exitCode, 2) << bad.join(u' ').toStdString();
  EXPECT_NE(Driver({"page-table", "无此谱", "read"}).exitCode, 0);
}

// The first and last character of a letter's readings, the letters no
// reading begins with, and what has no initial: a symbol, a level-2
// character, a Latin letter.
TEST_F(DriverPageTable, TheInitialLetterOfAFirstCharacter) {
  const ProcessOutput out = Driver({"initial-letter", "啊", "澳", "芭", "座", "昨", "匝", "陈氏", "李", "王", "张",
                                    "吴", "欧", "，", "亍", "a"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  EXPECT_EQ(out.Lines().filter(QStringLiteral("=")),
            QStringList({"啊=A", "澳=A", "芭=B", "座=Z", "昨=Z", "匝=Z", "陈氏=C", "李=L", "王=W", "张=Z", "吴=W",
                         "欧=O", "，=-", "亍=-", "a=-"}));
  EXPECT_EQ(Driver({"initial-letter"}).exitCode, 2);
}

}  // namespace
