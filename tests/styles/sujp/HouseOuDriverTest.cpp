// clanbook-driver house-book in the Ou-column styles: a continuous print of
// a small genealogy into a PDF file, each member's first column an ou= line.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverHouseOu : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "文华", "男"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "德昌", "男"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "德明", "男"}).exitCode, 0);
    // Texts of one partly filled column: no children sentences, no sons field.
    ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"), "update info set son='';"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QStringList OuLines(const ProcessOutput& out) const { return out.Lines().filter(QStringLiteral("ou=")); }
  QTemporaryDir dir;
};

TEST_F(DriverHouseOu, EachStylePrintsTheGenealogyGenerationByGeneration) {
  for (const char* style : {"CHECK_RADIO=3", "CHECK_RADIO=5"}) {
    const ProcessOutput out = Driver({"house-book", "陈氏", dir.filePath("ou.pdf"), style, "起始世代=1", "PRINT.SON=0",
                                      "WIDTH=200", "HIGHT=260", "TOP=25", "LEFT=5", "正文字号=11", "顶部文本字号=9"});
    ASSERT_EQ(out.exitCode, 0) << style << "\n" << out.out.toStdString();
    const QStringList ou = OuLines(out);
    ASSERT_EQ(ou.size(), 3) << out.out.toStdString();
    // The first generation's label takes three columns, the next two; one
    // empty column between brothers.
    EXPECT_TRUE(ou[0].startsWith(QStringLiteral("ou=1|文华|3|"))) << ou[0].toStdString();
    EXPECT_TRUE(ou[1].startsWith(QStringLiteral("ou=1|德昌|6|"))) << ou[1].toStdString();
    EXPECT_TRUE(ou[2].startsWith(QStringLiteral("ou=1|德明|8|"))) << ou[2].toStdString();
    // The relation lines, drawn by the printer's routines, are on the A4
    // PDF page too: the father's name and rank reversed, a brother's rank alone.
    const QString text = RunProgram("pdftotext", {dir.filePath("ou.pdf"), "-"}).out;
    EXPECT_TRUE(text.contains(QStringLiteral("子长华文"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("子次"))) << text.toStdString();
  }
  const ProcessOutput data = Driver(
      {"house-book", "陈氏", dir.filePath("ou.pdf"), "CHECK_RADIO=4", "起始世代=1", "PRINT.SON=0", "--preset", "普通设置"});
  ASSERT_EQ(data.exitCode, 0) << data.out.toStdString();
  const QStringList ou = OuLines(data);
  ASSERT_EQ(ou.size(), 3) << data.out.toStdString();
  EXPECT_TRUE(ou[0].startsWith(QStringLiteral("ou=1|文华|-|"))) << ou[0].toStdString();
}

// 普通设置's 欧式资料 sheet holds a member's long text inside its frame: a
// column never runs past the frame's foot, the text goes on in the next.
TEST_F(DriverHouseOu, TheDataPresetKeepsALongTextInsideTheFrame) {
  for (const char* son : {"子甲", "子乙", "子丙", "子丁", "子戊", "子己", "子庚", "子辛", "子壬", "子癸", "子寅", "子卯"})
    ASSERT_EQ(Driver({"add-member", "陈氏", "文华", son, "男"}).exitCode, 0);
  const QString pdf = dir.filePath("ou.pdf");
  const ProcessOutput out =
      RunDriverWithLayoutIn(dir.path(), {"house-book", "陈氏", pdf, "CHECK_RADIO=4", "--preset", "普通设置"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const ProcessOutput settings = Driver({"house-settings", "陈氏", "CHECK_RADIO=4"});
  const QStringList bottom = settings.Lines().filter(QRegularExpression("^pageBottom="));
  ASSERT_EQ(bottom.size(), 1) << settings.out.toStdString();
  const double foot = bottom.first().section(u'=', 1).toInt() - 8;
  QFile layout(pdf + ".layout");
  ASSERT_TRUE(layout.open(QIODevice::ReadOnly)) << layout.fileName().toStdString();
  // "text X0,Y0 X1,Y1 ...": a glyph that starts above the foot ends above it.
  const QRegularExpression glyph(QStringLiteral("^text [-0-9.]+,([-0-9.]+) [-0-9.]+,([-0-9.]+) "));
  int above = 0;
  for (const QString& line : QString::fromUtf8(layout.readAll()).split(u'\n')) {
    const QRegularExpressionMatch m = glyph.match(line);
    if (!m.hasMatch() || m.captured(1).toDouble() >= foot) continue;
    ++above;
    EXPECT_LE(m.captured(2).toDouble(), foot) << line.toStdString();
  }
  EXPECT_GT(above, 0);
}

// A frame typed larger than the A3 PDF page is refused by the field that
// takes it off, not printed cut: nothing is written.
TEST_F(DriverHouseOu, AFrameOffThePdfPageIsRefused) {
  const struct {
    const char* style;
    QStringList form;
    const char* box;
  } cases[] = {{"CHECK_RADIO=4", {"WIDTH=1070"}, "box: 族谱编印|页面宽度设置不正确，请修改！"},
               {"CHECK_RADIO=4", {"WIDTH=372", "HIGHT=260", "TOP=33", "LEFT=20"}, "box: 族谱编印|页面高度设置不正确，请修改！"},
               {"CHECK_RADIO=3", {"WIDTH=200", "HIGHT=260", "TOP=20", "LEFT=5"}, "box: 族谱编印|页面顶边距设置不正确，请修改！"}};
  const QString pdf = dir.filePath("ou.pdf");
  for (const auto& c : cases) {
    QFile::remove(pdf);
    const ProcessOutput out = Driver(QStringList{"house-book", "陈氏", pdf, c.style} + c.form);
    EXPECT_EQ(out.exitCode, 1) << c.box << "\n" << out.out.toStdString();
    EXPECT_TRUE(out.Lines().contains(QString::fromUtf8(c.box))) << c.box << "\n" << out.out.toStdString();
    EXPECT_FALSE(QFile::exists(pdf)) << c.box;
  }
}

TEST_F(DriverHouseOu, ABranchPrintStartsBelowTheSelectedMember) {
  const ProcessOutput out = Driver({"house-book", "陈氏", dir.filePath("ou.pdf"), "--branch", "文华", "CHECK_RADIO=3",
                                    "当前节点=0", "PRINT.SON=0", "--preset", "普通设置"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const QStringList ou = OuLines(out);
  ASSERT_EQ(ou.size(), 2) << out.out.toStdString();
  EXPECT_TRUE(ou[0].startsWith(QStringLiteral("ou=1|德昌|3|"))) << ou[0].toStdString();
}

}  // namespace
