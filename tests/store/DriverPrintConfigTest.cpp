// clanbook-driver print-config, headings and set-heading.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "DriverProcess.h"

namespace {

struct PrintConfigRun {
  int exitCode;
  QStringList lines;
};

class DriverPrintConfigTest : public ::testing::Test {
 protected:
  // Every call starts in the fixture's one folder, so what a command stores there is there for the
  // next call of the same test.
  PrintConfigRun Driver(const QStringList& args) {
    const ProcessOutput run = RunDriverIn(dir.path(), args);
    return {run.exitCode, run.Lines()};
  }
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  }
  QTemporaryDir dir;
};

TEST_F(DriverPrintConfigTest, PrintConfigListsEveryValueSortedByName) {
  // The values are picked so that the reported form differs from the written one: LINE_OUT=25
  // comes back as 208, PRINT_SINGLE=MULTI as 0 and JIAN=jian as 1, while WORD_POS=2.5 shows both
  // as 2.5 and as m_nWordPos=2.
  WriteFileBytes(dir.filePath("key.ini"),
                 "[CONTENT]\r\nPRINT_ADOBE=0\r\nPRINT_SINGLE=MULTI\r\nJIAN=jian\r\n"
                 "[PRINT]\r\nLINE_OUT=25\r\nWORD_POS=2.5\r\n");
  const PrintConfigRun run = Driver({"print-config", "陈氏"});
  ASSERT_EQ(run.exitCode, 0);
  QStringList sorted = run.lines;
  // Only the name before the equals sign is compared. Whole lines would order differently where
  // one name begins another: '=' sorts after the digits, so "A1=" would come before "A=".
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
    return a.left(a.indexOf(u'=')) < b.left(b.indexOf(u'='));
  });
  EXPECT_EQ(run.lines, sorted);
  // A sample of the lines, each matched whole; names that key.ini above does not set are among
  // them.
  for (const char* line :
       {"LINE_OUT=208", "LINE_INTER=125", "LEFT_DIFFER_PIC=56", "PRINT_SINGLE=0", "PRINT_ADOBE=0",
        "JIAN=1", "WORD_POS=2.5", "m_nWordPos=2", "CHARSET=DEFAULT_CHARSET", "WORD_DIFFER_2=2.25",
        "IDC_LIVE=通讯方式", "m_strBirthDateLabel=生于", "m_strGenerationWord=世",
        "m_strSonsCountPart4=女", "m_printFields[00]=listnum|1|，|", "m_printFields[19]=wife|20||",
        "m_nTotalGenerationOffset=0"})
    EXPECT_TRUE(run.lines.contains(QString::fromUtf8(line))) << line;
  // An unknown genealogy exits with 1, a missing argument with 2.
  EXPECT_EQ(Driver({"print-config", "无此谱"}).exitCode, 1);
  EXPECT_EQ(Driver({"print-config"}).exitCode, 2);
}

TEST_F(DriverPrintConfigTest, HeadingsSetOneByOneAndReadBack) {
  // A new genealogy already lists every heading, with nothing after the equals sign, in this fixed
  // order.
  const QStringList empty = {"家谱名称=", "卷号=", "堂号=", "地址=", "续修日期=",
                             "反面日期=", "字体选择=", "字体=", "配偶字体=", "排行字体="};
  EXPECT_EQ(Driver({"headings", "陈氏"}).lines, empty);
  EXPECT_EQ(Driver({"set-heading", "陈氏", "家谱名称", "陈氏宗谱"}).exitCode, 0);
  EXPECT_EQ(Driver({"set-heading", "陈氏", "续修日期", "甲子年"}).exitCode, 0);
  EXPECT_EQ(Driver({"set-heading", "陈氏", "配偶字体", "楷体"}).exitCode, 0);
  // Each set-heading changed its own line alone: the three values stand together and the other
  // seven stay empty.
  EXPECT_EQ(Driver({"headings", "陈氏"}).lines,
            QStringList({"家谱名称=陈氏宗谱", "卷号=", "堂号=", "地址=", "续修日期=甲子年",
                         "反面日期=", "字体选择=", "字体=", "配偶字体=楷体", "排行字体="}));
  EXPECT_EQ(Driver({"set-heading", "陈氏", "无此项", "x"}).exitCode, 1);
  EXPECT_EQ(Driver({"set-heading", "无此谱", "堂号", "x"}).exitCode, 1);
  EXPECT_EQ(Driver({"set-heading", "陈氏", "堂号"}).exitCode, 2);
  EXPECT_EQ(Driver({"headings"}).exitCode, 2);
}

}  // namespace
