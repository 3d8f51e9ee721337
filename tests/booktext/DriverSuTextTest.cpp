// clanbook-driver su-text: the Su tree book's member text from the command line.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "DriverProcess.h"

namespace {

// Checks the text that the su-text command composes for a member under different layout codes,
// switches and settings. The setup creates a father with two sons and fills their fields with
// sqlite3, so each test starts from the same data in its own folder. One test edits the settings
// file between commands, and the last covers the exit codes for input that is refused.
class DriverSuText : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}), 0);
    ASSERT_EQ(Driver({"create", "陈氏"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "文华", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "德昌", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "德明", "男"}), 0);
    ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                                     "update info set bdate='1950', mother='王氏', wife='李氏', memo='务农' "
                                     "where name='德明';"
                                     "update info set study='私塾', guan='退伍军人', memo='早年从军，解甲归田。' "
                                     "where name='德昌';"})
                  .exitCode,
              0);
  }
  int Driver(const QStringList& args, QString* out = nullptr) { return DriverExitIn(dir.path(), args, out); }
  QTemporaryDir dir;
};

// The horizontal rows (7) set the memo on a line of its own after the text,
// and only there: once, with a spouse or without one.
TEST_F(DriverSuText, PrintsTheComposedTextOfEachLayoutChoice) {
  struct Case {
    const char* member;
    QStringList args;
    const char* expected;
  };
  // Each row changes one thing against the plain layout 0. A block of 2 or --cancel-rank removes
  // the rank 文华次子, and --hide-mother removes only the mother. Layout 1 and style code 6 leave just
  // the bracketed name. Layout 7 drops the name, counts 二子 instead of 次子 and moves the memo below.
  const Case cases[] = {
      {"德明", {"0"}, "[德明]T文华次子，母王氏，生于1950，务农。配李氏。\n"},
      {"德明", {"0", "--block", "2"}, "[德明]T母王氏，生于1950，务农。配李氏。\n"},
      {"德明", {"0", "--hide-mother"}, "[德明]T文华次子，生于1950，务农。配李氏。\n"},
      {"德明", {"0", "--hide-spouses", "--cancel-rank"}, "[德明]T母王氏，生于1950，务农。\n"},
      {"德明", {"1"}, "[德明]\n"},
      {"德明", {"0", "--style-code", "6"}, "[德明]\n"},
      {"德明", {"7"}, "文华二子，母王氏，生于1950。配李氏。\n务农\n"},
      {"德昌", {"0"}, "[德昌]T文华长子，私塾，退伍军人，早年从军，解甲归田。\n"},
      {"德昌", {"7"}, "文华长子，私塾，退伍军人。\n早年从军，解甲归田。\n"},
  };
  for (const Case& c : cases) {
    // Names the member and arguments in a failure message, since the rows share the same
    // assertions.
    SCOPED_TRACE(QString::fromUtf8(c.member).toStdString() + " " + c.args.join(' ').toStdString());
    QString out;
    ASSERT_EQ(Driver(QStringList{"su-text", "陈氏", QString::fromUtf8(c.member)} + c.args, &out), 0);
    EXPECT_EQ(out, QString::fromUtf8(c.expected));
  }
}

// WIFELIST 1 sets the spouse in a column of its own, indented unless the
// names are aligned.
TEST_F(DriverSuText, SpouseColumnFollowsNameAlignment) {
  QFile ini(dir.filePath("key.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  QString text = QString::fromUtf8(ini.readAll());
  ini.close();
  // Replacing text that is not there would change nothing and leave the default in force, so the
  // setting is checked first.
  ASSERT_TRUE(text.contains(QStringLiteral("WIFELIST=0")));
  text.replace(QStringLiteral("WIFELIST=0"), QStringLiteral("WIFELIST=1"));
  // Truncating matters because the whole text is written back from the start.
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ini.write(text.toUtf8());
  ini.close();
  QString out;
  ASSERT_EQ(Driver({"su-text", "陈氏", "德明", "0"}, &out), 0);
  // The spouse now stands between two T marks, with two spaces before the bracket as the indent.
  EXPECT_EQ(out, QStringLiteral("[德明]T文华次子，母王氏，生于1950，务农。T  [李氏]T。\n"));
  ASSERT_EQ(Driver({"su-text", "陈氏", "德明", "0", "--name-align"}, &out), 0);
  EXPECT_EQ(out, QStringLiteral("[德明]T文华次子，母王氏，生于1950，务农。T[李氏]T。\n"));
}

TEST_F(DriverSuText, RefusesWhatItCannotCompose) {
  EXPECT_EQ(Driver({"su-text", "陈氏", "无此人", "0"}), 1);
  EXPECT_EQ(Driver({"su-text", "无此谱", "德明", "0"}), 1);
  // Data that cannot be found exits with 1, but a layout code or option the command does not
  // accept exits with 2.
  EXPECT_EQ(Driver({"su-text", "陈氏", "德明", "9"}), 2);
  EXPECT_EQ(Driver({"su-text", "陈氏", "德明"}), 2);
  EXPECT_EQ(Driver({"su-text", "陈氏", "德明", "0", "--bogus"}), 2);
}

}  // namespace
