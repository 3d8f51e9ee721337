// The page index with more rows a column than its frame holds: the form's
// row count is refused, naming the field, before anything is printed; a
// count the frame holds prints every row inside the frame.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "DriverProcess.h"
#include "PageLayout.h"

#include "StressGenealogy.h"

namespace {

// The A4 page index's form as the page checks print it, but for its rows.
QStringList IndexForm() {
  return {"双面(a4纸张)=1", "地址字号=18",     "正文字号=18",     "正面页边距=11", "反面页边距=17",
          "页面顶边距=35",  "页面宽度=178",    "页面高度=273",    "地址位置=28",   "卷号高度=46",
          "页码竖向间距=36", "家谱名称位置=-8", "鱼尾位置=58",     "堂号位置=235",  "PRINT.PRINT_PDF=1"};
}

// The lowest glyph cell of a page that is not its page number (which
// stands under the frame), points from the top.
double LowestRow(const LaidPage& page) {
  double lowest = 0;
  for (const LaidText& t : page.texts)
    if (t.face != QStringLiteral("黑体") || t.em > 10.5) lowest = std::max(lowest, t.box.bottom());
  return lowest;
}

TEST(PageIndexRowsRoom, RowsTheFrameCannotHoldAreRefusedNamingTheField) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  struct Case {
    const char* mode;
    int rows;
    bool refused;
    const char* top = "35";  // 页面顶边距
  };
  // The A4 frame's foot lies 273 mm down, its inner foot rule 8 points
  // above it; rows start under its top rule, 35 or 36 points apart. A lower
  // top margin takes the rows down with it: at 49.6 mm twenty rows set the
  // last on the inner foot rule.
  const Case cases[] = {
      {"0", 20, false}, {"0", 21, false}, {"0", 24, true}, {"0", 30, true},       {"1", 20, false},
      {"1", 30, true},  {"2", 20, false}, {"2", 30, true}, {"1", 20, true, "49.6"}, {"1", 19, false, "49.6"},
  };
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("index.pdf"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("mode ") + c.mode + ", rows " + std::to_string(c.rows) + ", top " + c.top);
    QFile::remove(pdf + QStringLiteral(".layout"));
    const ProcessOutput run = RunDriverWithLayoutIn(
        folder.path(), QStringList{"page-index", StressGenealogy::Name(), pdf, "--number-all", "--mode", c.mode} +
                           IndexForm() +
                           QStringList{QStringLiteral("页码行数=%1").arg(c.rows),
                                       QStringLiteral("页面顶边距=") + QString::fromUtf8(c.top)});
    EXPECT_EQ(run.exitCode, c.refused ? 1 : 0) << run.out.toStdString();
    EXPECT_EQ(run.out.contains(QStringLiteral("box: 族谱编印|页码行数设置不正确，请修改！")), c.refused)
        << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    if (c.refused) {
      EXPECT_FALSE(run.out.contains(QStringLiteral("输出文件"))) << run.out.toStdString();
      continue;
    }
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_FALSE(pages.empty());
    // Above the inner foot rule's stroke, about a point either side of it.
    const int innerFoot = int(273 * 72 / 25.4) - 8;
    for (const LaidPage& page : pages) EXPECT_LT(LowestRow(page), innerFoot - 0.5);
  }
}

// The index in columns (from the book's page map, mode 0) steps its rows
// by 页码竖向间距 (points): rows closer
// than a heading's bar is high (25 points) set each row's entries on the
// next row's bar, or one bar on the next. Such a spacing is refused naming
// the field before anything is written; one the rows clear prints them
// apart.
TEST(PageIndexRowsRoom, IndexColumnsWhoseRowsStandOnOneAnotherAreRefused) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  const struct {
    const char* mode;
    const char* spacing;
    bool refused;
  } cases[] = {{"0", "23.6", true}, {"0", "12", true}, {"0", "26", false}, {"0", "30", false}};
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("index.pdf"));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("mode ") + c.mode + ", spacing " + c.spacing);
    QFile::remove(pdf + QStringLiteral(".layout"));
    const ProcessOutput run = RunDriverWithLayoutIn(
        folder.path(), QStringList{"page-index", StressGenealogy::Name(), pdf, "--number-all", "--mode", c.mode} +
                           IndexForm() +
                           QStringList{"横向页码=0", "页码行数=12",
                                       QStringLiteral("页码竖向间距=") + QString::fromUtf8(c.spacing)});
    EXPECT_EQ(run.out.contains(QStringLiteral("box: 族谱编印|页码竖向间距设置不正确，请修改！")), c.refused)
        << run.out.toStdString();
    EXPECT_EQ(run.out.contains(QStringLiteral("输出文件")), !c.refused) << run.out.toStdString();
    if (c.refused) continue;
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_FALSE(pages.empty());
    for (size_t n = 0; n < pages.size(); ++n)
      EXPECT_EQ(LayoutFaults(pages[n]).join(u'\n').toStdString(), "") << "page " << n + 1;
  }
}

// A page wider than the sheet would set the index's texts past its edge,
// one so narrow that a row's cells are narrower than the heading bar (108.2
// mm: 43-point cells beside a 53-point bar) its first entry on the bar: the
// run refuses either, naming the field, before anything is written.
TEST(PageIndexRowsRoom, AFrameWiderThanTheSheetOrNarrowerThanItsBarsIsRefusedBeforePrinting) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("index.pdf"));
  for (const char* width : {"178", "260", "108.2", "150"}) {
    SCOPED_TRACE(width);
    const ProcessOutput run = RunDriverIn(
        folder.path(), QStringList{"page-index", StressGenealogy::Name(), pdf, "--number-all"} + IndexForm() +
                           QStringList{"页码行数=20", QStringLiteral("页面宽度=") + QString::fromUtf8(width)});
    const bool past = QByteArray(width) == "260" || QByteArray(width) == "108.2";
    EXPECT_EQ(run.out.contains(QStringLiteral("页面宽度设置不正确，请修改！")), past) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("内容无法排入页面"))) << run.out.toStdString();
    EXPECT_EQ(run.out.contains(QStringLiteral("输出文件")), !past) << run.out.toStdString();
  }
}

}  // namespace
