// clanbook-driver bio: the biography view's text from the command line.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "DriverProcess.h"

namespace {

// Runs the driver's bio command on a genealogy in a temporary folder and compares the printed
// biography with the expected text. Each test builds its own database through driver commands,
// then fills fields directly with sqlite3. One test removes the print rows first and the other
// keeps them, which shows how far labels and separators depend on those rows.
class DriverBio : public ::testing::Test {
 protected:
  int Driver(const QStringList& args, QString* out = nullptr) { return DriverExitIn(dir.path(), args, out); }
  QTemporaryDir dir;
};

TEST_F(DriverBio, PrintsTheSelectedMembersBiographyLineByLine) {
  ASSERT_EQ(Driver({"init"}), 0);
  ASSERT_EQ(Driver({"create", "陈氏"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "陈父", "男"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈甲", "男"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈乙", "男"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈甲", "陈丙", "女"}), 0);
  ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                            // composed without any print rows
                            "delete from infocfg;"
                            "update info set bdate='1900', memo='务农T善书' where name='陈甲';"
                            "insert into wife (bname,husband,name,marrylist) values ('陈氏','陈甲','李氏',1);"
                            "update info set mother='李氏' where name='陈丙';"}).exitCode,
            0);
  QString out;
  ASSERT_EQ(Driver({"bio", "陈氏", "陈甲"}, &out), 0);
  // The parts follow each other bare: rank 陈父长子, birth 1900, the memo, spouse 配李氏, then 一 and the
  // child 陈丙, who is listed because her mother field names 李氏.
  EXPECT_EQ(out, QStringLiteral("陈父长子1900务农T善书配李氏一陈丙\n"));
  ASSERT_EQ(Driver({"bio", "陈氏", "陈丙"}, &out), 0);
  EXPECT_EQ(out, QStringLiteral("陈甲女母李氏\n"));
  // An unknown member or genealogy exits with 1, a missing argument with 2.
  EXPECT_EQ(Driver({"bio", "陈氏", "无此人"}), 1);
  EXPECT_EQ(Driver({"bio", "无此谱", "陈甲"}), 1);
  EXPECT_EQ(Driver({"bio", "陈氏"}), 2);
}

// A fresh database carries the print rows: fields are labelled and separated.
TEST_F(DriverBio, AFreshDatabaseComposesWithLabelsAndSeparators) {
  ASSERT_EQ(Driver({"init"}), 0);
  ASSERT_EQ(Driver({"create", "陈氏"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "陈甲", "男"}), 0);
  ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                            "update info set bdate='1608-07-14', date2='1677', ad='江西', "
                            "happy='江西吉安' where name='陈甲';"}).exitCode,
            0);
  QString out;
  ASSERT_EQ(Driver({"bio", "陈氏", "陈甲"}, &out), 0);
  // The birthplace is taken from happy and the residence from ad.
  EXPECT_EQ(out, QStringLiteral("生于1608-07-14，出生地址江西吉安，居于江西，殁于1677。\n"));
}

}  // namespace
