// The chart's generation-band print run (chart-bands-pdf) and its older
// typesetters, heading setters and shapes drawn alone (draw; 600 dpi: a
// point is 600 / 72 device units).
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverChartFixture.h"
#include "DriverProcess.h"

namespace {

class DriverChartBands : public DriverChartFixture {
 protected:
  QStringList Pages(const QStringList& settings) {
    const ProcessOutput run =
        RunDriverIn(dir.path(), QStringList{"chart-bands-pdf", "陈氏", "陈父", dir.filePath("out.pdf")} + settings);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    QStringList pages;
    for (const QString& line : run.Lines())
      if (line.startsWith("page=") || line.startsWith("pages=") || line.startsWith("unplaced=")) pages << line;
    return pages;
  }
};

// Each band member gets pages of its own; a branch wider than the band's
// limit goes on over a further page that draws its ancestor again.
TEST_F(DriverChartBands, EveryBandMemberStartsItsOwnPages) {
  EXPECT_EQ(Pages({}), (QStringList{"pages=1", "page=1|陈丙|陈丁|陈甲|陈乙|陈父", "unplaced="}));
  EXPECT_EQ(Pages({"GENE_INTER=2"}), (QStringList{"pages=5", "page=1|陈甲|陈乙|陈父", "page=2|陈丙|陈丁|陈甲",
                                                   "page=3|陈乙", "page=4|陈丙", "page=5|陈丁", "unplaced="}));
  for (int i = 1; i <= 22; ++i)
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈丙", QStringLiteral("丙子%1").arg(i), "男"}), 0);
  const QStringList wide = Pages({"GENE_INTER=2"});
  ASSERT_GE(wide.size(), 6);
  EXPECT_TRUE(wide.at(4).startsWith("page=4|丙子1|丙子2|")) << wide.join('\n').toStdString();
  EXPECT_TRUE(wide.at(4).endsWith("|丙子20|陈丙")) << wide.join('\n').toStdString();
  EXPECT_EQ(wide.at(5), "page=5|丙子21|丙子22|陈丙");
  EXPECT_EQ(wide.last(), "unplaced=");
}

TEST_F(DriverChartBands, SubtreeDeletionAndTheChartsBirthOrder) {
  EXPECT_EQ(Lines({"chart-subtree", "陈氏", "陈丁"}),
            (QStringList{"sibling-order=2", "before=陈氏|陈父|陈甲|陈丙|陈丁|陈乙", "after=陈氏|陈父|陈甲|陈丙|陈乙"}));
  // 100: the only son (陈乙 is a daughter)
  EXPECT_EQ(Lines({"chart-subtree", "陈氏", "陈甲"}),
            (QStringList{"sibling-order=100", "before=陈氏|陈父|陈甲|陈丙|陈丁|陈乙", "after=陈氏|陈父|陈乙"}));
  EXPECT_EQ(Driver({"chart-subtree", "陈氏", "无此人"}), 1);
}

// The lineage page built offscreen for 陈甲: the photo strip shows his own
// portrait and the default picture elsewhere; the label rows, the scroll
// steps and the sample filler report what they made.
TEST_F(DriverChartBands, LineagePageStripLabelsScrollAndSample) {
  QImage red(16, 16, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && red.save(&buffer, "JPG"));
  ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                                   "insert into listinfo (bname,name,filename,fzip) values ('陈氏','陈甲','default.jpg',x'" +
                                       QString::fromLatin1(jpeg.toHex()) + "');"})
                .exitCode,
            0);
  const QStringList lines = Lines({"lineage-page", "陈氏", "陈甲"});
  auto value = [&](const QString& name) {
    for (const QString& line : lines)
      if (line.startsWith(name + u'=')) return line.mid(name.size() + 1);
    return QString();
  };
  const QString fallback = value("box.1117").section(u'|', 1);
  EXPECT_NE(fallback, "none") << "the default picture is shown";
  const std::pair<const char*, const char*> boxes[] = {{"box.1117", ""},     {"box.1118", ""},
                                                       {"box.1120", "陈氏"}, {"box.1122", "陈父"},
                                                       {"box.1126", "陈丙"}};
  for (const auto& [box, member] : boxes) EXPECT_EQ(value(box), QString::fromUtf8(member) + u'|' + fallback) << box;
  const QColor own(value("box.1124").section(u'|', 1));
  EXPECT_TRUE(value("box.1124").startsWith("陈甲|"));
  EXPECT_GT(own.red(), 200);
  EXPECT_LT(own.green(), 60);
  EXPECT_EQ(value("gallery-boxes"), "0");
  // One sibling label; 陈丙 has no children: no second row.
  EXPECT_TRUE(value("label").startsWith("5001|陈乙[")) << lines.join('\n').toStdString();
  EXPECT_TRUE(value("label").endsWith("|20,110"));
  EXPECT_EQ(value("label-font"), "14 100");
  EXPECT_EQ(value("cleared"), "0|5000");
  EXPECT_EQ(value("names"), "甲|乙");
  EXPECT_EQ(value("scroll"), "10|11|10|37");
  const QStringList sample = value("sample").split(u'|');
  ASSERT_EQ(sample.size(), 2);
  EXPECT_EQ(sample[1].toInt() - sample[0].toInt(), 20) << "four items, each with four below";
}

