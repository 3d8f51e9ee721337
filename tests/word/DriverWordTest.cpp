// clanbook-driver word-out, text-chart and biography: the outputs as their
// buttons run them, read back from the written files.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../support/PictureBytes.h"
#include "../support/TestSupport.h"
#include "DriverProcess.h"

namespace {

class DriverWord : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    for (const auto& [parent, name] : {std::pair{"陈氏", "陈父"}, {"陈父", "陈甲"}, {"陈父", "陈乙"}, {"陈甲", "陈丙"}})
      ASSERT_EQ(Driver({"add-child", "陈氏", parent, name, "男"}).exitCode, 0) << name;
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QTemporaryDir dir;
};

TEST_F(DriverWord, TheTreeDocumentOfABranchCarriesHeadingsBiographiesAndThePhoto) {
  const QByteArray photo = PictureBytes(Qt::red, "JPG", QSize(16, 12));
  // A picture file named default.jpg is the member's portrait.
  QDir(dir.path()).mkpath("in");
  WriteFileBytes(dir.filePath("in/default.jpg"), photo);
  ASSERT_EQ(Driver({"add-picture", "陈氏", "陈甲", dir.filePath("in/default.jpg")}).exitCode, 0);
  const ProcessOutput out = Driver({"word-out", "--read-back", "陈氏", "tree", dir.filePath("out.docx"), "--select", "陈甲"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const QStringList lines = out.Lines();
  EXPECT_EQ(lines.filter("p=").mid(0, 5), (QStringList{"p= 陈甲 二世", "p=    陈父长子。生一子，陈丙。", "p=", "p=",
                                                        "p= 陈丙 三世"}))
      << out.out.toStdString();
  EXPECT_TRUE(lines.contains("pictures=1")) << out.out.toStdString();
  EXPECT_TRUE(lines.contains("file=file/陈氏.docx"));
  EXPECT_TRUE(lines.contains(QStringLiteral("box: 已生成， 文件保存到file目录 |") + dir.filePath("file/陈氏.docx")));
  EXPECT_FALSE(out.out.contains("陈乙"));
}

TEST_F(DriverWord, TheGenerationDocumentTakesTheDialogsControlsByLabel) {
  const ProcessOutput out =
      Driver({"word-out", "--read-back", "陈氏", "generations", dir.filePath("g.docx"), "起始世代=2", "结束世代=2", "打印地址=1"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  EXPECT_EQ(out.Lines().filter("p="), (QStringList{"p=", "p=二世    陈甲   ", "p=", "p=        陈乙   ", "p="}))
      << out.out.toStdString();
  const ProcessOutput none = Driver({"word-out", "", "tree", dir.filePath("n.docx")});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_TRUE(none.Lines().contains("box: 提示|请先打开族谱   !"));
}

TEST_F(DriverWord, TheTextChartAndTheBiographyFromTheCommandLine) {
  const ProcessOutput chart = Driver({"text-chart", "陈氏", "陈甲", "输出排行=1"});
  ASSERT_EQ(chart.exitCode, 0) << chart.out.toStdString();
  EXPECT_TRUE(chart.Lines().contains("file=file/陈甲[][二世][行一][~].txt")) << chart.out.toStdString();
  EXPECT_EQ(ReadFileBytes(dir.filePath("file/陈甲[][二世][行一][~].txt")),
            QByteArray("谱陈甲[][二世][行一]\r\n┃┃\r\n┃┗陈丙[][三世][行一]\r\n┃\r\n┗陈乙[][二世][行二]\r\n"));

  const ProcessOutput bio = Driver({"biography", "陈氏", "陈甲", "隐藏配偶=1"});
  ASSERT_EQ(bio.exitCode, 0) << bio.out.toStdString();
  EXPECT_TRUE(bio.Lines().contains("陈父长子。生一子，陈丙。")) << bio.out.toStdString();
}

// The children count of the data documents' dialog, as the tree document
// writes numerals: 二 for 陈父, none for a member without children, 十二
// (not the compact 一二 of the Ou books) once he has twelve; a quote in the
// name is data.
TEST_F(DriverWord, TheChildCountIsANumeralOfTheTreeDocument) {
  for (int i = 0; i < 12; ++i)
    ASSERT_EQ(Driver({"add-child", "陈氏", "陈丙", QStringLiteral("陈丙子%1").arg(i), "男"}).exitCode, 0) << i;
  ASSERT_EQ(Driver({"add-child", "陈氏", "陈乙", "O'Neil", "男"}).exitCode, 0);
  const struct {
    const char* parent;
    const char* expected;
  } cases[] = {{"陈父", "children=二"}, {"陈甲", "children=一"}, {"陈丙", "children=十二"},
               {"陈丙子0", "children="}, {"陈乙", "children=一"}};
  for (const auto& c : cases) {
    const ProcessOutput out = Driver({"child-count", "陈氏", c.parent});
    ASSERT_EQ(out.exitCode, 0) << c.parent;
    EXPECT_EQ(out.Lines(), QStringList{QString::fromUtf8(c.expected)}) << c.parent;
  }
  EXPECT_EQ(Driver({"child-count", "陈氏"}).exitCode, 2);
}

// The row counts of the Word tables: couples by their spouse rows, parents
// by the distinct parent names (the genealogy's own for its founder), members
// by generation.
TEST_F(DriverWord, TheTablesCountTheirRows) {
  ASSERT_EQ(Driver({"add-spouse", "陈氏", "陈甲", "王氏"}).exitCode, 0);
  ASSERT_EQ(Driver({"add-spouse", "陈氏", "陈甲", "李氏"}).exitCode, 0);
  ASSERT_EQ(Driver({"add-spouse", "陈氏", "陈丙", "赵氏"}).exitCode, 0);
  const ProcessOutput out = Driver({"word-counts", "陈氏"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  EXPECT_EQ(out.Lines(), (QStringList{"couples=3", "parents=3", "generation.1=1", "generation.2=2", "generation.3=1"}));
  EXPECT_EQ(Driver({"word-counts"}).exitCode, 2);
}

}  // namespace
