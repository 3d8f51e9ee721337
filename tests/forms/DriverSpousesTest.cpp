// clanbook-driver spouses, add-spouse, rename-spouse, delete-spouse and
// spouse-list: the spouse page's paths from the command line.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "DriverProcess.h"

namespace {

// 陈甲 stands directly under the root with 陈乙 as his son, so the spouse list covers members of two
// generations.
class DriverSpouses : public ::testing::Test {
 protected:
  int Driver(const QStringList& args, QString* out = nullptr) { return DriverExitIn(dir.path(), args, out); }
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}), 0);
    ASSERT_EQ(Driver({"create", "陈氏"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "陈甲", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈甲", "陈乙", "男"}), 0);
  }
  QTemporaryDir dir;
};

TEST_F(DriverSpouses, AddRenameListAndDeleteThroughThePagesPaths) {
  QString out;
  ASSERT_EQ(Driver({"add-spouse", "陈氏", "陈甲", "张氏", "hight=福建"}, &out), 0);
  EXPECT_EQ(out, QStringLiteral("张氏\n"));
  ASSERT_EQ(Driver({"add-spouse", "陈氏", "陈甲", "张氏", "order=二"}, &out), 0);
  // A second spouse of the same name is kept apart by a suffix, here *1, and order=二 is stored as
  // 2.
  EXPECT_EQ(out, QStringLiteral("张氏*1\n"));
  ASSERT_EQ(Driver({"add-spouse", "陈氏", "陈乙", "李氏"}, &out), 0);
  ASSERT_EQ(Driver({"spouses", "陈氏", "陈甲"}, &out), 0);
  EXPECT_EQ(out, QStringLiteral("张氏|1\n张氏*1|2\n"));

  ASSERT_EQ(Driver({"rename-spouse", "陈氏", "陈甲", "张氏", "章氏"}, &out), 0);
  EXPECT_EQ(out, QStringLiteral("章氏\n"));
  ASSERT_EQ(Driver({"spouse-list", "陈氏"}, &out), 0);
  // The renamed row still carries 福建, given when the spouse was added as 张氏, so a rename keeps the
  // other fields. 张氏*1 keeps its suffix although the plain name is now free.
  EXPECT_EQ(out, QStringLiteral("2|陈乙|李氏|||1||1||||||||||||||\n"
                                "1|陈甲|张氏*1|||1||1||||||||||||||\n"
                                "1|陈甲|章氏|||1||1||||||||||福建||||\n"));

  ASSERT_EQ(Driver({"delete-spouse", "陈氏", "陈甲", "章氏"}, &out), 0);
  ASSERT_EQ(Driver({"spouses", "陈氏", "陈甲"}, &out), 0);
  // Deleting the first spouse does not renumber the rest: 张氏*1 stays at 2.
  EXPECT_EQ(out, QStringLiteral("张氏*1|2\n"));
  ASSERT_EQ(Driver({"bio", "陈氏", "陈乙"}, &out), 0);
  // The son's biography must not mention his father's deleted spouse either.
  EXPECT_FALSE(out.contains(QStringLiteral("章氏")));
}

TEST_F(DriverSpouses, PrintsThePagesMessagesAndRefusesWhatItCannotDo) {
  QString out;
  EXPECT_EQ(Driver({"delete-spouse", "陈氏", "陈甲", "无氏"}, &out), 1);
  EXPECT_EQ(out, QStringLiteral("unknown spouse: 无氏\n"));
  // 无 is no order word, so the page's own message box is printed with its caption and the exit
  // code is 1. An unknown field name such as color is a wrong call instead and gives 2.
  EXPECT_EQ(Driver({"add-spouse", "陈氏", "陈甲", "某氏", "order=无"}, &out), 1);
  EXPECT_EQ(out, QStringLiteral("box: 族谱编印|请选择配偶顺序\n"));
  EXPECT_EQ(Driver({"add-spouse", "陈氏", "陈甲", "某氏", "color=red"}), 2);
  EXPECT_EQ(Driver({"spouses", "陈氏", "无人"}, &out), 1);
  EXPECT_EQ(Driver({"spouse-list", "无谱"}), 1);
  EXPECT_EQ(Driver({"spouses", "陈氏"}), 2);
}

}  // namespace