// Two band passes: the limited one from a given x overflows past the band
// limit; the unprinted one then passes what the first printed by.
TEST_F(DriverChartBands, UnprintedPassSkipsWhatTheLimitedPassPrinted) {
  for (int i = 1; i <= 22; ++i)
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈丙", QStringLiteral("丙子%1").arg(i), "男"}), 0);
  const ProcessOutput run = RunDriverIn(
      dir.path(), {"chart-band-passes", "陈氏", "陈父", dir.filePath("out.pdf"), "1000", "GENE_INTER=5"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  QStringList pages;
  for (const QString& line : run.Lines())
    if (line.startsWith("page") || line.startsWith("unplaced=")) pages << line;
  ASSERT_EQ(pages.size(), 4) << run.out.toStdString();
  EXPECT_EQ(pages[0], "pages=2");
  // from x 1000 the children up to 丙子17 stay before the limit
  EXPECT_TRUE(pages[1].startsWith("page=1|丙子1|")) << pages[1].toStdString();
  EXPECT_TRUE(pages[1].endsWith("|丙子17|陈丙|陈甲|陈父")) << pages[1].toStdString();
  EXPECT_EQ(pages[2], "page=2|陈乙|陈父");
  EXPECT_EQ(pages[3], "unplaced=丙子18|丙子19|丙子20|丙子21|丙子22|陈丁");
  EXPECT_EQ(Driver({"chart-band-passes", "陈氏", "陈父", dir.filePath("out.pdf"), "x"}), 2);
}

TEST_F(DriverChartBands, ChartImageIsSavedInTheFileFolder) {
  EXPECT_EQ(Lines({"chart-image", "陈氏"}),
            (QStringList{"box: 族谱编印|OK!!", "file/1.bmp=2000x2000", "file/1.jpg=2000x2000"}));
}

TEST(DriverReachedChartDraw, OlderTypesettersHeadingsAndShapes) {
  QTemporaryDir dir;
  const struct {
    QStringList args;
    QStringList lines;  // lines the output holds
  } cases[] = {
      // plain columns: a bracket run, "(" opens a column of its own
      {{"PrintColumnsPlain", "100", "100", "50", "2", "[陈甲](李氏)生", "10", "10"},
       {"text @600 100,100 font(宋体 em=12 scale=1.666666667 weight=500 rot=0) cell #000000 \"陈\"",
        "text @600 140,100 font(宋体 em=12 scale=1.666666667 weight=500 rot=0) cell #000000 \"李\"", "result=237",
        "columns=3", "right=180"}},
      // the rank above the box, in a base font as high as the glyph size
      {{"PrintRankChartFace", "100", "100", "50", "2", "长子", "10", "10"},
       {"text @600 96,70 font(宋体 em=10 scale=2 weight=500 rot=0) cell #000000 \"长\"", "columns=1"}},
      // lines: a new line 2 x the size down, back at x; the spouse run smaller
      {{"PrintLinesPlain", "100", "100", "50", "2", "陈甲T(李氏)", "10", "10"},
       {"text @600 120,100 font(宋体 em=20 scale=1 weight=500 rot=0) cell #000000 \"甲\"",
        "text @600 100,160 font(宋体 em=12 scale=1.666666667 weight=500 rot=0) cell #000000 \"李\"", "columns=4"}},
      // the same in points, counting no lines
      {{"PrintLinesPlainPoints", "100", "100", "50", "2", "陈甲T(李氏)", "10", "10"},
       {"text @600 833,833 font(宋体 em=20 scale=1 weight=500 rot=0) cell #000000 \"陈\"", "result=1020",
        "columns=0"}},
      {{"PrintHeadingColumns", "100", "100", "20", "2", "[陈]氏宗谱", "10", "10"},
       {"text @600 833,833 font(宋体 em=22 scale=1.363636364 weight=700 rot=0) cell #000000 \"陈\"",
        "text @600 833,863 font(宋体 em=15 scale=1.333333333 weight=700 rot=0) cell #000000 \"氏\"",
        "text @600 808,833 font(宋体 em=15 scale=1.333333333 weight=700 rot=0) cell #000000 \"宗\"", "result=70"}},
      // the large form moves a glyph 2.5 column steps
      {{"PrintLargeHeadingColumns", "100", "100", "20", "2", "[陈]氏宗谱", "10", "10"},
       {"text @600 833,883 font(宋体 em=15 scale=1.333333333 weight=700 rot=0) cell #000000 \"氏\"", "result=70"}},
      {{"PrintHeadingLine", "100", "100", "20", "2", "[陈]氏宗谱", "10", "10"},
       {"text @600 893,833 font(宋体 em=15 scale=1.333333333 weight=700 rot=90) cell #000000 \"谱\"", "result=110"}},
      {{"DrawChartRect", "10", "10", "100", "50"},
       {"rect @600 83,83 833,416 0x0 pen(0 #000000 round round) fill(#ffffff)"}},
      {{"MeasureGlyphHeight", "10"}, {"result=2"}},
      {{"BreakEveryFourGlyphs", "一二三四五六七八九"}, {"result=一二三四T五六七八T九"}},
      {{"BreakEveryFourGlyphs", "一二三四"}, {"result=一二三四"}},
      {{"GetNameRatio", "宋体"}, {"chart=2.25", "surface=2.25"}},
  };
  for (const auto& c : cases) {
    const ProcessOutput run = RunDriverIn(dir.path(), QStringList{"draw"} + c.args);
    ASSERT_EQ(run.exitCode, 0) << c.args.join(u' ').toStdString();
    for (const QString& line : c.lines)
      EXPECT_TRUE(run.Lines().contains(line)) << c.args.first().toStdString() << ": " << line.toStdString() << "\n"
                                              << run.out.toStdString();
  }
}

}  // namespace
