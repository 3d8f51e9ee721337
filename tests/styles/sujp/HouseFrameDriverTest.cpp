// clanbook-driver house-frame: a sheet's frame or header strip from the
// form's settings, as its element list.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "PrintTestSupport.h"
#include "VisualCompare.h"
#include <QFile>
#include <QRegularExpression>

namespace {

class DriverHouseFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QTemporaryDir dir;
};

TEST_F(DriverHouseFrame, PrintsTheFrameInDrawingOrder) {
  const ProcessOutput out = Driver({"house-frame", "陈氏", "DrawGenerationPageFrame", "--generation", "3", "--page",
                                    "2", "家谱名称=陈氏宗谱", "堂号=颍川堂"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const QStringList lines = out.Lines();
  ASSERT_GE(lines.size(), 4);
  EXPECT_TRUE(lines.at(0).startsWith("headerWidth=")) << out.out.toStdString();
  EXPECT_EQ(lines.at(1), "pageCounter=2");
  EXPECT_TRUE(lines.at(3).startsWith("line|"));
  const int white = int(lines.indexOf("colour|white"));
  const int firstLabel = int(lines.indexOf(QRegularExpression("^text\\|DrawCellColumnHei\\|.*\\|三世\\|.*")));
  EXPECT_GT(firstLabel, white);
  EXPECT_TRUE(lines.filter(QRegularExpression("^text\\|DrawCellColumnMarked\\|.*\\|陈氏宗谱\\|")).size() == 1)
      << out.out.toStdString();
  // Two pages to a generation sheet: the second sheet's halves are 3 and 4.
  EXPECT_EQ(lines.filter(QRegularExpression("^text\\|DrawText(Line|Right)\\|.*\\|[34]\\|10\\|10\\|0$")).size(), 2)
      << out.out.toStdString();
  EXPECT_EQ(Driver({"house-frame", "陈氏", "DrawNoSuchFrame"}).exitCode, 1);
}

// The centre-fold text, and beside it the lineage text when both page
// sides are numbered, goes down the fold by the fold flow with the font
// metrics, on paper and on a PDF page.
TEST_F(DriverHouseFrame, TheFoldTextIsFlowedWithTheFontMetrics) {
  const QRegularExpression fold("^text\\|FlowVerticalTextFoldMetrics\\|.*\\|(甲子年续修|世系图)\\|");
  for (const char* frame : {"DrawGenerationPageFrame", "DrawContinuationPageFrame", "DrawPlainPageFrame"}) {
    const ProcessOutput paper =
        Driver({"house-frame", "陈氏", frame, "中缝=甲子年续修", "世系=世系图", "页码正反面显示=1"});
    ASSERT_EQ(paper.exitCode, 0) << frame << paper.out.toStdString();
    EXPECT_GE(paper.Lines().filter(fold).size(), 1) << frame << paper.out.toStdString();
    EXPECT_TRUE(paper.Lines().filter(QRegularExpression("^text\\|DrawVerticalText\\|.*\\|甲子年续修\\|")).isEmpty())
        << frame;
  }
  const ProcessOutput both = Driver({"house-frame", "陈氏", "DrawGenerationPageFrame", "中缝=甲子年续修", "世系=世系图",
                                     "页码正反面显示=1"});
  EXPECT_EQ(both.Lines().filter(fold).size(), 2) << both.out.toStdString();
  const ProcessOutput pdf =
      Driver({"house-frame", "陈氏", "DrawContinuationPageFrame", "中缝=甲子年续修", "PRINT.PRINT_PDF=1"});
  ASSERT_EQ(pdf.exitCode, 0) << pdf.out.toStdString();
  EXPECT_EQ(pdf.Lines().filter(fold).size(), 1) << pdf.out.toStdString();
}

// The further frames by their names: the compact sheet tells where the
// caller goes on and advances the page counter, the plain frames number a sheet in numerals whatever the
// digits switch says, the Ou frames draw their rulings; --out writes the
// sheet across an A3 page.
TEST_F(DriverHouseFrame, DrawsEveryNamedFrame) {
  // The compact sheet advances the page counter it is given, then numbers
  // the new sheet by it.
  const ProcessOutput compact = Driver({"house-frame", "陈氏", "DrawCompactPageFrame", "--page", "1", "竖行文字间距=7.4"});
  ASSERT_EQ(compact.exitCode, 0) << compact.out.toStdString();
  EXPECT_TRUE(compact.Lines().contains("pageCounter=2")) << compact.out.toStdString();
  // 7.4 mm: a step of 20 points, three a header column.
  EXPECT_TRUE(compact.Lines().contains("headerWidth=60")) << compact.out.toStdString();
  EXPECT_FALSE(compact.Lines().contains("x=0"));
  EXPECT_EQ(compact.Lines().filter(QRegularExpression("^text\\|DrawText(Line|Right)\\|.*\\|[34]\\|10\\|10\\|0$")).size(), 2)
      << compact.out.toStdString();

  const ProcessOutput plain = Driver({"house-frame", "陈氏", "DrawPlainPageFrame3", "--page", "10", "罗马页码=1", "页码正反面显示=0"});
  ASSERT_EQ(plain.exitCode, 0) << plain.out.toStdString();
  EXPECT_TRUE(plain.Lines().contains("headerWidth=-1"));
  EXPECT_EQ(plain.Lines().filter(QRegularExpression("^text\\|FlowVerticalTextFoldUpward\\|.*\\|十\\|")).size(), 1)
      << plain.out.toStdString();
  const ProcessOutput opening = Driver({"house-frame", "陈氏", "DrawPlainPageFrame", "--generation", "9"});
  EXPECT_EQ(opening.Lines().filter(QRegularExpression("^text\\|DrawCellColumnStep\\|.*\\|(第九世|第十世|十一世)\\|")).size(), 3)
      << opening.out.toStdString();

  for (const char* frame : {"DrawOuColumnsPageFrame", "DrawOuDataPageFrame", "DrawOuDataPageFrame2"}) {
    const QString pdf = dir.filePath(QString::fromUtf8(frame) + ".pdf");
    const ProcessOutput ou = Driver({"house-frame", "陈氏", frame, "--out", pdf, "--preset", "普通设置"});
    ASSERT_EQ(ou.exitCode, 0) << frame << ou.out.toStdString();
    EXPECT_TRUE(ou.Lines().contains("headerWidth=-1")) << frame;
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains("1190 x 842")) << frame;
  }
}

// The frames' positions are points, the form's millimetres converted by
// the settings step: with 普通设置 every rule of the first and the plain
// sheet lands on the A3 sheet across, on a 600-dpi printer and on a
// 720-dpi PDF page alike.
TEST_F(DriverHouseFrame, FramesLandOnTheSheetAtEitherResolution) {
  ASSERT_EQ(Driver({"house-settings", "陈氏", "--preset", "普通设置"}).exitCode, 0);
  for (const char* frame : {"DrawFirstPageFrame", "DrawPlainPageFrame"})
    for (const char* pdf : {"PRINT.PRINT_PDF=0", "PRINT.PRINT_PDF=1"}) {
      const ProcessOutput out = Driver({"house-frame", "陈氏", frame, pdf});
      ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
      int rules = 0;
      for (const QString& line : out.Lines().filter(QRegularExpression("^(line|polyline)\\|"))) {
        const QStringList f = line.split(u'|');
        QList<int> xs, ys;
        if (f.first() == "line") {
          xs << f.at(1).toInt() << f.at(3).toInt();
          ys << f.at(2).toInt() << f.at(4).toInt();
        } else {
          for (const QString& p : f.mid(2)) {
            xs << p.section(u',', 0, 0).toInt();
            ys << p.section(u',', 1, 1).toInt();
          }
        }
        for (int x : xs) EXPECT_TRUE(x > 0 && x < 1190) << frame << pdf << " " << line.toStdString();
        for (int y : ys) EXPECT_TRUE(y > 0 && y < 842) << frame << pdf << " " << line.toStdString();
        ++rules;
      }
      EXPECT_GT(rules, 10) << frame << pdf;
    }
}

// Through the book's run: every sheet carries its frame, the sheet the
// columns run on to as well, in the block styles and in 苏式普通.
TEST_F(DriverHouseFrame, TheBooksRunFramesEverySheet) {
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "文华", "男"}).exitCode, 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "德明", "男"}).exitCode, 0);
  for (int i = 1; i <= 24; ++i)
    ASSERT_EQ(Driver({"add-member", "陈氏", "德明", QStringLiteral("子%1").arg(i), "男"}).exitCode, 0);
  for (const char* style : {"CHECK_RADIO=0", "CHECK_RADIO=2"}) {
    const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    const ProcessOutput out =
        RunDriverWithLayoutIn(dir.path(), {"house-book", "陈氏", pdf, "--preset", "普通设置", "家谱名称=陈氏宗谱",
                                           style, "PRINT.PRINT_PDF=1"});
    ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
    // Each son takes a name column and his text column beside it: more
    // than one sheet.
    const QStringList counts = out.Lines().filter(QRegularExpression(QStringLiteral("^pages=")));
    ASSERT_EQ(counts.size(), 1) << style << out.out.toStdString();
    const int sheets = counts.first().mid(6).toInt();
    ASSERT_GE(sheets, 2) << style << out.out.toStdString();
    QFile layout(pdf + ".layout");
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    const QString all = QString::fromUtf8(layout.readAll());
    for (int page = 1; page <= sheets; ++page) {
      const QString drawn = LayoutOfPage(all, page);
      // The fold's book name and its rules on each sheet.
      EXPECT_TRUE(drawn.contains("\"陈\"")) << style << " sheet " << page;
      EXPECT_GT(drawn.count(QStringLiteral("\nrule ")), 10) << style << " sheet " << page;
    }
  }
}

