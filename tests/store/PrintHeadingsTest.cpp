// The stored book headings, chart faces and total-genealogy pair of a
// genealogy: saved and read back, one genealogy never reading another's, and
// a failed save keeping the rows saved before.
#include <gtest/gtest.h>

#include "GenealogyFixture.h"

namespace {

PrintHeadings Sample(const QString& tag) {
  return {tag + "宗谱", tag + "堂", tag + "前日", tag + "后日", tag + "地", tag + "卷", "楷体"};
}

void ExpectHeadings(const PrintHeadings& h, const PrintHeadings& expected) {
  EXPECT_EQ(h.bookName, expected.bookName);
  EXPECT_EQ(h.hallName, expected.hallName);
  EXPECT_EQ(h.frontDate, expected.frontDate);
  EXPECT_EQ(h.backDate, expected.backDate);
  EXPECT_EQ(h.address, expected.address);
  EXPECT_EQ(h.volume, expected.volume);
  EXPECT_EQ(h.bodyFont, expected.bodyFont);
}

class PrintHeadingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Open(data);
    other.CreateGenealogy(QStringLiteral("李氏"));
    t.messages.clear();
  }
  int HeadingRows(const QString& genealogy) {
    return t.Count("select count(*) as n from infocfg where bname=? and cfgname='printchinese'",
                   {genealogy});
  }
  GenealogyTest t;
  CTreeListData data;
  CTreeListData other;
};

TEST_F(PrintHeadingsTest, HeadingsSavedAndReadBackPerGenealogy) {
  ASSERT_TRUE(data.SavePrintHeadings(Sample("陈")));
  ASSERT_TRUE(data.SavePrintHeadings(Sample("陈氏")));  // the second save replaces the set
  ASSERT_TRUE(other.SavePrintHeadings(Sample("李")));
  EXPECT_EQ(HeadingRows("陈氏"), 7);
  EXPECT_EQ(t.Value("select name || listnum || inter || tab as v from infocfg "
                    "where bname='陈氏' and cfgname='printchinese' and listnum=122"),
            "正面日期122陈氏前日0");
  PrintHeadings read;
  data.LoadPrintHeadings(&read);
  ExpectHeadings(read, Sample("陈氏"));
  other.LoadPrintHeadings(&read);
  ExpectHeadings(read, Sample("李"));
  EXPECT_TRUE(t.messages.texts().isEmpty());
}

// Rows that are absent leave the caller's texts; unknown numbers are ignored.
TEST_F(PrintHeadingsTest, AbsentRowsKeepTheCallersTexts) {
  PrintHeadings read = Sample("原");
  data.LoadPrintHeadings(&read);
  ExpectHeadings(read, Sample("原"));
  t.Exec("insert into infocfg (bname,name,listnum,inter,tab,cfgname) "
         "values ('陈氏','家谱名称',120,'新谱','0','printchinese'),"
         "('陈氏','其他',127,'不读','0','printchinese')");
  data.LoadPrintHeadings(&read);
  PrintHeadings expected = Sample("原");
  expected.bookName = "新谱";
  ExpectHeadings(read, expected);
}

// A value with a quote mark is stored as typed.
TEST_F(PrintHeadingsTest, QuotesAreStoredAsTyped) {
  PrintHeadings h = Sample("陈");
  h.address = "O'Neil 路";
  ASSERT_TRUE(data.SavePrintHeadings(h));
  PrintHeadings read;
  data.LoadPrintHeadings(&read);
  EXPECT_EQ(read.address, "O'Neil 路");
}

// A save that cannot write every row changes nothing and says so.
TEST_F(PrintHeadingsTest, FailedSaveKeepsTheOldRows) {
  ASSERT_TRUE(data.SavePrintHeadings(Sample("旧")));
  ASSERT_TRUE(data.SaveChartFonts({"宋体", "黑体", "隶书"}));
  // Refuse the last row of each set, after the delete and the first inserts.
  t.Exec("create trigger refuse before insert on infocfg "
         "when new.listnum in (126, 3) begin select raise(abort, 'refused'); end");
  EXPECT_FALSE(data.SavePrintHeadings(Sample("新")));
  EXPECT_FALSE(data.SaveChartFonts({"楷体", "楷体", "楷体"}));
  EXPECT_EQ(t.messages.texts(), QStringList({"保存失败，数据未改变！", "保存失败，数据未改变！"}));
  EXPECT_EQ(HeadingRows("陈氏"), 7);
  PrintHeadings read;
  data.LoadPrintHeadings(&read);
  ExpectHeadings(read, Sample("旧"));
  ChartFonts fonts;
  data.LoadChartFonts(&fonts);
  EXPECT_EQ(fonts.font, "宋体");
  EXPECT_EQ(fonts.spouseFont, "黑体");
  EXPECT_EQ(fonts.rankFont, "隶书");
}

TEST_F(PrintHeadingsTest, ChartFontsAndTotalPairSavedAndReadBack) {
  ChartFonts fonts{"原", "原", "原"};
  data.LoadChartFonts(&fonts);
  EXPECT_EQ(fonts.font, "原");  // no rows yet
  ASSERT_TRUE(data.SaveChartFonts({"宋体", "", "隶书"}));
  ASSERT_TRUE(data.SaveChartFonts({"宋体", "", "隶书"}));
  EXPECT_EQ(t.Count("select count(*) as n from infocfg where bname='陈氏' and "
                    "cfgname='verticalTreechinese'"),
            3);
  data.LoadChartFonts(&fonts);
  EXPECT_EQ(fonts.font, "宋体");
  EXPECT_EQ(fonts.spouseFont, "");
  EXPECT_EQ(fonts.rankFont, "隶书");
  other.LoadChartFonts(&fonts);  // 李氏 has none: kept
  EXPECT_EQ(fonts.font, "宋体");

  QString generation = "原", heading = "原";
  data.LoadGeneDiffer(&generation, &heading);
  EXPECT_EQ(generation, "原");
  ASSERT_TRUE(data.SaveGeneDiffer("5", "总谱"));
  data.LoadGeneDiffer(&generation, &heading);
  EXPECT_EQ(generation, "5");
  EXPECT_EQ(heading, "总谱");
  EXPECT_EQ(t.Value("select coalesce(name,'<null>') as v from infocfg where cfgname='genediffer' "
                    "and listnum=101"),
            "<null>");
}

TEST(Min5Test, SmallestOfFive) {
  EXPECT_EQ(CTreeListData::Min5(5, 3, 9, 3, 7), 3);
  EXPECT_EQ(CTreeListData::Min5(4, 4, 4, 4, 4), 4);
  EXPECT_EQ(CTreeListData::Min5(1, 2, 3, 4, -5), -5);
}

}  // namespace
