// clanbook-driver numeral-forms, date-chinese, kinship and fields.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include "DriverProcess.h"

namespace {

// Checks four text commands of the driver by the lines they print. Number and date commands need
// no genealogy and run in the empty folder, while the kinship and fields tests first call
// MakeGenealogy. Most checks look for single lines, and where the complete output is known it is
// compared as a list.
class DriverTextServices : public ::testing::Test {
 protected:
  // Passing no list is allowed when only the exit code matters.
  int Driver(const QStringList& args, QStringList* lines = nullptr) {
    const ProcessOutput run = RunDriverIn(dir.path(), args);
    if (lines) *lines = run.Lines();
    return run.exitCode;
  }
  // A genealogy 陈氏: 陈父 with the sons 陈甲 and 陈乙; 陈甲 married 李氏
  // and has the daughter 陈丙.
  void MakeGenealogy() {
    ASSERT_EQ(Driver({"init"}), 0);
    ASSERT_EQ(Driver({"create", "陈氏"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "陈父", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈甲", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈乙", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈甲", "陈丙", "女"}), 0);
    // Writes directly the fields that the kinship and fields tests read back. The mother field of
    // 陈丙 must equal the wife's name, or she would not be listed under that marriage.
    ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                              "update info set bdate='1950-10-21', name2='子T' where name='陈甲';"
                              "insert into wife (bname,husband,name,marrylist) values ('陈氏','陈甲','李氏',1);"
                              "update info set mother='李氏' where name='陈丙';"}).exitCode,
              0);
  }
  QTemporaryDir dir;
};

TEST_F(DriverTextServices, NumeralFormsOfOneNumber) {
  QStringList lines;
  // One number has several spellings: 41 is 四一 digit by digit, 卌一 with the contracted forty and
  // 四十一 in ordinary writing. It has no marriage order word, so that line ends after the equals
  // sign.
  ASSERT_EQ(Driver({"numeral-forms", "41"}, &lines), 0);
  for (const char* line : {"compact.arabic=四一", "compact.arabic.luoma=卌一", "nian=四一", "zero=四一",
                           "nian-table.arabic=卌一", "label.chinese= 四一世 ", "number.arabic=41",
                           "number.chinese=四一", "ordinary=四十一", "marriage-order="})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << lines.join(u'\n').toStdString();
  ASSERT_EQ(Driver({"numeral-forms", "100"}, &lines), 0);
  EXPECT_TRUE(lines.contains(QStringLiteral("compact.chinese=一〇〇")));
  EXPECT_TRUE(lines.contains(QStringLiteral("compact.chinese.luoma=一百")));
  ASSERT_EQ(Driver({"numeral-forms", "8"}, &lines), 0);
  EXPECT_TRUE(lines.contains(QStringLiteral("marriage-order=八")));
  EXPECT_EQ(Driver({"numeral-forms", "x"}), 2);
}

TEST_F(DriverTextServices, NumeralFormsPrintTheFullNumeral) {
  // The full numeral exists from 1 to 216. Below 100 it is written with 十, and from 100 on digit
  // by digit, so 216 is 二一六. Values just outside, 0 and 217, print an empty field but still exit
  // with 0.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "full="}, {"10", "full=十"}, {"21", "full=二十一"}, {"100", "full=一〇〇"}, {"216", "full=二一六"},
      {"217", "full="},
  };
  for (const auto& [n, line] : cases) {
    QStringList lines;
    ASSERT_EQ(Driver({"numeral-forms", n}, &lines), 0) << n;
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << n << "\n" << lines.join(u'\n').toStdString();
  }
}

TEST_F(DriverTextServices, DateInChineseNumerals) {
  QStringList lines;
  ASSERT_EQ(Driver({"date-chinese", "2000年05月31日"}, &lines), 0);
  EXPECT_EQ(lines, QStringList{"二〇〇〇年五月三十一日"});
  // The extra argument 1 selects the contracted form, so 31 becomes 卅一 instead of 三十一. The leading
  // zero of the month is dropped either way.
  ASSERT_EQ(Driver({"date-chinese", "2000年05月31日", "1"}, &lines), 0);
  EXPECT_EQ(lines, QStringList{"二〇〇〇年五月卅一日"});
  EXPECT_EQ(Driver({"date-chinese"}), 2);
}

TEST_F(DriverTextServices, KinshipWordsOfMembers) {
  MakeGenealogy();
  QStringList lines;
  ASSERT_EQ(Driver({"kinship", "陈氏", "陈乙"}, &lines), 0);
  EXPECT_TRUE(lines.contains(QStringLiteral("rank=次子"))) << lines.join(u'\n').toStdString();
  // All lines are compared, so a new output line needs an entry here too. The two heir lines are
  // empty because neither 陈甲 nor his father has an heir set.
  ASSERT_EQ(Driver({"kinship", "陈氏", "陈甲"}, &lines), 0);
  // The words of a fresh database's print rows and spouse-order list.
  EXPECT_EQ(lines, (QStringList{"order=1", "rank=长子", "rank.numeric=长子", "rank.heir=長子", "heir=",
                                "father-heir=", "courtesy=子T", "spouse.李氏=配", "spouse-order.李氏=配",
                                "children.李氏=生一女，陈丙，"}));
  EXPECT_EQ(Driver({"kinship", "陈氏", "无此人"}), 1);
  EXPECT_EQ(Driver({"kinship", "陈氏"}), 2);
}

TEST_F(DriverTextServices, FieldsInBothForms) {
  MakeGenealogy();
  QStringList lines;
  ASSERT_EQ(Driver({"fields", "陈氏", "陈甲"}, &lines), 0);
  // Stops the test before the indexed reads below if a line is missing.
  ASSERT_EQ(lines.size(), 6);
  // Only this form carries the rank and the marriage; the child is counted and then named, 生一女，陈丙.
  EXPECT_EQ(lines[0], QStringLiteral("member=陈父长子，字子T，生于1950-10-21。配李氏，生一女，陈丙。"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("member.next=")));
  // The paragraph form has no rank or spouse fields.
  EXPECT_EQ(lines[2], QStringLiteral("paragraph=父陈父，字子T，生于1950-10-21，"));
  EXPECT_EQ(lines[3], QStringLiteral("paragraph.next=父陈父，字子T，生于1950-10-21，"));
  EXPECT_EQ(lines[4], QStringLiteral("paragraph2=父陈父，字子T，生于1950-10-21，"));
  // The last form closes with a full stop, where the three before it end in a comma.
  EXPECT_EQ(lines[5], QStringLiteral("paragraph2.next=父陈父，字子T，生于1950-10-21。"));
  EXPECT_EQ(Driver({"fields", "无此谱", "陈甲"}), 1);
}

}  // namespace