// house-frame measures a frame's texts on the sheet it draws it on, as the
// book's run does: the Ou data sheet's fold text stands a glyph's width
// left of the fold rule, the branch name's second part beside its first,
// where the run's first sheet has them, on either face. Measured with no
// surface, every glyph was taken as 0 wide and both stood against the rule.
TEST_F(DriverHouseFrame, MeasuresTheFrameAsTheBooksRunDoes) {
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "文华", "男"}).exitCode, 0);
  const QStringList form{"--preset", "普通设置", "CHECK_RADIO=4", "中缝=续修谱", "房头=长房*二房"};
  // The glyphs of the fold text and the branch name on the first sheet.
  const auto placed = [](const QString& layout) {
    QFile file(layout);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << layout.toStdString();
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    QStringList glyphs;
    if (pages.empty()) return glyphs;
    for (const LaidText& t : pages.front().texts)
      if (QStringLiteral("续修谱长房二").contains(t.text))
        glyphs << QStringLiteral("%1 %2").arg(t.text, LaidPoint(t.box.topLeft()));
    return glyphs;
  };
  for (const bool printer : {true, false}) {
    const QString frame = dir.filePath(QStringLiteral("frame.pdf")), book = dir.filePath(QStringLiteral("book.pdf"));
    const ProcessOutput drawn = RunDriverWithLayoutIn(
        dir.path(), QStringList{"house-frame", "陈氏", "DrawOuDataPageFrame", "--out", frame} + form +
                        QStringList{printer ? "PRINT.PRINT_PDF=0" : "PRINT.PRINT_PDF=1"});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.out.toStdString();
    QStringList run{"house-book", "陈氏", book};
    if (printer) run << "--printer";
    const ProcessOutput printed = RunDriverWithLayoutIn(dir.path(), run + form);
    ASSERT_EQ(printed.exitCode, 0) << printed.out.toStdString();
    const QStringList inRun = placed(book + QStringLiteral(".layout"));
    EXPECT_EQ(inRun.size(), 7) << inRun.join(u'\n').toStdString();
    EXPECT_EQ(placed(frame + QStringLiteral(".layout")), inRun) << (printer ? "printer" : "PDF");
  }
}

}  // namespace
