// clanbook-driver ou-text: the Ou-style biographies from the command line.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// Checks the texts that ou-text and ou-breaks print, and the exit codes of refused runs, by
// running the driver on a small genealogy. Each test starts with its own temporary folder, where
// SetUp creates the genealogy through the driver and then fills further fields straight in the
// database. Runs within one test share that folder, so what one run stores there reaches the next.
class DriverOuText : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}), 0);
    ASSERT_EQ(Driver({"create", "陈氏"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "文华", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "德明", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "秀英", "女"}), 0);
    // SQL fills the columns that the add-member calls above leave out. The wife column of the
    // daughter 秀英 holds her husband, who is printed as 适配张明.
    ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                                     "update info set bdate='1950', mother='王氏', wife='李氏', memo='务农' "
                                     "where name='德明'; update info set wife='张明' where name='秀英';"})
                  .exitCode,
              0);
  }
  int Driver(const QStringList& args, QString* out = nullptr) { return DriverExitIn(dir.path(), args, out); }
  QTemporaryDir dir;
};

// The cases run in order: the key.ini values one writes stay for the next.
TEST_F(DriverOuText, PrintsTheBiographyOfEachForm) {
  struct Case {
    QStringList args;
    const char* expected;
  };
  // PRINT. pairs persist, while boxes such as 隐藏配偶 last for one run. The --a3 rows get 一九五〇 from
  // the CHINESE_DATE=1 above them, and the last row loses its wife to the WIFELIST=1 of the
  // seventh.
  const Case cases[] = {
      {{"德明"}, "母王氏，生于1950，务农。配李氏。\n"},
      {{"德明", "--style", "3"}, "生于1950，务农。T[婚配李氏]。\n"},
      {{"德明", "--style", "3", "隐藏字辈=1"}, "生于1950，务农。T婚配李氏。\n"},
      {{"德明", "--style", "13"}, "母王氏，生于1950，务农。T[婚配李氏]。\n"},
      {{"秀英", "--style", "4"}, "T[适配张明]。\n"},
      {{"德明", "隐藏配偶=1"}, "母王氏，生于1950，务农。\n"},
      {{"德明", "PRINT.WIFELIST=1", "--style", "6"}, "母王氏，生于1950，务农。\n"},
      {{"德明", "--style", "0"}, "母王氏，生于1950，务农。配李氏。\n"},
      // Dates: the A4 book keeps the digits, the A3 book writes them in Chinese.
      {{"德明", "PRINT.CHINESE_DATE=1"}, "母王氏，生于1950，务农。配李氏。\n"},
      {{"德明", "--a3"}, "母王氏，生于一九五〇，务农。配李氏。\n"},
      {{"德明", "--a3", "隐藏母亲=1"}, "生于一九五〇，务农。配李氏。\n"},
      {{"德明", "--a3", "--style", "1"}, "母王氏，生于一九五〇，务农。\n"},
  };
  for (const Case& c : cases) {
    QString out;
    // A failed run ends the test, because later rows rely on values stored by earlier ones.
    ASSERT_EQ(Driver(QStringList{"ou-text", "陈氏"} + c.args, &out), 0) << c.args.join(' ').toStdString();
    EXPECT_EQ(out, QString::fromUtf8(c.expected)) << c.args.join(' ').toStdString();
  }
}

// The composers' other texts: the second A3 text, the heir text of both
// books, the children count and the column breaks.
TEST_F(DriverOuText, PrintsTheOtherTextsOfTheComposers) {
  // O'Neil is the third child of 文华, the daughter included, which gives 三; 德安 gives O'Neil his
  // one.
  ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "O'Neil", "男"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "O'Neil", "德安", "男"}), 0);
  ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"), "update info set son2='嗣子*2' where name='德明';"})
                .exitCode,
            0);
  struct Case {
    QStringList args;
    const char* expected;
  };
  // In the ou-breaks rows a column breaks after four characters: 陈阿大小, T, 明. A T already in the
  // text restarts the count, so 生于一九, T, 五〇年 follows. The name line leaves the text outside the
  // brackets unbroken, and an escaped T is not taken as a break.
  const Case cases[] = {
      {{"ou-text", "陈氏", "德明", "--a3-second"}, "母王氏，生于1950，务农。\n"},
      {{"ou-text", "陈氏", "德明", "--a3-second", "PRINT.CHINESE_DATE=1"}, "母王氏，生于1950，务农。\n"},
      {{"ou-text", "陈氏", "德明", "--a3"}, "母王氏，生于一九五〇，务农。配李氏。\n"},
      {{"ou-text", "陈氏", "德明", "--heir"}, "heir=嗣子\n"},
      {{"ou-text", "陈氏", "德明", "--a3", "--heir"}, "heir=嗣子\n"},
      {{"ou-text", "陈氏", "秀英", "--heir"}, "heir=\n"},
      {{"ou-text", "陈氏", "文华", "--children"}, "children=三\n"},
      {{"ou-text", "陈氏", "文华", "--a3", "--children"}, "children=三\n"},
      {{"ou-text", "陈氏", "德明", "--children"}, "children=\n"},
      // A quote in the parent's name is data, not the end of the query's text.
      {{"ou-text", "陈氏", "O'Neil", "--children"}, "children=一\n"},
      {{"ou-breaks", "[陈阿大小明]T生于一九五〇年"}, "long=[陈阿大小T明]T生于一九T五〇年\nname=[陈阿大小T明]T生于一九五〇年\n"},
      {{"ou-breaks", "\\T陈阿大小明"}, "long=\\T陈阿大小T明\nname=\\T陈阿大小明\n"},
  };
  for (const Case& c : cases) {
    QString out;
    ASSERT_EQ(Driver(c.args, &out), 0) << c.args.join(' ').toStdString();
    EXPECT_EQ(out, QString::fromUtf8(c.expected)) << c.args.join(' ').toStdString();
  }
  EXPECT_EQ(Driver({"ou-text", "陈氏", "德明", "--a3-second", "--style", "3"}), 2);
  EXPECT_EQ(Driver({"ou-breaks"}), 2);
}

// Exit code 1 stands for a genealogy or member that is not found, 2 for arguments that are not
// accepted, such as style 14, or a table style or 隐藏字辈 together with --a3.
TEST_F(DriverOuText, RefusesWhatItCannotCompose) {
  EXPECT_EQ(Driver({"ou-text", "陈氏", "无此人"}), 1);
  EXPECT_EQ(Driver({"ou-text", "无此谱", "德明"}), 1);
  EXPECT_EQ(Driver({"ou-text", "陈氏"}), 2);
  EXPECT_EQ(Driver({"ou-text", "陈氏", "德明", "--style", "14"}), 2);
  EXPECT_EQ(Driver({"ou-text", "陈氏", "德明", "--a3", "--style", "3"}), 2);
  EXPECT_EQ(Driver({"ou-text", "陈氏", "德明", "--a3", "隐藏字辈=1"}), 2);
  EXPECT_EQ(Driver({"ou-text", "陈氏", "德明", "--bogus"}), 2);
}

}  // namespace
