// clanbook-driver word-out with the kinds of 统谱家谱打印输出: every kind
// writes a document python3-docx opens (and LibreOffice converts, where it
// is installed), the controls are typed by their labels.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../support/TestSupport.h"
#include "DriverProcess.h"
#include "WordTestSupport.h"

namespace {

class DriverWordModes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    for (const auto& [parent, name] : {std::pair{"陈氏", "陈父"}, {"陈父", "陈甲"}, {"陈父", "陈乙"}, {"陈甲", "陈丙"}})
      ASSERT_EQ(Driver({"add-child", "陈氏", parent, name, "男"}).exitCode, 0) << name;
    ASSERT_EQ(Driver({"add-spouse", "陈氏", "陈父", "王氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QTemporaryDir dir;
};

TEST_F(DriverWordModes, EveryKindWritesADocumentThatOpens) {
  const QString python = PythonWithDocx();
  const QString office = OfficeProgram();
  const struct {
    const char* kind;
    const char* expected;  // an output line the document gives
  } kinds[] = {{"plain", "p=姓名: 陈甲"},
               {"rar", "p=02    陈甲"},
               {"wife", "cell=1|3|3|王氏"},
               {"su3", "cell=1|2|1|陈父世系"},
               {"su5", "cell=1|1|3|第一世"},
               {"gene", "cell=1|1|16|陈父,排行 1"},
               {"rel", "p= 陈父 一世"}};
  QStringList written;
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    const QString out = dir.filePath(QStringLiteral("%1.docx").arg(k.kind));
    const ProcessOutput run = Driver({"word-out", "--read-back", "陈氏", k.kind, out, "--select", "陈父"});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(k.expected))) << run.out.toStdString();
    if (!python.isEmpty()) {
      EXPECT_FALSE(ReadWithPythonDocx(python, out).startsWith("error"));
    }
    written << out;
  }
  // LibreOffice converts them all in one run.
  if (!office.isEmpty()) {
    const ProcessOutput converted =
        RunOffice(dir.path(), QStringList{"--convert-to", "txt:Text", "--outdir", dir.filePath("txt")} + written);
    for (const auto& k : kinds)
      EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("txt/%1.txt").arg(k.kind))))
          << k.kind << converted.out.toStdString();
  }
  if (python.isEmpty()) GTEST_SKIP() << "python3-docx is not installed: the documents were not opened by it";
}

// 陈父 stands under the genealogy's name: the tables and the member list
// leave his father blank (the genealogy is no father) and show his sons'.
TEST_F(DriverWordModes, AFoundersFatherIsLeftBlankInTheTables) {
  const struct {
    const char* kind;
    const char* founder;  // the founder's line of the document
    const char* son;      // a son's, his father named
  } kinds[] = {{"wife", "cell=1|8|2|", "cell=1|3|2|陈父"},
               {"su3", "cell=1|2|2|陈父/  父亲 ,排行 1//配偶 王氏,排行 1,世1,嫁娶顺序 1//", "cell=1|2|1|陈父世系"},
               {"su5", "cell=1|1|2|【陈父】；父亲：；配偶：王氏；排行：1；生辰：~【末】 /",
                "cell=2|2|2|【陈甲】；父亲：陈父；配偶：；排行：1；生辰：~【末】 /陈乙；父亲：陈父；配偶：；排行：2；生辰：~【末】 /"},
               // The member list, every member of the genealogy under his labels.
               {"plain", "p=姓名: 陈父", "p=父亲: 陈父"}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    const ProcessOutput run = Driver({"word-out", "--read-back", "陈氏", k.kind, dir.filePath("t.docx"), "--select", "陈父"});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(k.founder))) << run.out.toStdString();
    EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(k.son))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("父亲：陈氏")) || run.out.contains(QStringLiteral("父亲 陈氏")) ||
                 run.out.contains(QStringLiteral("父亲: 陈氏")));
  }
}

TEST_F(DriverWordModes, TheControlsAreTypedByTheirLabels) {
  const ProcessOutput gene =
      Driver({"word-out", "--read-back", "陈氏", "gene", dir.filePath("g.docx"), "起始世系=2", "模板表格数=3"});
  ASSERT_EQ(gene.exitCode, 0) << gene.out.toStdString();
  // Two members of generation 2, each in a table of 3 + 2 columns.
  EXPECT_TRUE(gene.Lines().contains("tables=2")) << gene.out.toStdString();
  EXPECT_TRUE(gene.Lines().contains("cell=1|1|4|陈甲,排行 1")) << gene.out.toStdString();
  EXPECT_TRUE(gene.Lines().contains("cell=1|1|5|第2世")) << gene.out.toStdString();

  const ProcessOutput refused = Driver({"word-out", "陈氏", "gene", dir.filePath("r.docx"), "模板表格数=abc"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.Lines().contains("box: 族谱编印|模板表格数请填写数字")) << refused.out.toStdString();

  const ProcessOutput plain =
      Driver({"word-out", "--read-back", "陈氏", "plain", dir.filePath("p.docx"), "CONTENT.IDC_LIVE=支系名称"});
  ASSERT_EQ(plain.exitCode, 0) << plain.out.toStdString();
  EXPECT_TRUE(plain.Lines().contains("p=世: 2")) << plain.out.toStdString();

  const ProcessOutput unknown = Driver({"word-out", "陈氏", "su5", dir.filePath("u.docx"), "打印地址=1"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.Lines().contains("no control 打印地址"));
}

}  // namespace
